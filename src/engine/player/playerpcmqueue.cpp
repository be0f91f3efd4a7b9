/*
 * A byte FIFO for decoded audio: push blocks until the data fits, take copies out whatever is
 * there and frees room, and drained tells the reader that the stream is over.
 */
#include "engine/player/playerpcmqueue.h"

#include <algorithm>

namespace kdo {

PcmQueue::PcmQueue(size_t capacityBytes)
    : m_capacity(capacityBytes)
{
}

bool PcmQueue::push(const uint8_t* data, size_t size)
{
    std::unique_lock lock(m_mutex);
    // An empty queue accepts any size, so a chunk larger than the capacity cannot wait forever;
    // with capacity 4096 and 3000 bytes queued, a 2000-byte push waits.
    m_space.wait(lock, [&] { return m_cancelled || m_bytes.empty() || m_bytes.size() + size <= m_capacity; });
    if (m_cancelled)
        return false;
    m_bytes.insert(m_bytes.end(), data, data + size);
    return true;
}

void PcmQueue::finish()
{
    std::lock_guard lock(m_mutex);
    m_finished = true;
}

void PcmQueue::cancel()
{
    std::lock_guard lock(m_mutex);
    m_cancelled = true;
    m_space.notify_all();
}

size_t PcmQueue::take(uint8_t* out, size_t size)
{
    std::lock_guard lock(m_mutex);
    const size_t n = std::min(size, m_bytes.size());
    std::copy_n(m_bytes.begin(), n, out);
    m_bytes.erase(m_bytes.begin(), m_bytes.begin() + std::ptrdiff_t(n));
    if (n > 0)
        m_space.notify_all();
    return n;
}

bool PcmQueue::drained() const
{
    std::lock_guard lock(m_mutex);
    return m_finished && m_bytes.empty();
}

} // namespace kdo
