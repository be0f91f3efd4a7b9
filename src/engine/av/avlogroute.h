#pragma once

#include <QString>

#include <atomic>
#include <cstdarg>
#include <functional>

namespace kdo::av {

// The shape of libav's log callback: the logging object (or null), the level, a printf format and
// its arguments. libav passes no context of its own, so the callback reaches its receiver through
// state the program owns.
using LogCallback = void (*)(void* context, int level, const char* format, va_list args);

// libav's levels, the more severe the smaller.
inline constexpr int kLogLevelWarning = 24; // AV_LOG_WARNING
inline constexpr int kLogLevelInfo = 32;    // AV_LOG_INFO

// Makes `callback` receive every message libav logs from now on, on the thread that logs it.
// Called once, before any libav work. Any thread.
void installLogCallback(LogCallback callback);
// Gives libav's messages back to its own callback (standard error), before the receiver goes away.
// Any thread.
void restoreDefaultLogCallback();

// Turns libav's raw messages into lines: each message at `mostVerboseLevel` or more severe goes to
// `sink` as one line, as libav's own callback would print it ("[mp3 @ 0x…] …") without the line
// break, with the thread whose work it is: the one that opened the codec for a codec context the
// av layer opened (see CodecOwner; libav's frame and slice threads log for it), else the thread
// that logs. Any thread: receive() is called on libav's threads and keeps
// no state between calls.
class LogLines final {
public:
    using Sink = std::function<void(int level, const QString& line, Qt::HANDLE thread)>;

    LogLines(int mostVerboseLevel, Sink sink);

    void receive(void* context, int level, const char* format, va_list args) const;

private:
    const int m_mostVerboseLevel;
    const Sink m_sink;
};

// While it lives, libav's messages reach `lines` through `slot`, the state that `callback` (the
// program's own log callback) reads; then libav's own callback takes them again. Owner thread,
// made before any libav work and ended after it.
class LogRoute final {
public:
    LogRoute(std::atomic<const LogLines*>& slot, LogCallback callback, LogLines lines);
    ~LogRoute();
    LogRoute(const LogRoute&) = delete;
    LogRoute& operator=(const LogRoute&) = delete;

private:
    std::atomic<const LogLines*>& m_slot;
    const LogLines m_lines;
};

} // namespace kdo::av
