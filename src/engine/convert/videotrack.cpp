#include "engine/convert/videotrack.h"

#include <cmath>

namespace kdo {

VideoTrack::VideoTrack(av::ClipReader& reader, av::Encoder& encoder, bool bottomUp)
    : m_reader(reader)
    , m_encoder(encoder)
    , m_bottomUp(bottomUp)
    , m_rate(encoder.context()->framerate)
    , m_scaled(av::makeFrame())
    , m_converted(av::makeFrame())
{
    const AVCodecContext* c = encoder.context();
    m_converted->format = c->pix_fmt;
    m_converted->width = c->width;
    m_converted->height = c->height;
    av::check(av_frame_get_buffer(m_converted.get(), 0), "video frame");
}

double VideoTrack::position() const
{
    return double(m_next) / av_q2d(m_rate);
}

void VideoTrack::step()
{
    const auto f = m_reader.next();
    if (!f) {
        closeClip();
        m_done = true;
        return;
    }
    if (f->clip != m_clip) {
        closeClip();
        m_clip = f->clip;
    }
    const auto& clip = m_reader.clips()[size_t(f->clip)];
    const int64_t index = std::llround((clip.offset + f->time) * av_q2d(m_rate));
    // A begin between two frames shifts every frame by a fraction of a slot; the clip still ends
    // at its own slot. A clip to the source's end ends with its data.
    if (clip.toEnd || index < std::llround((clip.offset + clip.length) * av_q2d(m_rate)))
        place(f->frame, index);
}

// A clip that ends before its span does is held on its last frame only when another clip follows,
// so that one starts at its own time; the output never runs on past the data read.
void VideoTrack::closeClip()
{
    if (m_clip < 0)
        return;
    const auto& clips = m_reader.clips();
    const auto& clip = clips[size_t(m_clip)];
    if (size_t(m_clip) + 1 < clips.size() && !clip.toEnd)
        fillTo(std::llround((clip.offset + clip.length) * av_q2d(m_rate)));
    m_clip = -1;
}

// A picture is encoded once the next one's slot is known, so that of several frames falling in one
// slot (the source runs faster than the output, or at irregular times) the latest is shown and a
// change of picture is never put off by a slot. A frame for a slot already encoded is dropped.
void VideoTrack::place(const AVFrame* source, int64_t index)
{
    if (index < m_next)
        return;
    fillTo(index);
    convert(source);
    m_haveFrame = true;
    m_unsent = true;
}

void VideoTrack::fillTo(int64_t index)
{
    while (m_haveFrame && m_next < index)
        emitFrame();
}

void VideoTrack::convert(const AVFrame* source)
{
    const AVCodecContext* c = m_encoder.context();
    av_frame_unref(m_scaled.get());
    if (!m_bottomUp && source->width == c->width && source->height == c->height && source->format == c->pix_fmt) {
        av::check(av_frame_ref(m_scaled.get(), source), "video frame");
        return;
    }
    m_sws.reset(sws_getCachedContext(m_sws.release(), source->width, source->height, AVPixelFormat(source->format),
                                     c->width, c->height, c->pix_fmt, SWS_BICUBIC, nullptr, nullptr, nullptr));
    if (!m_sws)
        throw EngineError("cannot convert the source's frames to the output's format");
    av::check(av_frame_make_writable(m_converted.get()), "video frame");
    uint8_t* dst[4] = {m_converted->data[0], m_converted->data[1], m_converted->data[2], m_converted->data[3]};
    int stride[4] = {m_converted->linesize[0], m_converted->linesize[1], m_converted->linesize[2],
                     m_converted->linesize[3]};
    if (m_bottomUp) {
        dst[0] += ptrdiff_t(stride[0]) * (c->height - 1);
        stride[0] = -stride[0];
    }
    sws_scale(m_sws.get(), source->data, source->linesize, 0, source->height, dst, stride);
    av::check(av_frame_ref(m_scaled.get(), m_converted.get()), "video frame");
}

void VideoTrack::emitFrame()
{
    m_scaled->pts = m_next++;
    m_scaled->pict_type = AV_PICTURE_TYPE_NONE;
    m_encoder.send(m_scaled.get());
    m_unsent = false;
}

void VideoTrack::finish()
{
    if (m_unsent)
        emitFrame();
    m_encoder.send(nullptr);
    m_done = true;
}

} // namespace kdo
