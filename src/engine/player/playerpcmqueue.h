#pragma once

// The decoded audio of one playback on its way from the decoding thread to the audio device: a
// bounded byte queue whose writer waits while it is full and whose reader never waits.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>

namespace kdo {

class PcmQueue {
public:
    // Holds at most `capacityBytes` (at least one push is always accepted into an empty queue).
    // Any thread.
    explicit PcmQueue(size_t capacityBytes);

    // Appends `size` bytes, waiting while the queue is full; false when cancelled first. The
    // decoding thread.
    bool push(const uint8_t* data, size_t size);
    // No more data will come. The decoding thread.
    void finish();
    // Wakes a waiting writer for good. Any thread.
    void cancel();

    // Moves up to `size` bytes into `out` without waiting; the number moved. The reading thread.
    size_t take(uint8_t* out, size_t size);
    // finish() was called and everything was taken. Any thread.
    bool drained() const;

private:
    const size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_space;
    std::deque<uint8_t> m_bytes;
    bool m_finished = false;
    bool m_cancelled = false;
};

} // namespace kdo
