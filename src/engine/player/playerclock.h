#pragma once

// The timeline of one playback, in seconds from the start of the played span. It stands still
// until every worker that feeds the playback is ready (so the first frame is not late), and while
// paused. When audio is heard, the clock is steered toward the audio device's position, so video
// follows what the user hears; otherwise it runs on the system's steady clock. It never goes back.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>

namespace kdo {

class PlayerClock {
public:
    // The clock starts once release() was called `holds` times. Any thread.
    explicit PlayerClock(int holds);

    // One worker is ready. Any thread.
    void release();
    // Any thread.
    void pause();
    void resume();
    // Wakes every waiter, for good: waits return false from now on. Any thread.
    void cancel();

    // Whether the timeline moves (released, not paused). Any thread.
    bool running() const;
    // The current position on the timeline. Any thread.
    double now() const;
    // Blocks until the timeline reaches `seconds`; false when cancelled first. Worker threads.
    bool waitUntil(double seconds);

    // The audio device is at `heardSeconds` on the timeline right now: the clock moves toward it,
    // or stands still while it is ahead. Any thread.
    void follow(double heardSeconds);
    // The audio device's position extrapolated to now, when audio is being followed. Any thread.
    std::optional<double> heard() const;
    // Audio has ended: the clock runs on by itself from here. Any thread.
    void stopFollowing();

private:
    using Clock = std::chrono::steady_clock;

    double nowLocked(Clock::time_point at) const;
    void anchorLocked(double seconds, Clock::time_point at);

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_holds;
    bool m_paused = false;
    bool m_cancelled = false;
    double m_base = 0;
    Clock::time_point m_anchor{};
    bool m_following = false;
    double m_heard = 0;
    Clock::time_point m_heardAt{};
};

} // namespace kdo
