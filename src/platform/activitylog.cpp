#include "platform/activitylog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>
#include <QThread>

namespace kdo {

namespace {

constexpr const char* kLogFolderName = "kivdezud";
constexpr const char* kLogFileName = "kivdezud.log";

QString rotatedPath(const QString& path)
{
    return path + QStringLiteral(".1");
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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
{
    if (!m_filePath.isEmpty())
        QDir().mkpath(QFileInfo(m_filePath).absolutePath());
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
    if (QFileInfo(m_filePath).size() >= m_rotationBytes) {
        QFile::remove(rotatedPath(m_filePath));
        QFile::rename(m_filePath, rotatedPath(m_filePath));
    }
    QFile file(m_filePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append))
        file.write(bytes);
}

QString ActivityLog::readAll() const
{
    if (m_filePath.isEmpty())
        return {};
    QMutexLocker lock(&m_mutex);
    return QString::fromUtf8(readFile(rotatedPath(m_filePath)) + readFile(m_filePath));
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
