#pragma once

// The presenting thread of a playback: takes the decoded frames in order, waits for each one's
// time on the playback clock and offers it to the GUI. A frame whose successor is already due is
// skipped, so the picture catches up after a stall instead of running behind the sound. A playback
// that starts paused shows its first frame at once, so the user sees where it stands.

#include "engine/player/playersession.h"

#include <functional>
#include <memory>

namespace kdo {

class PlayerPresenter {
public:
    // `deliver` posts the session's offered frame to the GUI; called from the presenting thread.
    // `firstFrameAtOnce`: the first frame is offered without waiting for its time on the clock.
    // Constructed on any thread, run on the presenting thread.
    PlayerPresenter(std::shared_ptr<PlaybackSession> session, std::function<void()> deliver, bool firstFrameAtOnce);

    // Presents until the frames end or the session is cancelled. Presenting thread.
    void run();

private:
    std::shared_ptr<PlaybackSession> m_session;
    std::function<void()> m_deliver;
    bool m_firstFrameAtOnce;
};

} // namespace kdo
