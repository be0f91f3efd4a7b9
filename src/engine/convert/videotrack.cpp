#include "engine/convert/videotrack.h"

#include <algorithm>
#include <cmath>

namespace kdo {

VideoTrack::VideoTrack(av::ClipReader& reader, av::Encoder& encoder, const av::PictureTarget& target)
    : m_reader(reader)
    , m_encoder(encoder)
    , m_target(target)
    , m_variable(av_cmp_q(encoder.context()->time_base, kVariableTimeBase) == 0)
    , m_rate(m_variable ? av_inv_q(kVariableTimeBase) : encoder.context()->framerate)
    , m_frameSlots(
          m_variable ? std::max<int64_t>(1, av_rescale_q(1, av_inv_q(encoder.context()->framerate), kVariableTimeBase))
                     : 1)
    , m_filtered(av::makeFrame())
    , m_current(av::makeFrame())
{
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
    const int64_t clipEnd = std::llround((clip.offset + clip.length) * av_q2d(m_rate));
    if (clip.toEnd || index < clipEnd) {
        feed(*f, index);
        const int64_t end = endSlot(*f, index);
        m_lastEnd = std::max(m_lastEnd, clip.toEnd ? end : std::min(end, clipEnd));
    }
}

int64_t VideoTrack::endSlot(const av::ClipReader::Frame& frame, int64_t index) const
{
    const int64_t own = av_rescale_q(frame.frame->pkt_duration, frame.stream->time_base, av_inv_q(m_rate));
    return index + (own > 0 ? own : m_frameSlots);
}

// A clip that ends before its span does is held on its last frame only when another clip follows,
// so that one starts at its own time; the output never runs on past the data read.
void VideoTrack::closeClip()
{
    if (m_clip < 0)
        return;
    flushFilter();
    const auto& clips = m_reader.clips();
    const auto& clip = clips[size_t(m_clip)];
    if (size_t(m_clip) + 1 < clips.size() && !clip.toEnd)
        fillTo(std::llround((clip.offset + clip.length) * av_q2d(m_rate)));
    m_clip = -1;
}

void VideoTrack::feed(const av::ClipReader::Frame& frame, int64_t index)
{
    // A frame for a slot before the last one fed is dropped: the chain takes rising timestamps.
    if (index < m_lastFed)
        return;
    m_lastFed = index;
    const AVFrame* f = frame.frame;
    if (!m_configured || f->width != m_input.width || f->height != m_input.height || f->format != m_input.format) {
        flushFilter();
        configure(frame);
    }
    if (!m_filter) {
        place(f, index);
        return;
    }
    // The chain keeps each picture's slot as its timestamp, in the output's frame time base.
    av::FramePtr input(av::checkAlloc(av_frame_clone(f), "video frame"));
    input->pts = index;
    m_filter->send(input.get());
    drainFilter();
}

void VideoTrack::configure(const av::ClipReader::Frame& frame)
{
    m_input = av::adoptFrame(av::describeStream(frame.stream), frame.frame);
    const av::PicturePlan plan = av::planPicture(m_input, m_target);
    if (m_clip <= 0 && m_firstFilters.empty())
        m_firstFilters = plan.filters;
    m_filter.reset();
    if (!plan.passThrough())
        m_filter = std::make_unique<av::PictureFilter>(m_input, plan, av_inv_q(m_rate));
    m_configured = true;
}

// Lets the chain give up the pictures it holds (a deinterlacer looks one frame ahead).
void VideoTrack::flushFilter()
{
    if (m_filter) {
        m_filter->send(nullptr);
        drainFilter();
    }
    m_filter.reset();
    m_configured = false;
}

void VideoTrack::drainFilter()
{
    while (m_filter->receive(m_filtered.get()) == av::Step::Ok) {
        place(m_filtered.get(), m_filtered->pts);
        av_frame_unref(m_filtered.get());
    }
}

// A picture is encoded once the next one's slot is known, so that of several frames falling in one
// slot (the source runs faster than the output, or at irregular times) the latest is shown and a
// change of picture is never put off by a slot. A frame for a slot already encoded is dropped.
void VideoTrack::place(const AVFrame* picture, int64_t index)
{
    if (index < m_next)
        return;
    fillTo(index);
    av_frame_unref(m_current.get());
    av::check(av_frame_ref(m_current.get(), picture), "video frame");
    m_haveFrame = true;
    m_unsent = true;
}

// Slots up to `index` show the picture held: repeated slot by slot, or, timed one by one, shown
// once for as long.
void VideoTrack::fillTo(int64_t index)
{
    if (m_variable) {
        if (m_unsent && m_next < index)
            emitFrame(index - m_next);
        return;
    }
    while (m_haveFrame && m_next < index)
        emitFrame(1);
}

void VideoTrack::emitFrame(int64_t duration)
{
    m_current->pts = m_next;
    m_current->pkt_duration = duration;
    m_next += duration;
    m_current->pict_type = AV_PICTURE_TYPE_NONE;
    m_encoder.send(m_current.get());
    m_unsent = false;
}

void VideoTrack::finish()
{
    // A stopped job keeps the pictures the chain still held.
    flushFilter();
    if (m_unsent)
        emitFrame(m_variable ? std::max<int64_t>(1, m_lastEnd - m_next) : 1);
    m_encoder.send(nullptr);
    m_done = true;
}

} // namespace kdo
