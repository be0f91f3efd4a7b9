#include "batch/outputreservation.h"

#include "main/outputnames.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kdo {

namespace {

const QLatin1String kClaimPrefix(".kdo-claim-");

// What a claim holds: the machine and the process that made it.
QByteArray claimOwner()
{
    return QSysInfo::machineHostName().toUtf8() + '\n' + QByteArray::number(QCoreApplication::applicationPid()) + '\n';
}

// Writes the owner into a fresh file of this process beside `claim` and links it to the claim's
// name: the link fails when the claim exists. Over NFS a link whose reply was lost can report a
// failure although it was made; the link count of the fresh file tells.
bool linkClaim(const QString& claim)
{
    const QString fresh = QFileInfo(claim).absolutePath() + QLatin1Char('/')
                        + partialFileName(QString::number(QRandomGenerator::global()->generate(), 36));
    const QByteArray freshBytes = fileNameBytes(fresh);
    const int fd = ::open(freshBytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray owner = claimOwner();
    const bool written = ::write(fd, owner.constData(), std::size_t(owner.size())) == owner.size();
    ::close(fd);
    bool linked = false;
    if (written) {
        linked = ::link(freshBytes.constData(), fileNameBytes(claim).constData()) == 0;
        struct stat info {};
        if (!linked && errno != EEXIST && ::stat(freshBytes.constData(), &info) == 0)
            linked = info.st_nlink == 2;
    }
    ::unlink(freshBytes.constData());
    return linked;
}

bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

} // namespace

OutputReservation::~OutputReservation()
{
    for (const QString& name : std::as_const(m_reserved))
        QFile::remove(claimPath(name));
}

QString OutputReservation::claimPath(const QString& name)
{
    const QFileInfo info(name);
    const QByteArray digest = QCryptographicHash::hash(fileNameBytes(info.fileName()), QCryptographicHash::Sha1);
    return info.absolutePath() + QLatin1Char('/') + kClaimPrefix + QString::fromLatin1(digest.toHex().left(24));
}

// The file is looked at again once the claim is held: a job of another process holds its claim
// until its output has its name, so a file made meanwhile is seen here.
bool OutputReservation::claim(const QString& name)
{
    if (m_reserved.contains(name) || fileExists(name) || !linkClaim(claimPath(name)))
        return false;
    if (fileExists(name)) {
        QFile::remove(claimPath(name));
        return false;
    }
    return true;
}

// freeOutputName tries the names in order and stops at the first that is not taken, which is
// then claimed.
QString OutputReservation::reserve(const QString& folder, const QString& caption, const QString& ext)
{
    const QString name = freeOutputName(folder, caption, ext,
                                        [this](const QString& candidate) { return !claim(candidate); });
    if (!name.isEmpty())
        m_reserved.insert(name);
    return name;
}

void OutputReservation::release(const QString& name)
{
    if (m_reserved.remove(name))
        QFile::remove(claimPath(name));
}

void OutputReservation::removeStaleClaims(const QString& folder)
{
    const QDir dir(folder);
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    for (const QString& name : dir.entryList({kClaimPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden)) {
        QFile claim(dir.filePath(name));
        if (!claim.open(QIODevice::ReadOnly))
            continue;
        const QList<QByteArray> owner = claim.read(4096).split('\n');
        claim.close();
        bool ok = false;
        const qint64 pid = owner.size() >= 2 ? owner[1].toLongLong(&ok) : 0;
        if (owner.value(0) == host && ok && pid > 0 && !processRuns(pid))
            claim.remove();
    }
}

} // namespace kdo
