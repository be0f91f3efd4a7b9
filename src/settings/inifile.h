#pragma once

#include <QString>

#include <stdexcept>

namespace kdo {

class IniDocument;

// A write that the file system refused; the text is "Unable to write to " + the file's path.
class IniWriteError : public std::runtime_error {
public:
    explicit IniWriteError(const QString& path);
};

// The settings file with private-profile semantics: every read looks at the file as it is now and
// yields the caller's default for a missing or unreadable file, section or key or a value of the
// wrong kind; every write goes to disk at once by an atomic replace, so the file is never left
// half-written. Strings read back at most 2047 characters. GUI thread only.
class IniFile {
public:
    static constexpr int kMaxStringLength = 2047;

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

private:
    IniDocument load() const;
    void write(const QString& section, const QString& key, const QString& value);

    QString m_path;
};

} // namespace kdo
