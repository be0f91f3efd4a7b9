#include "jobs/outputreservation.h"

#include "core/outputnames.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSysInfo>

#include <algorithm>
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

// Makes the claim as a file of its own, which fails when the claim exists: exclusive on local file
// systems, for those that hold no hard links (FAT, some network shares).
bool createClaim(const QString& claim)
{
    const int fd = ::open(fileNameBytes(claim).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray owner = claimOwner();
    const bool written = ::write(fd, owner.constData(), std::size_t(owner.size())) == owner.size();
    ::close(fd);
    return written;
}

// Writes the owner into a fresh file of this process beside `claim` and links it to the claim's
// name: the link fails when the claim exists. Over NFS a link whose reply was lost can report a
// failure although it was made; the link count of the fresh file tells. A file system without hard
// links takes the claim as a file made exclusively.
bool linkClaim(const QString& claim)
{
    const QString fresh = claim.left(claim.lastIndexOf(QLatin1Char('/')) + 1)
                        + partialFileName(QString::number(QRandomGenerator::global()->generate(), 36));
    const QByteArray freshBytes = fileNameBytes(fresh);
    const int fd = ::open(freshBytes.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    const QByteArray owner = claimOwner();
    const bool written = ::write(fd, owner.constData(), std::size_t(owner.size())) == owner.size();
    ::close(fd);
    bool linked = false;
    bool noLinks = false;
    if (written) {
        linked = ::link(freshBytes.constData(), fileNameBytes(claim).constData()) == 0;
        const int error = errno;
        noLinks = !linked && (error == EPERM || error == EOPNOTSUPP);
        struct stat info {};
        if (!linked && error != EEXIST && ::stat(freshBytes.constData(), &info) == 0)
            linked = info.st_nlink == 2;
    }
    ::unlink(freshBytes.constData());
    return linked || (noLinks && createClaim(claim));
}

bool processRuns(qint64 pid)
{
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}

// Whether a claim holding `owner` was made on this machine by a process that no longer runs.
bool ownerGone(const QByteArray& owner)
{
    const QList<QByteArray> lines = owner.split('\n');
    bool ok = false;
    const qint64 pid = lines.size() >= 2 ? lines[1].toLongLong(&ok) : 0;
    return lines.value(0) == QSysInfo::machineHostName().toUtf8() && ok && pid > 0 && !processRuns(pid);
}

// Removes the claim when its process is gone. Two processes of this machine may judge the same
// claim at once: each holds a lock of the claim's file while it reads and removes it, and removes
// it only while the name still leads to the very file it read, so a fresh claim that another one
// linked meanwhile stays.
bool removeIfOwnerGone(const QString& claim)
{
    const QByteArray path = fileNameBytes(claim);
    const int fd = ::open(path.constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    bool removed = false;
    if (::fcntl(fd, F_SETLKW, &lock) == 0) {
        QByteArray owner(4096, '\0');
        const ssize_t got = ::read(fd, owner.data(), std::size_t(owner.size()));
        owner.truncate(std::max<ssize_t>(got, 0));
        struct stat opened {};
        struct stat named {};
        const bool same = ::fstat(fd, &opened) == 0 && ::stat(path.constData(), &named) == 0
                       && opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
        removed = same && ownerGone(owner) && ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

} // namespace

OutputReservation::~OutputReservation()
{
    for (const QString& name : std::as_const(m_reserved))
        removeFile(claimPath(name));
}

QString OutputReservation::claimPath(const QString& name)
{
    const qsizetype slash = name.lastIndexOf(QLatin1Char('/'));
    const QByteArray digest = QCryptographicHash::hash(fileNameBytes(name.mid(slash + 1)), QCryptographicHash::Sha1);
    return name.left(slash + 1) + kClaimPrefix + QString::fromLatin1(digest.toHex().left(24));
}

// The file is looked at again once the claim is held: a job of another process holds its claim
// until its output has its name, so a file made meanwhile is seen here. A claim left by a process
// of this machine that was killed is taken over.
bool OutputReservation::claim(const QString& name)
{
    if (m_reserved.contains(name) || fileExists(name))
        return false;
    const QString claimFile = claimPath(name);
    if (!linkClaim(claimFile) && !(removeIfOwnerGone(claimFile) && linkClaim(claimFile)))
        return false;
    if (fileExists(name)) {
        removeFile(claimFile);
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
        removeFile(claimPath(name));
}

// Listed by bytes: a folder whose name is not UTF-8 is cleared too.
void OutputReservation::removeStaleClaims(const QString& folder)
{
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const QString& name : folderEntryNames(folder))
        if (name.startsWith(kClaimPrefix))
            removeIfOwnerGone(base + name);
}

} // namespace kdo
