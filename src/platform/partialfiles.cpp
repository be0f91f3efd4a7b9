#include "platform/partialfiles.h"

#include "platform/filenames.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <sys/stat.h>

namespace kdo {

namespace {

const QLatin1String kPrefix(".kdo-partial-");

// Eight hex digits naming this machine: a folder shared over the network may hold partials of
// processes elsewhere, whose ids say nothing here.
QString hostTag()
{
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(host, QCryptographicHash::Sha1).toHex().left(8));
}

// A process id that exists, whoever owns it (EPERM: it runs under another user).
bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

bool isRegularFile(const QString& path)
{
    struct stat info {};
    return ::lstat(fileNameBytes(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

QString partialFileName(const QString& tag)
{
    return kPrefix + hostTag() + QLatin1Char('-') + QString::number(QCoreApplication::applicationPid())
         + QLatin1Char('-') + tag;
}

qint64 partialFileWriter(const QString& fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.kdo-partial-([0-9a-f]{8})-([1-9][0-9]{0,9})-[0-9a-z]{1,16}$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() && match.captured(1) == hostTag() ? match.captured(2).toLongLong() : 0;
}

// Listed by bytes: a folder whose name is not UTF-8 is cleared too.
void removeStalePartials(const QString& folder)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString& name : folderEntryNames(folder)) {
        if (!name.startsWith(kPrefix))
            continue;
        const qint64 writer = partialFileWriter(name);
        const QString path = base + name;
        if (writer > 0 && !processRuns(writer) && isRegularFile(path))
            removeFile(path);
    }
}

} // namespace kdo
