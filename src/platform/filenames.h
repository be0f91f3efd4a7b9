#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kdo {

// File names as the system has them: bytes, which old disks and cameras do not always fill with
// valid UTF-8. A name's text is its UTF-8 decoding, except that each byte outside a valid UTF-8
// sequence is kept as a code unit of its own, U+DC00 plus the byte (a lone surrogate, which no
// decoded text holds), so the text turns back into the very same bytes. Every path that leaves
// the program for the system (libav, opening, listing, testing) goes through these. Any thread.

// The text of a name or path given as bytes (a listing, the command line).
QString fileNameFromBytes(const QByteArray& bytes);
// The bytes of a name or path made by fileNameFromBytes (or any ordinary text).
QByteArray fileNameBytes(const QString& name);
// The name as the user sees it: each kept byte shows as the replacement character U+FFFD.
QString displayFileName(const QString& name);
// Whether the name holds bytes that are not valid UTF-8, so that its shown text loses them.
bool hasKeptBytes(const QString& name);
// The name's bytes percent-encoded as in a file URL ("/home/me/caf%E9.avi"), which text formats
// that take only UTF-8 (JSON) carry whole; and the name those bytes give back.
QString percentEncodedFileName(const QString& name);
QString fileNameFromPercentEncoding(const QString& encoded);

// What the path names (links followed), looked at by its bytes.
struct FileStatus {
    bool exists = false;
    bool isFile = false; // a regular file
    bool isFolder = false;
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    int error = 0;       // why it could not be looked at (errno: ENOENT, EACCES, ...); 0 when it exists
};
FileStatus fileStatus(const QString& path);
// Whether the path names something that exists (links followed), by its bytes.
bool fileExists(const QString& path);
// Whether the path names a folder (links followed), by its bytes.
bool isFolder(const QString& path);
// The names in `folder`, "." and ".." left out, in the order the system lists them; empty when
// it cannot be read, and then `error` (when given) gets errno's reason.
QStringList folderEntryNames(const QString& folder, int* error = nullptr);

// Makes the folder and the folders above it that are missing, by their bytes; the system's reason
// (errno) when it cannot, 0 when the folder is there.
int makeFolderPath(const QString& folder);
// Removes the file (not a folder) by its bytes; false when it was not there or cannot be removed.
bool removeFile(const QString& path);
// Renames by the bytes of both names, replacing a file at `to`.
bool renameFile(const QString& from, const QString& to);
// Writes all of `bytes` to the open descriptor, going on after an interrupted write; false when the
// system refuses a write or takes none of it. Any thread.
bool writeAll(int fd, const QByteArray& bytes);
// The system's words for an errno value, as a sentence's end ("permission denied").
QString systemErrorText(int error);

} // namespace kdo
