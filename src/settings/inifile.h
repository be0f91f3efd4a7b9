#pragma once

#include "settings/inidocument.h"

#include <QString>

#include <ctime>
#include <optional>
#include <stdexcept>
#include <sys/stat.h>

namespace kdo {

// A write that the file system refused; the text is "Unable to write to " + the file's path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& path);
};

// The settings file with private-profile semantics: every read sees the file as it is now and
// yields the caller's default for a missing or unreadable file, section or key or a value of the
// wrong kind; every write goes to disk at once by an atomic replace, so the file is never left
// half-written. Strings read back at most 2047 characters.
// The file is read and parsed once per change of it, not once per key: a read first compares the
// file's identity, size and times with those of the copy held in memory. A path that is not a
// regular file (a folder, a named pipe, a device) is never opened, and a file larger than
// kMaxFileSize is not read: either is unreadable. Thread of its owner: the window's file lives on
// the GUI thread, and each job worker reads a copy of its own kept in memory.
class IniFile {
public:
    static constexpr int kMaxStringLength = 2047;
    static constexpr qint64 kMaxFileSize = 16 * 1024 * 1024;

    // Why an existing file cannot be read.
    enum class Unreadable { NotARegularFile, TooLarge, ReadFailed };

    explicit IniFile(QString path);

    const QString& path() const { return m_path; }

    // Signed decimal, or hexadecimal after "0x" or "$"; anything else yields `defaultValue`.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // An integer other than 0 is true; a missing or non-integer value yields `defaultValue`.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    QString readString(const QString& section, const QString& key, const QString& defaultValue) const;

    // Each raises IniWriteError when the file or its folder cannot be written (or the existing
    // file cannot be read, which would lose its other keys); the file then stays as it was.
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void writeString(const QString& section, const QString& key, const QString& value);

    // Why the file, which exists, cannot be read now; nothing when it can be read or is missing.
    std::optional<Unreadable> unreadable() const;

    // From now on reads and writes use a copy in memory that starts empty, and the file is neither
    // read nor written again: a session whose file cannot be read runs on the defaults and on what
    // the user sets, and leaves the file as it is.
    void keepInMemoryOnly();
    // From now on reads and writes use a copy in memory of the file as it reads now (empty when it
    // is missing or cannot be read), and the file is neither read nor written again: a reader that
    // must never change the file sees the settings as they were, whatever it sets.
    void keepCopyInMemory();

private:
    // What tells one state of the file from another without reading it.
    struct Stamp {
        bool exists = false;
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = 0;
        timespec modified{};
        timespec changed{};
        bool operator==(const Stamp& other) const;
    };
    // The file as last read or written.
    struct Snapshot {
        Stamp stamp;
        bool trusted = false; // false while a change within the file times' resolution could hide
        std::optional<Unreadable> unreadable;
        IniDocument document;
    };

    static Stamp stampOf(const struct stat& status);
    static std::optional<Unreadable> refusalOf(const struct stat& status);
    std::optional<Stamp> lookAtPath(struct stat& status) const;
    Snapshot readSnapshot() const;
    const Snapshot& current() const;
    void remember(IniDocument document);
    void write(const QString& section, const QString& key, const QString& value);

    QString m_path;
    mutable std::optional<Snapshot> m_snapshot;
    bool m_inMemoryOnly = false;
};

} // namespace kdo
