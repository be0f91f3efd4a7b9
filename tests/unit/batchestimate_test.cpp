#include "core/batchestimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace kdo;
using Kind = BatchEstimate::Kind;

// A batch on a scripted clock: each job converts at `msPerSecond` of wall time per source second,
// reported every 250 ms.
class ScriptedBatch {
public:
    qint64 now = 0;
    BatchEstimate estimate{[this] { return now; }};
    std::vector<std::optional<int>> shown; // every estimate, in order

    void run(const std::vector<BatchEstimate::Job>& jobs, const std::vector<double>& msPerSecond)
    {
        estimate.start(jobs);
        for (std::size_t i = 0; i < jobs.size(); ++i) {
            estimate.startJob(int(i));
            const double wall = jobs[i].seconds * msPerSecond[i];
            for (double t = 250; t <= wall; t += 250) {
                now += 250;
                estimate.setJobProgress(int(i), t / wall);
                shown.push_back(estimate.secondsLeft());
            }
            estimate.endJob(int(i));
            shown.push_back(estimate.secondsLeft());
        }
    }
};

TEST(BatchEstimate, StartsHiddenFallsSteadilyAndEndsAtZero)
{
    ScriptedBatch batch;
    // Three 20-second videos at half real time: 120 s of work.
    batch.run({{20, Kind::Video}, {20, Kind::Video}, {20, Kind::Video}}, {2000, 2000, 2000});

    const std::size_t hiddenUpdates = BatchEstimate::kHiddenForMs / 250 - 1;
    for (std::size_t i = 0; i < hiddenUpdates; ++i)
        EXPECT_FALSE(batch.shown[i].has_value()) << "update " << i;
    std::optional<int> previous;
    for (std::size_t i = hiddenUpdates; i < batch.shown.size(); ++i) {
        ASSERT_TRUE(batch.shown[i].has_value()) << "update " << i;
        EXPECT_GE(*batch.shown[i], 0);
        EXPECT_LE(*batch.shown[i], previous.value_or(*batch.shown[i])) << "update " << i;
        previous = batch.shown[i];
    }
    EXPECT_EQ(batch.shown.back(), std::optional<int>(0));
    EXPECT_EQ(batch.estimate.percent(), 100);
}

TEST(BatchEstimate, TellsTheTimeLeftFromThePaceMeasuredSoFar)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    estimate.start({{30, Kind::Video}, {30, Kind::Video}});
    estimate.startJob(0);
    now = 10000; // a third of the first job in ten seconds
    estimate.setJobProgress(0, 1.0 / 3);
    EXPECT_EQ(estimate.jobNumber(), 1);
    EXPECT_EQ(estimate.jobCount(), 2);
    EXPECT_EQ(estimate.percent(), 16);
    EXPECT_EQ(estimate.secondsLeft(), std::optional<int>(50));
}

TEST(BatchEstimate, AudioAndVideoJobsAreTimedApart)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    // An audio job converting at 50 ms per second, then a video job at 1000 ms per second.
    estimate.start({{100, Kind::Audio}, {100, Kind::Video}, {100, Kind::Audio}, {100, Kind::Video}});
    estimate.startJob(0);
    for (int i = 1; i <= 20; ++i) {
        now += 250;
        estimate.setJobProgress(0, i / 20.0);
    }
    estimate.endJob(0);
    estimate.startJob(1);
    for (int i = 1; i <= 20; ++i) {
        now += 250;
        estimate.setJobProgress(1, i / 400.0);
    }
    // Left: 195 s of video at 1 s each, 100 s of audio at 0.05 s each.
    EXPECT_EQ(estimate.secondsLeft(), std::optional<int>(195 + 5));
}

TEST(BatchEstimate, ALongGapIsNotCountedAsConvertingTime)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    estimate.start({{100, Kind::Video}});
    estimate.startJob(0);
    for (int i = 1; i <= 40; ++i) {
        now += 250;
        estimate.setJobProgress(0, i / 100.0);
    }
    const std::optional<int> before = estimate.secondsLeft();
    now += 3'600'000; // the machine slept for an hour
    now += 250;
    estimate.setJobProgress(0, 0.41);
    ASSERT_TRUE(before.has_value());
    EXPECT_EQ(before, std::optional<int>(15));
    EXPECT_LE(*estimate.secondsLeft(), *before);
}

TEST(BatchEstimate, NothingToMeasureShowsNothingAndNoLengthIsNoTimeLeft)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    // A job that never reports progress gives no pace, however long it runs.
    estimate.start({{10, Kind::Video}});
    estimate.startJob(0);
    for (int i = 0; i < 100; ++i) {
        now += 250;
        estimate.setJobProgress(0, 0);
    }
    EXPECT_FALSE(estimate.secondsLeft().has_value());
    EXPECT_EQ(estimate.percent(), 0);
    // Progress that goes back is ignored; past the end counts as the end.
    estimate.setJobProgress(0, 0.5);
    estimate.setJobProgress(0, 0.2);
    EXPECT_EQ(estimate.percent(), 50);
    estimate.setJobProgress(0, 7.0);
    EXPECT_EQ(estimate.percent(), 100);

    BatchEstimate empty([&now] { return now; });
    empty.start({{0, Kind::Video}});
    empty.startJob(0);
    empty.endJob(0);
    EXPECT_EQ(empty.percent(), 0);
    EXPECT_FALSE(empty.secondsLeft().has_value());
}

