#include "core/batchestimate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kdo {

namespace {

// Source seconds a kind needs converted, with so many jobs together, before that pace is trusted.
constexpr double kFewestMeasuredSeconds = 0.5;
// A pace not yet measured for a number of jobs together is guessed from the nearest one measured:
// light encoders go about as fast beside another job as alone, encoders that fill every core on
// their own go nearly twice as fast alone; the guess takes the middle, 2^0.4 = 1.32 times.
constexpr double kTogetherExponent = 0.4;

std::size_t slot(BatchEstimate::Kind kind)
{
    return kind == BatchEstimate::Kind::Audio ? 1 : 0;
}

} // namespace

BatchEstimate::BatchEstimate(Clock clock)
    : m_clock(std::move(clock))
{
}

void BatchEstimate::start(std::vector<Job> jobs, int lanes)
{
    m_jobs.clear();
    m_lanes = std::max(lanes, 1);
    m_endedJobs = 0;
    m_totalSeconds = 0;
    m_endedSeconds = 0;
    m_pace = {};
    m_lastTogether = 0;
    m_countedMs = 0;
    for (Job& job : jobs) {
        job.seconds = std::isfinite(job.seconds) ? std::max(job.seconds, 0.0) : 0.0;
        m_totalSeconds += job.seconds;
        m_jobs.push_back({job, false, false, 0});
    }
    m_lastTick = m_clock();
}

void BatchEstimate::startJob(int index)
{
    tick();
    if (index < 0 || index >= jobCount() || m_jobs[std::size_t(index)].ended)
        return;
    m_jobs[std::size_t(index)].running = true;
    m_jobs[std::size_t(index)].fraction = 0;
}

// The progress belongs to as many jobs together as ran during the last gap.
void BatchEstimate::setJobProgress(int index, double fraction)
{
    tick();
    Place* place = runningPlace(index);
    if (!place || !(fraction > place->fraction))
        return;
    fraction = std::min(fraction, 1.0);
    const int together = std::max(m_lastTogether, runningJobs());
    std::vector<Pace>& paces = m_pace[slot(place->job.kind)];
    if (int(paces.size()) < together)
        paces.resize(std::size_t(together));
    paces[std::size_t(together - 1)].seconds += (fraction - place->fraction) * place->job.seconds;
    place->fraction = fraction;
}

void BatchEstimate::endJob(int index)
{
    tick();
    Place* place = runningPlace(index);
    if (!place)
        return;
    m_endedSeconds += place->job.seconds;
    place->running = false;
    place->ended = true;
    place->fraction = 0;
    ++m_endedJobs;
}

int BatchEstimate::lastJobNumber() const
{
    return std::clamp(m_endedJobs + runningJobs(), jobNumber(), std::max(jobCount(), 1));
}

int BatchEstimate::runningJobs() const
{
    return int(std::count_if(m_jobs.begin(), m_jobs.end(), [](const Place& p) { return p.running; }));
}

// Each running job spent the time since the last update, unless it was a gap.
void BatchEstimate::tick()
{
    const qint64 now = m_clock();
    const qint64 gap = now - m_lastTick;
    m_lastTick = now;
    const int together = runningJobs();
    if (gap <= 0 || gap > kLongestGapMs || together == 0)
        return;
    for (const Place& place : m_jobs) {
        if (!place.running)
            continue;
        std::vector<Pace>& paces = m_pace[slot(place.job.kind)];
        if (int(paces.size()) < together)
            paces.resize(std::size_t(together));
        paces[std::size_t(together - 1)].spentMs += double(gap);
    }
    m_lastTogether = together;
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
    return std::clamp(int((m_endedSeconds + running) * 100 / m_totalSeconds), 0, 100);
}

// The pace measured with that many jobs together, else guessed from the nearest number measured.
double BatchEstimate::measuredMsPerSecond(std::size_t kind, int together) const
{
    const std::vector<Pace>& paces = m_pace[kind];
    int nearest = 0;
    for (int measured = 1; measured <= int(paces.size()); ++measured) {
        if (paces[std::size_t(measured - 1)].seconds < kFewestMeasuredSeconds)
            continue;
        if (nearest == 0 || std::abs(measured - together) < std::abs(nearest - together))
            nearest = measured;
    }
    if (nearest == 0)
        return 0;
    const Pace& pace = paces[std::size_t(nearest - 1)];
    return pace.spentMs / pace.seconds * std::pow(double(together) / nearest, kTogetherExponent);
}

// A kind not yet measured takes the other's pace.
double BatchEstimate::msPerSecond(std::size_t kind, int together) const
{
    const double own = measuredMsPerSecond(kind, together);
    return own > 0 ? own : measuredMsPerSecond(1 - kind, together);
}

// Seconds until the last job ends, the waiting jobs taking the lanes in their order; NaN while a
// pace is unknown.
double BatchEstimate::playedOut() const
{
    struct Rest {
        double seconds;
        std::size_t kind;
    };
    std::vector<Rest> running;
    std::vector<Rest> waiting;
    for (const Place& place : m_jobs)
        if (!place.ended)
            (place.running ? running : waiting)
                .push_back({(1 - place.fraction) * place.job.seconds, slot(place.job.kind)});
    const std::size_t lanes = std::max(std::size_t(m_lanes), running.size());
    double ms = 0;
    std::size_t next = 0;
    for (;;) {
        while (running.size() < lanes && next < waiting.size())
            running.push_back(waiting[next++]);
        if (running.empty())
            return ms / 1000;
        const int together = int(running.size());
        std::size_t first = 0;
        double firstMs = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < running.size(); ++i) {
            const double pace = msPerSecond(running[i].kind, together);
            if (!(pace > 0))
                return std::numeric_limits<double>::quiet_NaN();
            if (running[i].seconds * pace < firstMs) {
                firstMs = running[i].seconds * pace;
                first = i;
            }
        }
        ms += firstMs;
        for (Rest& rest : running)
            rest.seconds = std::max(0.0, rest.seconds - firstMs / msPerSecond(rest.kind, together));
        running.erase(running.begin() + std::ptrdiff_t(first));
    }
}

std::optional<int> BatchEstimate::secondsLeft() const
{
    if (m_totalSeconds > 0 && m_endedSeconds >= m_totalSeconds)
        return 0;
    if (m_countedMs < kHiddenForMs)
        return std::nullopt;
    const double seconds = playedOut();
    if (!std::isfinite(seconds) || seconds > kLongestShownSeconds)
        return std::nullopt;
    return std::max(0, int(std::lround(seconds)));
}

} // namespace kdo
