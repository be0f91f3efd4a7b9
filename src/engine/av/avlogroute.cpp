#include "engine/av/avlogroute.h"

#include "engine/av/codecowner.h"

extern "C" {
#include <libavutil/log.h>
}

#include <QThread>

#include <array>

namespace kdo::av {

void installLogCallback(LogCallback callback)
{
    av_log_set_callback(callback);
}

void restoreDefaultLogCallback()
{
    av_log_set_callback(av_log_default_callback);
}

namespace {

// Whose work a message of `context` is: the owner's, for a codec the av layer opened; otherwise
// the thread's that logs it.
Qt::HANDLE ownerThread(void* context)
{
    const CodecOwner* owner = codecOwner(context);
    return owner && owner->thread ? owner->thread : QThread::currentThreadId();
}

} // namespace

LogLines::LogLines(int mostVerboseLevel, Sink sink)
    : m_mostVerboseLevel(mostVerboseLevel)
    , m_sink(std::move(sink))
{
}

// Each message is formatted with its prefix: libav sends whole lines in practice, and a line that
// comes in pieces is kept as pieces rather than joined across threads.
void LogLines::receive(void* context, int level, const char* format, va_list args) const
{
    if (level > m_mostVerboseLevel)
        return;
    std::array<char, 1024> buffer{};
    int printPrefix = 1;
    av_log_format_line2(context, level, format, args, buffer.data(), int(buffer.size()), &printPrefix);
    const QString line = QString::fromUtf8(buffer.data()).trimmed();
    if (!line.isEmpty())
        m_sink(level, line, ownerThread(context));
}

LogRoute::LogRoute(std::atomic<const LogLines*>& slot, LogCallback callback, LogLines lines)
    : m_slot(slot)
    , m_lines(std::move(lines))
{
    m_slot = &m_lines;
    installLogCallback(callback);
}

LogRoute::~LogRoute()
{
    restoreDefaultLogCallback();
    m_slot = nullptr;
}

} // namespace kdo::av
