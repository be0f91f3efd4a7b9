/*
 * Estimates a batch's percent done and time left from the source seconds of its jobs, which are
 * addressed by their index in the list given to start. start resets every total and sums each
 * job's seconds per kind. startJob, setJobProgress and endJob each call tick first, which shares
 * the clock time since the last call among the running jobs' kinds, and then record the source
 * seconds each kind has converted. secondsLeft turns spent milliseconds over measured seconds into
 * a pace per kind and applies it to the seconds still left.
 */
#include "main/batchestimate.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// Source seconds a kind needs converted before its own pace is trusted.
constexpr double kFewestMeasuredSeconds = 0.5;

// Audio jobs count in slot 1 and every other kind in slot 0, so each per-kind array has two
// entries.
std::size_t slot(BatchEstimate::Kind kind)
{
    return kind == BatchEstimate::Kind::Audio ? 1 : 0;
}

} // namespace

BatchEstimate::BatchEstimate(Clock clock)
    : m_clock(std::move(clock))
{
}

void BatchEstimate::start(std::vector<Job> jobs)
{
    m_jobs.clear();
    m_endedJobs = 0;
    m_totalSeconds = 0;
    m_endedSeconds = 0;
    m_spentMs = {};
    m_measured = {};
    m_left = {};
    m_countedMs = 0;
    for (Job& job : jobs) {
        // A NaN, infinite or negative length counts as 0, so such a job adds nothing to any total.
        job.seconds = std::isfinite(job.seconds) ? std::max(job.seconds, 0.0) : 0.0;
        m_totalSeconds += job.seconds;
        m_left[slot(job.kind)] += job.seconds;
        m_jobs.push_back({job, false, false, 0});
    }
    // The clock is read here so that the first tick measures from the batch's start.
    m_lastTick = m_clock();
}

void BatchEstimate::startJob(int index)
{
    tick();
    // tick runs before the checks, so the time so far is charged to the jobs already running, even
    // when the index is out of range or names an ended job.
    if (index < 0 || index >= jobCount() || m_jobs[std::size_t(index)].ended)
        return;
    m_jobs[std::size_t(index)].running = true;
    m_jobs[std::size_t(index)].fraction = 0;
}

void BatchEstimate::setJobProgress(int index, double fraction)
{
    tick();
    Place* place = runningPlace(index);
    // Only a forward move counts, and NaN fails the comparison. For example, a 40 s job going from
    // 0.25 to 0.5 adds 10 measured seconds to its kind.
    if (!place || !(fraction > place->fraction))
        return;
    fraction = std::min(fraction, 1.0);
    m_measured[slot(place->job.kind)] += (fraction - place->fraction) * place->job.seconds;
    place->fraction = fraction;
}

void BatchEstimate::endJob(int index)
{
    tick();
    Place* place = runningPlace(index);
    if (!place)
        return;
    m_endedSeconds += place->job.seconds;
    m_left[slot(place->job.kind)] = std::max(0.0, m_left[slot(place->job.kind)] - place->job.seconds);
    place->running = false;
    place->ended = true;
    place->fraction = 0;
    ++m_endedJobs;
}

// The time since the last update belongs to the running jobs' kinds in equal shares, unless it was
// a gap.
void BatchEstimate::tick()
{
    const qint64 now = m_clock();
    const qint64 gap = now - m_lastTick;
    m_lastTick = now;
    // A clock that went back, or a gap longer than kLongestGapMs, is not charged, although
    // m_lastTick still moves on.
    if (gap <= 0 || gap > kLongestGapMs)
        return;
    const auto running = std::count_if(m_jobs.begin(), m_jobs.end(), [](const Place& p) { return p.running; });
    if (running == 0)
        return;
    // For example, 900 ms with two video jobs and one audio job running gives video 600 ms and
    // audio 300 ms.
    for (const Place& place : m_jobs)
        if (place.running)
            m_spentMs[slot(place.job.kind)] += double(gap) / double(running);
    m_countedMs += gap;
}

BatchEstimate::Place* BatchEstimate::runningPlace(int index)
{
    if (index < 0 || index >= jobCount() || !m_jobs[std::size_t(index)].running)
        return nullptr;
    return &m_jobs[std::size_t(index)];
}

int BatchEstimate::percent() const
{
    if (!(m_totalSeconds > 0))
        return 0;
    double running = 0;
    for (const Place& place : m_jobs)
        if (place.running)
            running += place.fraction * place.job.seconds;
    // For example, 100 s in total, 30 s ended and a 40 s job at half gives (30 + 20) * 100 / 100 =
    // 50.
    return std::clamp(int((m_endedSeconds + running) * 100 / m_totalSeconds), 0, 100);
}

std::optional<int> BatchEstimate::secondsLeft() const
{
    // A batch whose jobs have all ended reads 0 even before any pace was measured.
    if (m_totalSeconds > 0 && m_endedSeconds >= m_totalSeconds)
        return 0;
    if (m_countedMs < kHiddenForMs)
        return std::nullopt;
    // Milliseconds per source second of each kind; a kind not yet measured takes the other's.
    std::array<double, 2> pace{};
    for (std::size_t k = 0; k < 2; ++k)
        if (m_measured[k] >= kFewestMeasuredSeconds)
            pace[k] = m_spentMs[k] / m_measured[k];
    if (pace[0] == 0 && pace[1] == 0)
        return std::nullopt;
    for (std::size_t k = 0; k < 2; ++k)
        if (pace[k] == 0)
            pace[k] = pace[1 - k];
    std::array<double, 2> left = m_left;
    for (const Place& place : m_jobs)
        if (place.running)
            left[slot(place.job.kind)] = std::max(0.0, left[slot(place.job.kind)] - place.fraction * place.job.seconds);
    // For example, 30 s of video at 2000 ms per second and 10 s of audio at 500 ms per second
    // gives (60000 + 5000) / 1000 = 65 s.
    const double seconds = (left[0] * pace[0] + left[1] * pace[1]) / 1000.0;
    if (!std::isfinite(seconds) || seconds > kLongestShownSeconds)
        return std::nullopt;
    return std::max(0, int(std::lround(seconds)));
}

} // namespace kdo
