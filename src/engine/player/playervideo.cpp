#include "engine/player/playervideo.h"

#include "engine/av/avclipreader.h"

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
        const double frameSeconds = rate > 0 ? 1.0 / rate : 0.04;
        while (auto f = reader.next()) {
            if (m_session->cancelled())
                break;
            const av::ClipReader::Clip& clip = reader.clips()[size_t(f->clip)];
            const double t = clip.offset + std::max(0.0, f->time);
            end = std::min(t + frameSeconds, clip.offset + clip.length);
            // A frame whose successor is already due is not worth scaling.
            if (released && m_session->clock().now() > t + frameSeconds) {
                m_session->countDropped();
                continue;
            }
            if (!m_session->frames().push({scale(f->frame), t}))
                break;
            if (m_session->frames().size() >= kPrimeFrames)
                releaseClock();
        }
        m_session->frames().finish();
        m_session->videoEnded(end);
    } catch (const std::exception& e) {
        if (!m_session->cancelled())
            m_session->fail(QString::fromUtf8(e.what()));
    }
    releaseClock();
}

QSize PlayerVideo::pictureSizeFor(const AVFrame* frame) const
{
    const AVRational sar = frame->sample_aspect_ratio;
    const double width = sar.num > 0 && sar.den > 0 ? frame->width * av_q2d(sar) : frame->width;
    const double height = frame->height;
    const QSize box = m_session->pictureSize();
    if (box.width() < 2 || box.height() < 2)
        return {std::max(1, int(std::lround(width))), frame->height};
    if (!m_session->keepsAspect())
        return box;
    const double factor = std::min(box.width() / width, box.height() / height);
    return {std::clamp(int(std::lround(width * factor)), 1, box.width()),
            std::clamp(int(std::lround(height * factor)), 1, box.height())};
}

QImage PlayerVideo::scale(const AVFrame* frame)
{
    const QSize size = pictureSizeFor(frame);
    m_sws.reset(av::checkAlloc(sws_getCachedContext(m_sws.release(), frame->width, frame->height,
                                                    AVPixelFormat(frame->format), size.width(), size.height(),
                                                    AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr),
                               "sws_getCachedContext"));
    // A fresh image per frame: the GUI may still hold the previous one.
    QImage image(size, QImage::Format_RGB32);
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    av::check(sws_scale(m_sws.get(), frame->data, frame->linesize, 0, frame->height, planes, strides), "scale");
    return image;
}

} // namespace kdo
