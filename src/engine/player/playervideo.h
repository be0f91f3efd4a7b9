#pragma once

// The video decoding thread of a playback: decodes the clip list, turns each frame upright,
// deinterlaced and into SDR where the source needs it, scales it into the preview's picture box in
// its colours and queues it with its time for the presenting thread. Frames that are already late
// are not scaled, so a slow machine keeps pace by dropping frames.

#include "engine/av/av.h"
#include "engine/av/clipspan.h"
#include "engine/player/picturescaler.h"
#include "engine/player/playersession.h"

#include <QImage>

#include <memory>
#include <vector>

namespace kdo {

class PlayerVideo {
public:
    // Constructed on any thread, run on the video decoding thread.
    PlayerVideo(std::shared_ptr<PlaybackSession> session, std::vector<ClipSpan> clips);

    // Plays to the end of the clips or until the session is cancelled; a failure is recorded in the
    // session, never thrown. Video thread.
    void run();

private:
    QImage scale(const AVFrame* frame);

    std::shared_ptr<PlaybackSession> m_session;
    std::vector<ClipSpan> m_clips;
    PictureScaler m_scaler;
};

} // namespace kdo
