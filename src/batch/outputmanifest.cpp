/*
 * Stores and checks, beside each output, which job made it. manifestOf builds one JSON object from
 * the job's origin and the present status of the source and the output. writeManifest writes that
 * object under a partial name and renames it into place. outputMatch builds the object anew and
 * compares it with the stored one.
 */
#include "batch/outputmanifest.h"

#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "settings/outputformats.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kdo {

namespace {

const QLatin1String kManifestPrefix(".kdo-made-");
// A manifest is a few hundred bytes; anything much larger is not one.
constexpr qint64 kLargestManifest = 64 * 1024;

QJsonValue markValue(const std::optional<double>& mark)
{
    // An unset mark is stored as null, so no begin and a begin at 0 differ.
    return mark ? QJsonValue(*mark) : QJsonValue(QJsonValue::Null);
}

QString formatName(int format)
{
    const OutputFormatInfo* info = outputFormatInfo(format);
    return info ? QString::fromLatin1(info->name) : QString();
}

// The file's size and time of change as the manifest keeps them.
QJsonObject fileIdentity(const FileStatus& status)
{
    return {{QStringLiteral("size"), double(status.size)},
            {QStringLiteral("modified"), QString::number(status.modified)}};
}

QJsonObject manifestOf(const QString& output, const OutputOrigin& origin, const FileStatus& source,
                       const FileStatus& made)
{
    // Of the two source names, outputMatch compares only sourceBytes.
    return {
        {QStringLiteral("sourceBytes"), percentEncodedFileName(origin.source)},
        {QStringLiteral("source"), displayFileName(origin.source)},
        {QStringLiteral("sourceFile"), fileIdentity(source)},
        {QStringLiteral("format"), formatName(origin.format)},
        {QStringLiteral("begin"), markValue(origin.begin)},
        {QStringLiteral("end"), markValue(origin.end)},
        {QStringLiteral("output"), displayFileName(output.mid(output.lastIndexOf(QLatin1Char('/')) + 1))},
        {QStringLiteral("outputFile"), fileIdentity(made)},
    };
}

bool writeWhole(const QString& path, const QByteArray& bytes)
{
    // O_EXCL fails the open instead of writing into an existing file.
    const int fd = ::open(fileNameBytes(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const bool whole = writeAll(fd, bytes);
    // A failing close also counts as a failed write.
    return ::close(fd) == 0 && whole;
}

QByteArray readSmallFile(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO under the manifest's name.
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {};
    // A file longer than this is cut, fails to parse, and counts as no manifest.
    QByteArray bytes(kLargestManifest, '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    ::close(fd);
    bytes.truncate(got);
    return bytes;
}

} // namespace

QString manifestPath(const QString& output)
{
    const qsizetype slash = output.lastIndexOf(QLatin1Char('/'));
    // Example: /out/a.mp4 gives /out/ plus the prefix and the first 24 hex digits of the SHA-1 of
    // a.mp4.
    const QByteArray digest = QCryptographicHash::hash(fileNameBytes(output.mid(slash + 1)), QCryptographicHash::Sha1);
    return output.left(slash + 1) + kManifestPrefix + QString::fromLatin1(digest.toHex().left(24));
}

// The partial name says who wrote it, so one left by a killed process is cleared with the others.
bool writeManifest(const QString& output, const OutputOrigin& origin)
{
    const FileStatus source = fileStatus(origin.source);
    const FileStatus made = fileStatus(output);
    // Both files must be regular files now, as their status goes into the manifest.
    if (!source.isFile || !made.isFile)
        return false;
    const QString manifest = manifestPath(output);
    const QString partial = manifest.left(manifest.lastIndexOf(QLatin1Char('/')) + 1)
                          + partialFileName(QString::number(QRandomGenerator::global()->generate(), 36));
    const QByteArray text = QJsonDocument(manifestOf(output, origin, source, made)).toJson(QJsonDocument::Compact);
    if (writeWhole(partial, text + '\n') && renameFile(partial, manifest))
        return true;
    removeFile(partial);
    return false;
}

OutputMatch outputMatch(const QString& output, const OutputOrigin& origin)
{
    // A missing or unreadable manifest parses to an empty object, which differs from the current
    // one and gives Other.
    const QJsonObject stored = QJsonDocument::fromJson(readSmallFile(manifestPath(output))).object();
    const QJsonObject now = manifestOf(output, origin, fileStatus(origin.source), fileStatus(output));
    // The identity keys come first, so another job's manifest is Other even when the files changed
    // too; only then do sizes and times tell Changed from Same.
    for (const char* key : {"sourceBytes", "format", "begin", "end", "output"})
        if (stored.value(QLatin1String(key)) != now.value(QLatin1String(key)))
            return OutputMatch::Other;
    for (const char* key : {"sourceFile", "outputFile"})
        if (stored.value(QLatin1String(key)) != now.value(QLatin1String(key)))
            return OutputMatch::Changed;
    return OutputMatch::Same;
}

} // namespace kdo
