#include "engine/av/avlogroute.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QStringList>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace {

using namespace kdo::av;

std::atomic<const LogLines*> g_lines{nullptr};

void forward(void* context, int level, const char* format, va_list args)
{
    if (const LogLines* lines = g_lines.load())
        lines->receive(context, level, format, args);
}

struct Received {
    std::mutex mutex;
    QStringList lines;
    LogLines::Sink sink()
    {
        return [this](int level, const QString& line) {
            const std::lock_guard lock(mutex);
            lines << QString::number(level) + " " + line;
        };
    }
};

// Messages at the chosen level and more severe arrive as lines with libav's own prefix, from any
// thread; more verbose ones and empty ones do not; the route ends with its object.
TEST(LibavLogRoute, WarningsAndWorseArriveAsLinesWithTheirComponent)
{
    Received received;
    {
        const LogRoute route(g_lines, forward, LogLines(kLogLevelWarning, received.sink()));
        AVFormatContext* context = avformat_alloc_context();
        av_log(context, AV_LOG_WARNING, "stream %d is damaged\n", 2);
        av_log(nullptr, AV_LOG_INFO, "chatter\n");
        av_log(nullptr, AV_LOG_ERROR, "\n");
        std::thread([] { av_log(nullptr, AV_LOG_ERROR, "from a codec thread\n"); }).join();
        avformat_free_context(context);
    }
    av_log_set_level(AV_LOG_QUIET);
    av_log(nullptr, AV_LOG_ERROR, "after the route\n");
    av_log_set_level(AV_LOG_INFO);

    ASSERT_EQ(received.lines.size(), 2) << received.lines.join('|').toStdString();
    EXPECT_TRUE(received.lines[0].startsWith("24 [") && received.lines[0].contains(" @ 0x"))
        << received.lines[0].toStdString();
    EXPECT_TRUE(received.lines[0].endsWith("] stream 2 is damaged")) << received.lines[0].toStdString();
    EXPECT_EQ(received.lines[1], "16 from a codec thread");
}

TEST(LibavLogRoute, AMoreVerboseRouteTakesInformationToo)
{
    Received received;
    const LogRoute route(g_lines, forward, LogLines(kLogLevelInfo, received.sink()));
    av_log(nullptr, AV_LOG_INFO, "Input #0\n");
    av_log(nullptr, AV_LOG_VERBOSE, "detail\n");
    EXPECT_EQ(received.lines, QStringList{"32 Input #0"});
}

} // namespace
