#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kdo::test {

// Keeps a test that opens a named pipe for reading from hanging: when it is not released within
// the grace time, it opens the pipe for writing and closes it again, so a reader blocked in open()
// goes on and reads an empty file. The test then fails on release() instead of at its time-out.
class FifoGuard {
public:
    explicit FifoGuard(const QString& fifoPath, int graceSeconds = 10);
    ~FifoGuard();
    FifoGuard(const FifoGuard&) = delete;
    FifoGuard& operator=(const FifoGuard&) = delete;

    // Stops the guard; true when it had to unblock a reader.
    bool release();

private:
    void watch(int graceSeconds);

    QString m_path;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_released = false;
    bool m_fired = false;
    std::thread m_thread;
};

} // namespace kdo::test
