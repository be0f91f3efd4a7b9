/*
 * Turns file-name bytes into QString text and back without losing bytes that are not valid UTF-8,
 * and wraps the POSIX calls that take a path so each passes its path through fileNameBytes.
 * fileNameFromBytes decodes each valid UTF-8 sequence and stores every other byte as U+DC00 plus
 * that byte. fileNameBytes undoes this by cutting the text at each such unit that is not the low
 * half of a surrogate pair. displayFileName and hasKeptBytes use the same unpaired test. The
 * error-reporting functions hand on errno values.
 */
#include "platform/filenames.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace kdo {

namespace {

// Bytes below 0x80 always decode as one-byte sequences, so only 0x80 to 0xFF are ever kept, as
// U+DC80 to U+DCFF.
constexpr char16_t kKeptByteBase = 0xDC00;

// The length of the valid UTF-8 sequence at `at` (1 to 4), or 0 when none starts there: a
// continuation byte out of place, a sequence cut short, an overlong form, a surrogate, or a code
// point past U+10FFFF.
int validSequenceLength(const QByteArray& bytes, qsizetype at)
{
    const auto byte = [&bytes](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF; // the range of the second byte
    if (lead < 0x80)
        return 1;
    // C0 and C1 would only start overlong two-byte forms, so they fall through to 0.
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte from A0 so no overlong form passes; ED stops at 9F because ED A0
        // 80 and above would encode the surrogates U+D800 to U+DFFF.
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // F0 starts at 90 to refuse overlong forms; F4 stops at 8F, since F4 90 80 80 would be
        // U+110000.
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else
        return 0;
    // A lead byte whose sequence runs past the end counts as a lone byte.
    if (at + length > bytes.size())
        return 0;
    if (byte(at + 1) < low || byte(at + 1) > high)
        return 0;
    for (int i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF)
            return 0;
    return length;
}

bool isKeptByte(char16_t unit)
{
    return unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF;
}

bool statPath(const QString& path, struct stat& status)
{
    return ::stat(fileNameBytes(path).constData(), &status) == 0;
}

struct DirClose {
    void operator()(DIR* dir) const { ::closedir(dir); }
};

} // namespace

QString fileNameFromBytes(const QByteArray& bytes)
{
    QString name;
    name.reserve(bytes.size());
    qsizetype at = 0;
    while (at < bytes.size()) {
        const int length = validSequenceLength(bytes, at);
        if (length == 0) {
            // A lone 0xE9, as in Latin-1 "café", becomes U+DCE9 here and advances one byte.
            name += QChar(char16_t(kKeptByteBase + static_cast<unsigned char>(bytes[at])));
            ++at;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + at, length);
        at += length;
    }
    return name;
}

// A kept byte is a low surrogate with no high one before it; a proper pair stays a character.
QByteArray fileNameBytes(const QString& name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // A four-byte character decodes to a surrogate pair whose low half can lie in U+DC80 to
        // U+DCFF, so a unit right after a high surrogate is text, not a kept byte.
        const bool paired = i > 0 && name[i - 1].isHighSurrogate();
        if (!isKeptByte(unit) || paired)
            continue;
        // The text since the last kept byte goes out as UTF-8, then the kept unit goes out as its
        // raw byte.
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += char(unit - kKeptByteBase);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

QString displayFileName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i)
        if (isKeptByte(shown[i].unicode()) && !(i > 0 && shown[i - 1].isHighSurrogate()))
            shown[i] = QChar::ReplacementCharacter;
    return shown;
}

bool hasKeptBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i)
        if (isKeptByte(name[i].unicode()) && !(i > 0 && name[i - 1].isHighSurrogate()))
            return true;
    return false;
}

QString percentEncodedFileName(const QString& name)
{
    // Slashes stay unencoded so the result still reads as a path.
    return QString::fromLatin1(fileNameBytes(name).toPercentEncoding("/"));
}

QString fileNameFromPercentEncoding(const QString& encoded)
{
    // Percent-encoded text is ASCII, so toLatin1 loses nothing before the bytes are decoded.
    return fileNameFromBytes(QByteArray::fromPercentEncoding(encoded.toLatin1()));
}

FileStatus fileStatus(const QString& path)
{
    struct stat status {};
    if (!statPath(path, status)) {
        FileStatus missing;
        missing.error = errno;
        return missing;
    }
    // For example, 2 seconds and 5 nanoseconds give 2000000005.
    const qint64 modified = qint64(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
    return FileStatus{true, S_ISREG(status.st_mode), S_ISDIR(status.st_mode), qint64(status.st_size), modified, 0};
}

bool fileExists(const QString& path)
{
    struct stat status {};
    return statPath(path, status);
}

bool isFolder(const QString& path)
{
    struct stat status {};
    return statPath(path, status) && S_ISDIR(status.st_mode);
}

QStringList folderEntryNames(const QString& folder, int* error)
{
    QStringList names;
    const std::unique_ptr<DIR, DirClose> dir(::opendir(fileNameBytes(folder).constData()));
    if (!dir) {
        if (error)
            *error = errno;
        return names;
    }
    // readdir returns null both at the end and on error; only an error sets errno, so it must
    // start at 0.
    errno = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << fileNameFromBytes(name);
    }
    if (error)
        *error = errno;
    return names;
}

// Each missing folder from the top down; one made meanwhile by another process counts as made.
int makeFolderPath(const QString& folder)
{
    const QByteArray path = fileNameBytes(folder);
    struct stat status {};
    // Each prefix that ends before a '/' is made, then the whole path. Starting at 1 skips the
    // empty prefix of an absolute path: "/a/b" makes "/a", then "/a/b".
    for (qsizetype at = 1; at <= path.size(); ++at) {
        if (at < path.size() && path[at] != '/')
            continue;
        const QByteArray part = path.left(at);
        if (::mkdir(part.constData(), 0777) == 0 || errno == EEXIST)
            continue;
        // mkdir can refuse with something other than EEXIST for a folder that is already there, so
        // stat decides whether that step failed.
        const int refused = errno;
        if (::stat(part.constData(), &status) != 0)
            return refused;
    }
    if (::stat(path.constData(), &status) != 0)
        return errno;
    // A file at the final path gives ENOTDIR, not success.
    return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

bool removeFile(const QString& path)
{
    return ::unlink(fileNameBytes(path).constData()) == 0;
}

bool renameFile(const QString& from, const QString& to)
{
    return ::rename(fileNameBytes(from).constData(), fileNameBytes(to).constData()) == 0;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.constData() + written, std::size_t(bytes.size() - written));
        if (n < 0 && errno == EINTR)
            continue;
        // A write of zero bytes is taken as failure, so the loop cannot spin forever.
        if (n <= 0)
            return false;
        written += n;
    }
    return true;
}

// English whatever the locale: the command's messages stay English.
QString systemErrorText(int error)
{
    // strerrordesc_np gives untranslated text, or null for an unknown value.
    const char* description = ::strerrordesc_np(error);
    QString text = description ? QString::fromUtf8(description) : QStringLiteral("error %1").arg(error);
    // Lowercasing the first letter lets the text follow a colon mid-sentence.
    if (!text.isEmpty())
        text[0] = text[0].toLower();
    return text;
}

} // namespace kdo