// Two jobs converting at once: the percent adds both, the file numbers count the ended files and the
// running ones, and the waiting jobs take two lanes, so the time left halves against one job after
// another.
TEST(BatchEstimate, JobsAtOnceShareTheTimeAndCountEndedFiles)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    estimate.start({{40, Kind::Video}, {40, Kind::Video}, {40, Kind::Video}, {40, Kind::Video}}, 2);
    estimate.startJob(0);
    EXPECT_EQ(estimate.lastJobNumber(), 1);
    estimate.startJob(1);
    EXPECT_EQ(estimate.lastJobNumber(), 2);
    // Each converts a second of source per second of wall time.
    for (int i = 1; i <= 40; ++i) {
        now += 250;
        estimate.setJobProgress(0, i / 160.0);
        estimate.setJobProgress(1, i / 160.0);
    }
    EXPECT_EQ(estimate.jobNumber(), 1);
    EXPECT_EQ(estimate.percent(), 12); // 20 of 160 seconds
    // 140 seconds left at two seconds of source per second.
    EXPECT_EQ(estimate.secondsLeft(), std::optional<int>(70));
    estimate.endJob(1);
    EXPECT_EQ(estimate.jobNumber(), 2);
    EXPECT_EQ(estimate.lastJobNumber(), 2);
    estimate.startJob(2);
    EXPECT_EQ(estimate.lastJobNumber(), 3);
    estimate.endJob(0);
    estimate.endJob(2);
    estimate.startJob(3);
    EXPECT_EQ(estimate.jobNumber(), 4);
    estimate.endJob(3);
    EXPECT_EQ(estimate.jobNumber(), 4);
    EXPECT_EQ(estimate.percent(), 100);
    EXPECT_EQ(estimate.secondsLeft(), std::optional<int>(0));
}

// A batch of mixed sizes, two at once, on a machine where a job alone goes `aloneSpeedUp` times as
// fast as beside another: from the halfway point on, the estimate is within a quarter of the time
// really left (or two seconds, where little is left).
class TwoAtOnceOnAMachine : public ::testing::TestWithParam<double> {};

TEST_P(TwoAtOnceOnAMachine, TheEstimateFromHalfwayIsWithinAQuarterOfTheTimeLeft)
{
    const double aloneSpeedUp = GetParam();
    const std::vector<double> sizes{30, 10, 60, 20, 15, 45, 10, 25, 40, 5, 20, 90};
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    std::vector<BatchEstimate::Job> jobs;
    for (double seconds : sizes)
        jobs.push_back({seconds, Kind::Video});
    estimate.start(jobs, 2);

    std::vector<double> done(sizes.size(), 0);
    std::vector<int> running;
    std::size_t next = 0;
    std::vector<std::pair<qint64, std::optional<int>>> shown;
    while (next < sizes.size() || !running.empty()) {
        while (running.size() < 2 && next < sizes.size()) {
            estimate.startJob(int(next));
            running.push_back(int(next++));
        }
        const double speed = running.size() == 1 ? aloneSpeedUp : 1.0; // source seconds per second
        now += 250;
        for (int job : running) {
            done[std::size_t(job)] = std::min(sizes[std::size_t(job)], done[std::size_t(job)] + speed * 0.25);
            estimate.setJobProgress(job, done[std::size_t(job)] / sizes[std::size_t(job)]);
        }
        for (auto it = running.begin(); it != running.end();) {
            if (done[std::size_t(*it)] >= sizes[std::size_t(*it)]) {
                estimate.endJob(*it);
                it = running.erase(it);
            } else {
                ++it;
            }
        }
        shown.emplace_back(now, estimate.secondsLeft());
    }
    const double total = double(now) / 1000;
    for (const auto& [at, left] : shown) {
        const double really = total - double(at) / 1000;
        if (double(at) / 1000 < total / 2)
            continue;
        ASSERT_TRUE(left.has_value()) << "at " << at << " ms";
        EXPECT_LE(std::abs(*left - really), std::max(0.25 * really, 2.0))
            << "at " << at << " ms: shown " << *left << " s, really " << really << " s";
    }
}

INSTANTIATE_TEST_SUITE_P(AloneSpeedUps, TwoAtOnceOnAMachine, ::testing::Values(1.0, 1.2, 1.6));

TEST(BatchEstimate, AnAbsurdEstimateStaysHidden)
{
    qint64 now = 0;
    BatchEstimate estimate([&now] { return now; });
    // A whole day of source at a crawl: a millionth of it in ten seconds.
    estimate.start({{1e9, Kind::Video}});
    estimate.startJob(0);
    for (int i = 1; i <= 40; ++i) {
        now += 250;
        estimate.setJobProgress(0, i * 1e-8);
    }
    EXPECT_FALSE(estimate.secondsLeft().has_value());
}

} // namespace
