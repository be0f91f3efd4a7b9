#pragma once

#include <QMutex>
#include <QString>

#include <unordered_map>

namespace kdo {

// The activity log users attach to a bug report: one text file of time-stamped lines (each job's
// plan, outcome and timing, libav's warnings, the errors the window's guard caught). The file is
// rotated when it grows past a limit: the full file becomes "<file>.1" (replacing an older one)
// and a new file begins. Lines written on a thread that runs a job carry that job's name.
// The log names every file the user converted, so it is the user's alone: a folder it makes is
// 0700 and a file it makes 0600, and the window's own folder and log are kept so. It writes only
// into a regular file, opened without waiting: a named pipe, a device or a link to one at its
// path is never written or read, and the program goes on without a log, saying so once.
// Any thread: every member may be called from any thread at any time.
class ActivityLog final {
public:
    // Where the window's log lives: kivdezud.log in $XDG_STATE_HOME/kivdezud/ (~/.local/state/kivdezud/
    // when the variable is unset or not absolute).
    static QString defaultFilePath();
    static constexpr qint64 kDefaultRotationBytes = 4 * 1024 * 1024;
    // readAll() gives at most this much of the newest lines.
    static constexpr qint64 kMostReadBytes = 4 * 1024 * 1024;

    // Writes to `filePath` (its folder is made when missing); an empty path keeps no file, so a
    // command without a log still has a log to hand to its parts.
    explicit ActivityLog(QString filePath, qint64 rotationBytes = kDefaultRotationBytes);
    ActivityLog(const ActivityLog&) = delete;
    ActivityLog& operator=(const ActivityLog&) = delete;

    QString filePath() const { return m_filePath; }

    // Appends one line (line breaks inside it become separate lines), stamped with the time and,
    // when the calling thread runs a job, with that job's name.
    void write(const QString& line);
    // The same for a line that belongs to the work of `thread` (a thread id as
    // QThread::currentThreadId() gives it): libav's helper threads log for the thread that opened
    // their codec.
    void writeFor(Qt::HANDLE thread, const QString& line);

    // The job the calling thread runs; empty when it runs none.
    QString jobOfThisThread() const;

    // The calling thread runs the job `name` while a scope lives: the lines it writes, libav's
    // messages included, carry the name. Scopes do not nest on one thread.
    class JobScope final {
    public:
        JobScope(ActivityLog& log, const QString& name);
        ~JobScope();
        JobScope(const JobScope&) = delete;
        JobScope& operator=(const JobScope&) = delete;

    private:
        ActivityLog& m_log;
    };

    // The newest lines of the log as text, the rotated part first, at most kMostReadBytes of them
    // from a line's start (empty when there is none). Any thread.
    QString readAll() const;
    // Why nothing is logged, when the path holds something other than a regular file; empty
    // while the log works. Any thread.
    QString problem() const;
    // Why a line cannot be appended to the file now, in words ("it is a named pipe", "permission
    // denied"), making the file when it is missing; empty when it can. Any thread.
    QString writeProblem() const;

private:
    QString stampedLines(Qt::HANDLE thread, const QString& line) const;
    void appendLocked(const QByteArray& bytes);
    void refuseLocked(const QString& why);

    const QString m_filePath;
    const qint64 m_rotationBytes;
    const bool m_windowsOwn; // the window's log in its own folder, kept private to the user
    mutable QMutex m_mutex;
    std::unordered_map<Qt::HANDLE, QString> m_jobOfThread; // guarded by m_mutex
    QString m_problem;                                     // guarded by m_mutex
};

} // namespace kdo
