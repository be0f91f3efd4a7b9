#include "engine/av/av.h"
#include "engine/av/avlogroute.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include <QStringList>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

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
    std::vector<Qt::HANDLE> threads;
    LogLines::Sink sink()
    {
        return [this](int level, const QString& line, Qt::HANDLE thread) {
            const std::lock_guard lock(mutex);
            lines << QString::number(level) + " " + line;
            threads.push_back(thread);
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

// A codec's helper threads work on copies of its context: their messages belong to the thread
// that opened the codec, found through the owner the copies share. Other messages belong to the
// thread that logs them, whatever the context.
TEST(LibavLogRoute, ATaggedCodecsMessagesBelongToTheThreadThatOpenedIt)
{
    Received received;
    const LogRoute route(g_lines, forward, LogLines(kLogLevelWarning, received.sink()));
    const CodecContextPtr owned(avcodec_alloc_context3(nullptr));
    setCodecOwner(owned.get());
    // A frame thread's copy of the context, as libav makes it.
    AVCodecContext* copy = static_cast<AVCodecContext*>(av_memdup(owned.get(), sizeof(AVCodecContext)));
    const CodecContextPtr libavOwn(avcodec_alloc_context3(nullptr));
    AVFormatContext* format = avformat_alloc_context();
    const Qt::HANDLE opener = QThread::currentThreadId();
    Qt::HANDLE helper = nullptr;
    std::thread([&] {
        helper = QThread::currentThreadId();
        av_log(copy, AV_LOG_ERROR, "concealing errors\n");
        av_log(libavOwn.get(), AV_LOG_ERROR, "from libav's own codec\n");
        av_log(format, AV_LOG_WARNING, "from a demuxer\n");
        av_log(nullptr, AV_LOG_ERROR, "from nowhere\n");
    }).join();
    av_free(copy);
    avformat_free_context(format);

    ASSERT_EQ(received.threads.size(), 4u) << received.lines.join('|').toStdString();
    EXPECT_EQ(received.threads[0], opener);
    for (size_t i = 1; i < 4; ++i)
        EXPECT_EQ(received.threads[i], helper) << received.lines[qsizetype(i)].toStdString();
}

} // namespace
