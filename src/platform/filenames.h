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

// What the path names (links followed), looked at by its bytes.
struct FileStatus {
    bool exists = false;
    bool isFile = false; // a regular file
    bool isFolder = false;
    qint64 size = 0;
};
FileStatus fileStatus(const QString& path);
// Whether the path names something that exists (links followed), by its bytes.
bool fileExists(const QString& path);
// Whether the path names a folder (links followed), by its bytes.
bool isFolder(const QString& path);
// The names in `folder`, "." and ".." left out, in the order the system lists them; empty when
// it cannot be read.
QStringList folderEntryNames(const QString& folder);

} // namespace kdo
