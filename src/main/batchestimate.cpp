#include "main/batchestimate.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// Source seconds a kind needs converted before its own pace is trusted.
constexpr double kFewestMeasuredSeconds = 0.5;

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
    m_jobs = std::move(jobs);
    m_current = -1;
    m_currentFraction = 0;
    m_totalSeconds = 0;
    m_endedSeconds = 0;
    m_spentMs = {};
    m_measured = {};
    m_left = {};
    m_countedMs = 0;
    for (Job& job : m_jobs) {
        job.seconds = std::isfinite(job.seconds) ? std::max(job.seconds, 0.0) : 0.0;
        m_totalSeconds += job.seconds;
        m_left[slot(job.kind)] += job.seconds;
    }
    m_lastTick = m_clock();
}

void BatchEstimate::startJob(int index)
{
    tick();
    m_current = std::clamp(index, 0, std::max(jobCount() - 1, 0));
    m_currentFraction = 0;
}

void BatchEstimate::setJobProgress(double fraction)
{
    tick();
    const Job* job = currentJob();
    if (!job || !(fraction > m_currentFraction))
        return;
    fraction = std::min(fraction, 1.0);
    m_measured[slot(job->kind)] += (fraction - m_currentFraction) * job->seconds;
    m_currentFraction = fraction;
}

void BatchEstimate::endJob()
{
    tick();
    const Job* job = currentJob();
    if (!job)
        return;
    m_endedSeconds += job->seconds;
    m_left[slot(job->kind)] = std::max(0.0, m_left[slot(job->kind)] - job->seconds);
    m_currentFraction = 0;
    m_current = std::min(m_current + 1, jobCount() - 1);
    if (m_endedSeconds >= m_totalSeconds)
        m_current = jobCount() - 1;
}

// The time since the last update belongs to the running job's kind, unless it was a gap.
void BatchEstimate::tick()
{
    const qint64 now = m_clock();
    const qint64 gap = now - m_lastTick;
    m_lastTick = now;
    const Job* job = currentJob();
    if (!job || gap <= 0 || gap > kLongestGapMs)
        return;
    m_spentMs[slot(job->kind)] += double(gap);
    m_countedMs += gap;
}

const BatchEstimate::Job* BatchEstimate::currentJob() const
{
    return m_current >= 0 && m_current < jobCount() ? &m_jobs[std::size_t(m_current)] : nullptr;
}

int BatchEstimate::percent() const
{
    if (!(m_totalSeconds > 0))
        return 0;
    const Job* job = currentJob();
    const double running = job && m_endedSeconds < m_totalSeconds ? m_currentFraction * job->seconds : 0.0;
    return std::clamp(int((m_endedSeconds + running) * 100 / m_totalSeconds), 0, 100);
}

std::optional<int> BatchEstimate::secondsLeft() const
{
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
    if (const Job* job = currentJob())
        left[slot(job->kind)] = std::max(0.0, left[slot(job->kind)] - m_currentFraction * job->seconds);
    const double seconds = (left[0] * pace[0] + left[1] * pace[1]) / 1000.0;
    if (!std::isfinite(seconds) || seconds > kLongestShownSeconds)
        return std::nullopt;
    return std::max(0, int(std::lround(seconds)));
}

} // namespace kdo
