/*
 * Reads the video frames of the clip list and places each on the timeline at its clip's offset.
 * Each frame goes through PlayerPicture, is scaled and is pushed into the session's frame queue.
 * The clock hold is released once kPrimeFrames frames wait or the run ends by any path, so
 * playback never stalls on this worker. Late pictures are dropped before scaling.
 */
#include "engine/player/playervideo.h"

#include "engine/av/avclipreader.h"
#include "engine/player/playerpicture.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// The clock starts once this many frames wait, or the clips have ended.
constexpr size_t kPrimeFrames = 3;

} // namespace

PlayerVideo::PlayerVideo(std::shared_ptr<PlaybackSession> session, std::vector<ClipSpan> clips)
    : m_session(std::move(session))
    , m_clips(std::move(clips))
{
}

void PlayerVideo::run()
{
    bool released = false;
    const auto releaseClock = [&] {
        if (!std::exchange(released, true))
            m_session->clock().release();
    };
    try {
        av::ClipReader reader(m_clips, AVMEDIA_TYPE_VIDEO, m_session->cancelFlag());
        double end = 0;
        const double rate = reader.present() ? av_q2d(reader.format().frameRate) : 0;
        // Without a known frame rate, each frame is taken to last 0.04 s.
        const double frameSeconds = rate > 0 ? 1.0 / rate : 0.04;
        PlayerPicture pictures;
        // Queues the pictures that are ready; false once the queue takes no more.
        const auto queueReady = [&] {
            while (std::optional<PlayerPicture::Picture> picture = pictures.receive()) {
                // A picture whose successor is already due is not worth scaling.
                if (released && m_session->clock().now() > picture->time + frameSeconds) {
                    m_session->countDropped();
                    continue;
                }
                if (!m_session->frames().push({scale(picture->frame.get()), picture->time}))
                    return false;
                if (m_session->frames().size() >= kPrimeFrames)
                    releaseClock();
            }
            return true;
        };
        bool open = true;
        while (auto f = reader.next()) {
            if (m_session->cancelled())
                break;
            const av::ClipReader::Clip& clip = reader.clips()[size_t(f->clip)];
            // Times before the clip's start are clamped, so such frames show at the clip's offset.
            const double t = clip.offset + std::max(0.0, f->time);
            // At 25 fps, a frame at 1.98 in a clip at offset 0 with length 2.0 gives end min(2.02,
            // 2.0) = 2.0.
            end = std::min(t + frameSeconds, clip.offset + clip.length);
            pictures.send(f->frame, f->stream, t);
            open = queueReady();
            if (!open)
                break;
        }
        if (open && !m_session->cancelled()) {
            pictures.finish();
            queueReady();
        }
        m_session->frames().finish();
        m_session->videoEnded(end);
    } catch (const std::exception& e) {
        if (!m_session->cancelled())
            m_session->fail(QString::fromUtf8(e.what()));
    }
    releaseClock();
}

QImage PlayerVideo::scale(const AVFrame* frame)
{
    return m_scaler.scale(frame, m_session->pictureSize(), m_session->keepsAspect());
}

} // namespace kdo
