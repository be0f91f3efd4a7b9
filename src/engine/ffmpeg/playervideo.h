#pragma once

// The video thread of a playback: decodes the clip list, scales each frame into the preview's
// picture box, waits for its time on the playback clock and hands it to the GUI. Frames that are
// already late are not scaled or shown, so a slow machine keeps pace by dropping frames.

#include "engine/ffmpeg/av.h"
#include "engine/ffmpeg/jobrequest.h"
#include "engine/ffmpeg/playersession.h"

#include <QImage>

#include <functional>
#include <memory>
#include <vector>

namespace kdo {

class PlayerVideo {
public:
    // `deliver` posts the session's offered frame to the GUI; called from the video thread.
    // Constructed on any thread, run on the video thread.
    PlayerVideo(std::shared_ptr<PlaybackSession> session, std::vector<ClipSpan> clips, std::function<void()> deliver);

    // Plays to the end of the clips or until the session is cancelled; a failure is recorded in the
    // session, never thrown. Video thread.
    void run();

private:
    QImage scale(const AVFrame* frame);
    QSize pictureSizeFor(const AVFrame* frame) const;

    std::shared_ptr<PlaybackSession> m_session;
    std::vector<ClipSpan> m_clips;
    std::function<void()> m_deliver;
    av::SwsPtr m_sws;
};

} // namespace kdo
