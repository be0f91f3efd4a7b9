// The duration probe bounded by its work: a slow machine never refuses a readable file, an
// endless or oversized read still gives up.
#include "engine/av/avprobe.h"
#include "support/media.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>

namespace kdo {
namespace {

using namespace std::chrono_literals;

class ProbeBudget : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(test::makeClip(clip)); }

    QTemporaryDir dir;
    QString clip = dir.filePath("clip.avi");
};

// Every read waits as on a starved machine: the wall clock runs far past the five seconds that
// once refused such a file, the CPU time hardly moves, and the probe gives the file's length.
TEST_F(ProbeBudget, AReadableFileIsTakenHoweverSlowlyItReads)
{
    std::atomic<int> reads{0};
    av::WorkBudget budget;
    budget.bytes = 64 << 20;
    budget.cpu = 2s;
    budget.cpuClock = [&reads] {
        ++reads;
        QThread::msleep(600);
        return av::threadCpuTime();
    };
    QElapsedTimer wall;
    wall.start();
    const av::ProbeResult result = av::probeMedia(clip, budget);
    EXPECT_TRUE(result.problem.isEmpty()) << result.problem.toStdString();
    EXPECT_NEAR(result.duration, 3.0, 0.1);
    EXPECT_EQ(result.width, 320);
    // The slowing is real: the probe took longer than a wall-clock limit would have allowed.
    EXPECT_GT(wall.elapsed(), 5000) << reads.load() << " reads";
}

// A read that costs more than its budget ends with the probe's "too long" reason, whether the
// bytes or the CPU time run out.
TEST_F(ProbeBudget, AReadThatSpendsItsBudgetGivesUp)
{
    const struct {
        const char* what;
        qint64 bytes;
        std::chrono::nanoseconds cpu;
        std::function<std::chrono::nanoseconds()> clock;
    } cases[] = {
        {"bytes", 1024, 0ns, av::threadCpuTime},
        // A clock on which every read costs a second of CPU.
        {"cpu", 0, 5s, [seconds = 0]() mutable { return std::chrono::nanoseconds(std::chrono::seconds(++seconds)); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const av::ProbeResult result = av::probeMedia(clip, {c.bytes, c.cpu, c.clock});
        EXPECT_EQ(result.duration, 0);
        EXPECT_EQ(result.problem, "It took too long to read.");
    }
}

} // namespace
} // namespace kdo
