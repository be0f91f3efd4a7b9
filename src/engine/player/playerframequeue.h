#pragma once

// Scaled frames of one playback between the video decoding thread and the presenting thread: a
// few frames of lead, so a decoding hiccup (a busy machine, a key frame) does not make a frame late.

#include <QImage>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>

namespace kdo {

class FrameQueue {
public:
    struct Frame {
        QImage image;
        double seconds = 0; // on the timeline
    };

    // Any thread.
    explicit FrameQueue(size_t capacity);

    // Appends a frame, waiting while the queue is full; false when cancelled first. Decoding thread.
    bool push(Frame frame);
    // No more frames will come. Decoding thread.
    void finish();
    // Wakes both sides for good. Any thread.
    void cancel();

    // The next frame, waiting for it; nothing once finished and empty, or cancelled. Presenting thread.
    std::optional<Frame> pop();
    // Frames waiting. Any thread.
    size_t size() const;
    // The time of the frame that pop() returns next, if one waits. Any thread.
    std::optional<double> nextSeconds() const;

private:
    const size_t m_capacity;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Frame> m_frames;
    bool m_finished = false;
    bool m_cancelled = false;
};

} // namespace kdo
