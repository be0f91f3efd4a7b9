#include "platform/activitylog.h"

#include "platform/filenames.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QThread>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kdo {

namespace {

constexpr const char* kLogFolderName = "kivdezud";
constexpr const char* kLogFileName = "kivdezud.log";
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kPrivateFolder = 0700;
// Never waits on the path (a named pipe without a reader, a device), never makes it a terminal.
constexpr int kOpenFlags = O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

QString rotatedPath(const QString& path)
{
    return path + QStringLiteral(".1");
}

// An open file descriptor, closed with its owner.
class Descriptor {
public:
    explicit Descriptor(int fd)
        : m_fd(fd)
    {
    }
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }

private:
    int m_fd;
};

bool isRegular(int fd, struct stat& status)
{
    return ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// What a path that is no regular file holds, for the one line that says the log is not kept.
const char* kindOf(mode_t mode)
{
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISDIR(mode))
        return "a folder";
    return "not a regular file";
}

// At most the last `limit` bytes of a regular file, from the start of a line when it holds more;
// nothing for any other kind of file.
QByteArray readTail(const QString& path, qint64 limit)
{
    const Descriptor file(::open(fileNameBytes(path).constData(), O_RDONLY | kOpenFlags));
    struct stat status {};
    if (file.get() < 0 || limit <= 0 || !isRegular(file.get(), status))
        return {};
    const qint64 skipped = std::max<qint64>(0, status.st_size - limit);
    if (skipped > 0 && ::lseek(file.get(), off_t(skipped), SEEK_SET) < 0)
        return {};
    QByteArray bytes(qsizetype(status.st_size - skipped), '\0');
    qsizetype got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    if (skipped > 0)
        bytes.remove(0, bytes.indexOf('\n') + 1);
    return bytes;
}

} // namespace

QString ActivityLog::defaultFilePath()
{
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(state))
        state = QDir::homePath() + QStringLiteral("/.local/state");
    return state + QLatin1Char('/') + QLatin1String(kLogFolderName) + QLatin1Char('/') + QLatin1String(kLogFileName);
}

ActivityLog::ActivityLog(QString filePath, qint64 rotationBytes)
    : m_filePath(std::move(filePath))
    , m_rotationBytes(rotationBytes)
    , m_windowsOwn(!m_filePath.isEmpty() && m_filePath == defaultFilePath())
{
    if (m_filePath.isEmpty())
        return;
    const qsizetype slash = m_filePath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash > 0 ? m_filePath.left(slash) : slash == 0 ? QStringLiteral("/") : QStringLiteral(".");
    const bool made = !fileExists(folder) && makeFolderPath(folder) == 0;
    if (made || m_windowsOwn)
        ::chmod(fileNameBytes(folder).constData(), kPrivateFolder);
}

void ActivityLog::write(const QString& line)
{
    writeFor(QThread::currentThreadId(), line);
}

void ActivityLog::writeFor(Qt::HANDLE thread, const QString& line)
{
    if (m_filePath.isEmpty())
        return;
    QMutexLocker lock(&m_mutex);
    appendLocked(stampedLines(thread, line).toUtf8());
}

QString ActivityLog::jobOfThisThread() const
{
    QMutexLocker lock(&m_mutex);
    const auto job = m_jobOfThread.find(QThread::currentThreadId());
    return job == m_jobOfThread.end() ? QString() : job->second;
}

// Called with the mutex held: the job of the thread is read under it.
QString ActivityLog::stampedLines(Qt::HANDLE thread, const QString& line) const
{
    const QString stamp = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    const auto job = m_jobOfThread.find(thread);
    const QString prefix = stamp
                         + (job == m_jobOfThread.end() ? QString()
                                                       : QStringLiteral(" [") + job->second + QLatin1Char(']'));
    QString text;
    for (const QString& part : line.split(QLatin1Char('\n')))
        text += prefix + QLatin1Char(' ') + part + QLatin1Char('\n');
    return text;
}

// A file that reached the limit is moved aside before the next line, so the log never holds much
// more than twice the limit and the newest lines are always in the file itself. A log that cannot
// be written loses the line: the work it describes goes on.
void ActivityLog::appendLocked(const QByteArray& bytes)
{
    if (!m_problem.isEmpty())
        return;
    const QByteArray path = fileNameBytes(m_filePath);
    struct stat status {};
    if (::stat(path.constData(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            return refuseLocked(QString::fromLatin1(kindOf(status.st_mode)));
        if (status.st_size >= m_rotationBytes) {
            QFile::remove(rotatedPath(m_filePath));
            QFile::rename(m_filePath, rotatedPath(m_filePath));
        }
    }
    const Descriptor file(::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, kPrivateFile));
    if (file.get() < 0) {
        // A named pipe put in place since the look above, without a reader.
        if (errno == ENXIO)
            refuseLocked(QString::fromLatin1(kindOf(S_IFIFO)));
        return;
    }
    if (!isRegular(file.get(), status))
        return refuseLocked(QString::fromLatin1(kindOf(status.st_mode)));
    if (m_windowsOwn && (status.st_mode & 077))
        ::fchmod(file.get(), kPrivateFile);
    writeAll(file.get(), bytes);
}

QString ActivityLog::writeProblem() const
{
    const Descriptor file(
        ::open(fileNameBytes(m_filePath).constData(), O_WRONLY | O_APPEND | O_CREAT | kOpenFlags, kPrivateFile));
    if (file.get() < 0)
        return errno == ENXIO ? QStringLiteral("it is %1").arg(QString::fromLatin1(kindOf(S_IFIFO)))
                              : systemErrorText(errno);
    struct stat status {};
    if (!isRegular(file.get(), status))
        return QStringLiteral("it is %1").arg(QString::fromLatin1(kindOf(status.st_mode)));
    return {};
}

void ActivityLog::refuseLocked(const QString& why)
{
    m_problem = QStringLiteral("The activity log %1 is %2: the program goes on without a log.")
                    .arg(displayFileName(m_filePath), why);
    std::fprintf(stderr, "%s\n", m_problem.toLocal8Bit().constData());
}

QString ActivityLog::readAll() const
{
    if (m_filePath.isEmpty())
        return {};
    QMutexLocker lock(&m_mutex);
    const QByteArray current = readTail(m_filePath, kMostReadBytes);
    return QString::fromUtf8(readTail(rotatedPath(m_filePath), kMostReadBytes - current.size()) + current);
}

QString ActivityLog::problem() const
{
    QMutexLocker lock(&m_mutex);
    return m_problem;
}

ActivityLog::JobScope::JobScope(ActivityLog& log, const QString& name)
    : m_log(log)
{
    QMutexLocker lock(&m_log.m_mutex);
    m_log.m_jobOfThread[QThread::currentThreadId()] = name;
}

ActivityLog::JobScope::~JobScope()
{
    QMutexLocker lock(&m_log.m_mutex);
    m_log.m_jobOfThread.erase(QThread::currentThreadId());
}

} // namespace kdo
