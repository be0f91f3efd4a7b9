#include "engine/player/playerclock.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// A gap to the audio larger than this is closed at once; smaller ones are closed a tenth per
// report, which smooths the device's coarse position steps. A clock ahead of the audio stands
// still rather than going back, so reported positions never decrease.
constexpr double kSnapSeconds = 0.030;
constexpr double kSteerShare = 0.1;
// Waiters look again this often, so a pause or stop is noticed even without a wake-up.
constexpr std::chrono::milliseconds kWaitSlice{20};

} // namespace

PlayerClock::PlayerClock(int holds)
    : m_holds(holds)
{
    m_anchor = Clock::now();
}

double PlayerClock::nowLocked(Clock::time_point at) const
{
    if (m_holds > 0 || m_paused)
        return m_base;
    // An anchor in the future holds the clock still until then.
    return m_base + std::max(0.0, std::chrono::duration<double>(at - m_anchor).count());
}

void PlayerClock::anchorLocked(double seconds, Clock::time_point at)
{
    m_base = seconds;
    m_anchor = at;
}

void PlayerClock::release()
{
    std::lock_guard lock(m_mutex);
    if (m_holds > 0 && --m_holds == 0)
        m_anchor = Clock::now();
    m_changed.notify_all();
}

void PlayerClock::pause()
{
    std::lock_guard lock(m_mutex);
    if (m_paused)
        return;
    anchorLocked(nowLocked(Clock::now()), Clock::now());
    m_paused = true;
    m_changed.notify_all();
}

void PlayerClock::resume()
{
    std::lock_guard lock(m_mutex);
    if (!m_paused)
        return;
    m_paused = false;
    m_anchor = Clock::now();
    // The device's last report is stale after a pause; the next one re-anchors.
    m_heardAt = m_anchor;
    m_changed.notify_all();
}

void PlayerClock::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
}

bool PlayerClock::running() const
{
    std::lock_guard lock(m_mutex);
    return m_holds == 0 && !m_paused;
}

double PlayerClock::now() const
{
    std::lock_guard lock(m_mutex);
    return nowLocked(Clock::now());
}

bool PlayerClock::waitUntil(double seconds)
{
    std::unique_lock lock(m_mutex);
    while (!m_cancelled) {
        const auto at = Clock::now();
        const double remaining = seconds - nowLocked(at);
        if (remaining <= 0 && m_holds == 0 && !m_paused)
            return true;
        auto slice = kWaitSlice;
        if (m_holds == 0 && !m_paused)
            slice = std::min(slice,
                             std::chrono::ceil<std::chrono::milliseconds>(std::chrono::duration<double>(remaining)));
        m_changed.wait_for(lock, slice);
    }
    return false;
}

void PlayerClock::follow(double heardSeconds)
{
    std::lock_guard lock(m_mutex);
    const auto at = Clock::now();
    m_following = true;
    m_heard = heardSeconds;
    m_heardAt = at;
    if (m_holds > 0 || m_paused)
        return;
    const double current = nowLocked(at);
    const double gap = heardSeconds - current;
    const double step = std::abs(gap) > kSnapSeconds ? gap : gap * kSteerShare;
    if (step >= 0) {
        anchorLocked(current + step, at);
        return;
    }
    // Never backwards: the clock waits for the sound to catch up instead.
    m_base = current;
    m_anchor = at + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(-step));
}

std::optional<double> PlayerClock::heard() const
{
    std::lock_guard lock(m_mutex);
    if (!m_following)
        return std::nullopt;
    if (m_holds > 0 || m_paused)
        return m_heard;
    return m_heard + std::chrono::duration<double>(Clock::now() - m_heardAt).count();
}

void PlayerClock::stopFollowing()
{
    std::lock_guard lock(m_mutex);
    m_following = false;
}

} // namespace kdo
