/*
 * Runs a watcher thread from construction. Unless release() comes within the grace time, the
 * thread opens the pipe for writing without blocking and closes it again every 100 ms until
 * released. release() wakes and joins the thread and reports whether any open succeeded.
 */
#include "support/fifoguard.h"

#include <QFile>

#include <chrono>
#include <fcntl.h>
#include <unistd.h>

namespace kdo::test {

// m_thread is declared last in the class, so the path, mutex and flags are built before the thread
// starts.
FifoGuard::FifoGuard(const QString& fifoPath, int graceSeconds)
    : m_path(fifoPath)
    , m_thread([this, graceSeconds] { watch(graceSeconds); })
{
}

FifoGuard::~FifoGuard()
{
    release();
}

bool FifoGuard::release()
{
    {
        const std::lock_guard lock(m_mutex);
        m_released = true;
    }
    m_wake.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    return m_fired;
}

void FifoGuard::watch(int graceSeconds)
{
    std::unique_lock lock(m_mutex);
    if (m_wake.wait_for(lock, std::chrono::seconds(graceSeconds), [this] { return m_released; }))
        return;
    // Without a reader waiting the open fails at once; try until one waits or the guard is released.
    const QByteArray name = QFile::encodeName(m_path);
    while (!m_released) {
        const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            ::close(fd);
            m_fired = true;
        }
        m_wake.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_released; });
    }
}

} // namespace kdo::test
