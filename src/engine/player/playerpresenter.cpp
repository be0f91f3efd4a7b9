#include "engine/player/playerpresenter.h"

namespace kdo {

PlayerPresenter::PlayerPresenter(std::shared_ptr<PlaybackSession> session, std::function<void()> deliver)
    : m_session(std::move(session))
    , m_deliver(std::move(deliver))
{
}

void PlayerPresenter::run()
{
    PlayerClock& clock = m_session->clock();
    FrameQueue& frames = m_session->frames();
    while (std::optional<FrameQueue::Frame> frame = frames.pop()) {
        const std::optional<double> next = frames.nextSeconds();
        if (next && clock.running() && clock.now() >= *next) {
            m_session->countDropped();
            continue;
        }
        if (!clock.waitUntil(frame->seconds))
            return;
        if (m_session->offerFrame(frame->image, frame->seconds))
            m_deliver();
    }
}

} // namespace kdo
