/*
 * Guards the standard streams. openClosedStandardStreams puts /dev/null on any of numbers 0 to 2
 * that are closed. ErrorCapture keeps a copy of standard error for errors() and points descriptor
 * 2 at a pipe. A reader thread splits the pipe's bytes into lines, held until sendTo names a log
 * and logged after that. release or end points descriptor 2 back and joins the reader.
 */
#include "batch/standardstreams.h"

#include "platform/activitylog.h"
#include "platform/filenames.h"

#include <QByteArrayList>
#include <QMutexLocker>

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <unistd.h>

// The sanitizers' runtime, when the program is built with one: where its reports go.
extern "C" void __sanitizer_set_report_fd(void* fd) __attribute__((weak));

namespace kdo {

namespace {

bool isOpen(int fd)
{
    return ::fcntl(fd, F_GETFD) != -1 || errno != EBADF;
}

// Opens /dev/null on the lowest free number, which is `fd` while the ones below it are open.
bool fillWithNull(int fd)
{
    if (isOpen(fd))
        return false;
    const int opened = ::open("/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY);
    if (opened >= 0 && opened != fd) {
        ::dup2(opened, fd);
        ::close(opened);
    }
    return true;
}

} // namespace

ClosedStreams openClosedStandardStreams()
{
    ClosedStreams closed;
    // Filling in order 0, 1, 2 lets each open take the lowest free number.
    closed.input = fillWithNull(STDIN_FILENO);
    closed.output = fillWithNull(STDOUT_FILENO);
    closed.error = fillWithNull(STDERR_FILENO);
    return closed;
}

ErrorCapture::ErrorCapture()
{
    // The copy gets a number from 3 up, closed on exec.
    m_saved = ::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 3);
    m_errors = m_saved >= 0 ? ::fdopen(m_saved, "w") : nullptr;
    int ends[2] = {-1, -1};
    if (!m_errors || ::pipe2(ends, O_CLOEXEC) != 0) {
        // On failure nothing is captured: errors() is stderr and no reader runs.
        m_errors = stderr;
        return;
    }
    if (__sanitizer_set_report_fd)
        __sanitizer_set_report_fd(reinterpret_cast<void*>(std::intptr_t(m_saved)));
    ::dup2(ends[1], STDERR_FILENO);
    ::close(ends[1]);
    // Descriptor 2 now holds the pipe's only write end, so pointing it back ends the reader.
    m_readEnd = ends[0];
    m_reader = std::thread([this] { readLines(); });
}

void ErrorCapture::sendTo(ActivityLog& log)
{
    QMutexLocker lock(&m_mutex);
    m_log = &log;
    if (!m_held.isEmpty())
        for (const QByteArray& line : m_held.split('\n'))
            if (!line.isEmpty())
                log.write(QStringLiteral("stderr: ") + QString::fromLocal8Bit(line));
    m_held.clear();
}

void ErrorCapture::release()
{
    // restore comes first, so the joined reader has put every line into m_held before it is
    // written out.
    restore();
    QMutexLocker lock(&m_mutex);
    writeAll(STDERR_FILENO, m_held);
    m_held.clear();
}

void ErrorCapture::end()
{
    restore();
    QMutexLocker lock(&m_mutex);
    m_held.clear();
    m_log = nullptr;
}

// The pipe ends once standard error no longer leads to it, and the reader then ends too.
void ErrorCapture::restore()
{
    if (!m_reader.joinable())
        return;
    // The flush sends stdio's buffered bytes into the pipe before it is cut off.
    std::fflush(stderr);
    ::dup2(m_saved, STDERR_FILENO);
    m_reader.join();
    ::close(m_readEnd);
    m_readEnd = -1;
}

void ErrorCapture::readLines()
{
    QByteArray pending;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_readEnd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        pending.append(buffer, n);
        // Example: a read of ab, line break, cd and then one of e, line break deliver ab and then
        // cde; a last piece without a line break is delivered at end of file.
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            deliver(pending.left(end));
            pending.remove(0, end + 1);
        }
    }
    if (!pending.isEmpty())
        deliver(pending);
}

void ErrorCapture::deliver(const QByteArray& line)
{
    QMutexLocker lock(&m_mutex);
    if (m_log)
        m_log->write(QStringLiteral("stderr: ") + QString::fromLocal8Bit(line));
    else
        m_held += line + '\n';
}

void printTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace kdo
