/*
 * Pops frames in order and skips one when the clock has already reached the next frame's time. It
 * waits for each of the others on the clock and offers them to the session, posting a delivery
 * only when none is pending.
 */
#include "engine/player/playerpresenter.h"

namespace kdo {

PlayerPresenter::PlayerPresenter(std::shared_ptr<PlaybackSession> session, std::function<void()> deliver,
                                 bool firstFrameAtOnce)
    : m_session(std::move(session))
    , m_deliver(std::move(deliver))
    , m_firstFrameAtOnce(firstFrameAtOnce)
{
}

void PlayerPresenter::run()
{
    PlayerClock& clock = m_session->clock();
    FrameQueue& frames = m_session->frames();
    bool atOnce = m_firstFrameAtOnce;
    while (std::optional<FrameQueue::Frame> frame = frames.pop()) {
        const std::optional<double> next = frames.nextSeconds();
        // Example: a frame at 1.00 with the next at 1.04 and the clock at 1.05 is dropped; a
        // paused clock drops nothing.
        if (next && clock.running() && clock.now() >= *next) {
            m_session->countDropped();
            continue;
        }
        if (!atOnce && !clock.waitUntil(frame->seconds))
            return;
        atOnce = false;
        if (m_session->offerFrame(frame->image, frame->seconds))
            m_deliver();
    }
}

} // namespace kdo
