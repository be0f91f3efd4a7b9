#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>

#include <cstdio>
#include <thread>

namespace kdo {

class ActivityLog;

// Writes `text` to `stream` in UTF-8 at once. Any thread.
void printTo(std::FILE* stream, const QString& text);

// The standard streams the command was started without (`cmd >&-`). Each is opened on /dev/null
// then, so that no file the command opens later takes its number and gets what was meant for the
// stream. First thing in main.
struct ClosedStreams {
    bool input = false;
    bool output = false;
    bool error = false;
};
ClosedStreams openClosedStandardStreams();

// Keeps what libraries write straight to standard error (an encoder library's own warnings, Qt's
// messages) off it: standard error's descriptor is pointed at a pipe whose lines a thread of its
// own hands to the activity log, while the command's own words go to the standard error it was
// started with, through errors(). A sanitizer's reports go there too. --verbose releases it. One
// instance per process, made first in main; every member runs on the thread that made it.
class ErrorCapture final {
public:
    ErrorCapture();
    ~ErrorCapture() { end(); }
    ErrorCapture(const ErrorCapture&) = delete;
    ErrorCapture& operator=(const ErrorCapture&) = delete;

    // The standard error the command was started with.
    std::FILE* errors() const { return m_errors; }
    // The lines captured so far, and those from now on, go to `log`, until end() or release(),
    // which must come before the log ends.
    void sendTo(ActivityLog& log);
    // --verbose: standard error is itself again, and what was captured so far is written to it.
    void release();
    // Standard error is itself again; lines that went to no log are dropped.
    void end();

private:
    void restore();
    void readLines();
    void deliver(const QByteArray& line); // reader thread

    int m_saved = -1; // the standard error the command was started with
    std::FILE* m_errors = nullptr;
    int m_readEnd = -1;
    std::thread m_reader;
    QMutex m_mutex;
    ActivityLog* m_log = nullptr; // guarded by m_mutex
    QByteArray m_held;            // guarded by m_mutex: lines before a log or a release
};

} // namespace kdo
