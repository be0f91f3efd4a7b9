#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace kdo {

// The whole batch's place and time left, measured as the batch runs: the seconds of source each
// job converts per second of wall time, timed separately for audio-only and video jobs (audio
// converts many times faster per second of source) and for each number of jobs running together (a
// job beside another goes slower than alone). The time left plays the rest of the batch out on its
// lanes: the running jobs' rest, then each waiting job on the first lane that frees, at the pace of
// as many jobs as run together then. Gaps between two updates longer than a running batch ever
// leaves (the machine was suspended, a modal box waited for the user) are not counted. Pure logic;
// one thread.
class BatchEstimate {
public:
    // Milliseconds of a steady clock.
    using Clock = std::function<qint64()>;
    enum class Kind { Video, Audio };
    struct Job {
        double seconds = 0; // the span to convert
        Kind kind = Kind::Video;
    };

    // The estimate stays hidden until this much converting time was measured.
    static constexpr qint64 kHiddenForMs = 5000;
    // A longer gap between two updates is not converting time.
    static constexpr qint64 kLongestGapMs = 15000;
    // Estimates beyond this are not meaningful and stay hidden.
    static constexpr int kLongestShownSeconds = 100 * 3600;

    explicit BatchEstimate(Clock clock);

    // A batch of `jobs` that converts up to `lanes` of them at once.
    void start(std::vector<Job> jobs, int lanes = 1);
    // Job `index` (0-based) is now converting.
    void startJob(int index);
    // How far running job `index` is, 0..1; smaller values than before are ignored.
    void setJobProgress(int index, double fraction);
    // Running job `index` ended, converted or not: its span is no longer left to do.
    void endJob(int index);

    // The files that ended, and one; at most the count.
    int jobNumber() const { return std::min(m_endedJobs + 1, std::max(jobCount(), 1)); }
    // The files that ended and those converting now; jobNumber() or more, at most the count.
    int lastJobNumber() const;
    int jobCount() const { return int(m_jobs.size()); }
    // How much of the batch's source seconds is done, 0..100.
    int percent() const;
    // Seconds left, rounded; empty while the estimate is not yet meaningful.
    std::optional<int> secondsLeft() const;

private:
    // A job of the batch and how far it is.
    struct Place {
        Job job;
        bool running = false;
        bool ended = false;
        double fraction = 0;
    };
    // Wall time and source converted by single jobs of one kind while a number of jobs ran.
    struct Pace {
        double spentMs = 0;
        double seconds = 0;
    };
    void tick();
    Place* runningPlace(int index);
    int runningJobs() const;
    // Wall milliseconds a job of `kind` takes per source second while `together` jobs run; 0 when
    // nothing was measured yet.
    double msPerSecond(std::size_t kind, int together) const;
    double measuredMsPerSecond(std::size_t kind, int together) const;
    double playedOut() const;

    Clock m_clock;
    std::vector<Place> m_jobs;
    int m_lanes = 1;
    int m_endedJobs = 0;
    qint64 m_lastTick = 0;
    int m_lastTogether = 0; // jobs running during the last counted gap
    double m_totalSeconds = 0;
    double m_endedSeconds = 0;               // spans of ended jobs
    std::array<std::vector<Pace>, 2> m_pace; // per kind, per jobs running together - 1
    qint64 m_countedMs = 0;
};

} // namespace kdo
