#include "platform/partialfiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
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
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode);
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

void removeStalePartials(const QString& folder)
{
    const QDir dir(folder);
    const QStringList candidates = dir.entryList({kPrefix + QLatin1Char('*')},
                                                 QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& name : candidates) {
        const qint64 writer = partialFileWriter(name);
        const QString path = dir.filePath(name);
        if (writer > 0 && !processRuns(writer) && isRegularFile(path))
            QFile::remove(path);
    }
}

} // namespace kdo
