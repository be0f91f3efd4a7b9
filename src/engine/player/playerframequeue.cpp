/*
 * A bounded blocking frame queue: push waits for room, pop waits for a frame, and one condition
 * variable wakes both sides after every change. finish lets pop empty the queue before it reports
 * the end, while cancel ends both sides at once.
 */
#include "engine/player/playerframequeue.h"

namespace kdo {

FrameQueue::FrameQueue(size_t capacity)
    : m_capacity(capacity)
{
}

bool FrameQueue::push(Frame frame)
{
    std::unique_lock lock(m_mutex);
    // Cancellation wins over a free slot, so a cancelled writer never appends.
    m_changed.wait(lock, [&] { return m_cancelled || m_frames.size() < m_capacity; });
    if (m_cancelled)
        return false;
    m_frames.push_back(std::move(frame));
    m_changed.notify_all();
    return true;
}

void FrameQueue::finish()
{
    std::lock_guard lock(m_mutex);
    m_finished = true;
    m_changed.notify_all();
}

void FrameQueue::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_changed.notify_all();
}

std::optional<FrameQueue::Frame> FrameQueue::pop()
{
    std::unique_lock lock(m_mutex);
    // After finish, the frames still queued are returned first and the end comes only once the
    // queue is empty; cancel discards what remains.
    m_changed.wait(lock, [&] { return m_cancelled || m_finished || !m_frames.empty(); });
    if (m_cancelled || m_frames.empty())
        return std::nullopt;
    Frame frame = std::move(m_frames.front());
    m_frames.pop_front();
    m_changed.notify_all();
    return frame;
}

size_t FrameQueue::size() const
{
    std::lock_guard lock(m_mutex);
    return m_frames.size();
}

std::optional<double> FrameQueue::nextSeconds() const
{
    std::lock_guard lock(m_mutex);
    if (m_frames.empty())
        return std::nullopt;
    return m_frames.front().seconds;
}

} // namespace kdo
