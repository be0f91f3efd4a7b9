/*
 * Routes each decoded frame either straight to the ready list or through a PictureFilter built for
 * its stream, pairing every filtered picture with its timeline time taken from m_times. A change
 * of stream flushes and rebuilds the chain through start, and finish flushes the last one; receive
 * hands out the ready pictures in order.
 */
#include "engine/player/playerpicture.h"

namespace kdo {

void PlayerPicture::start(const AVFrame* first, const AVStream* stream)
{
    // The previous stream's filter is flushed first, so its pictures reach m_ready before the new
    // chain replaces it.
    finish();
    m_stream = stream;
    const av::PictureSource source = av::adoptFrame(av::describeStream(stream), first);
    av::PictureTarget target;
    // The preview scales to RGB itself; only HDR must come down to 8 bits first.
    target.format = source.hdr() ? AV_PIX_FMT_YUV420P : source.format;
    target.keepSampleAspect = true;
    const av::PicturePlan plan = av::planPicture(source, target);
    if (!plan.passThrough())
        m_filter = std::make_unique<av::PictureFilter>(source, plan, stream->time_base);
}

void PlayerPicture::send(const AVFrame* frame, const AVStream* stream, double time)
{
    if (stream != m_stream)
        start(frame, stream);
    // av_frame_clone makes a new reference to the frame's data, so the kept picture does not need
    // `frame` to stay valid.
    av::FramePtr copy(av::checkAlloc(av_frame_clone(frame), "av_frame_clone"));
    if (!m_filter) {
        m_ready.push_back({std::move(copy), time});
        return;
    }
    copy->pts = frame->best_effort_timestamp;
    // Every filter of the chain gives one picture for each frame, in order.
    m_times.push_back(time);
    m_filter->send(copy.get());
    drain();
}

void PlayerPicture::finish()
{
    if (m_filter) {
        m_filter->send(nullptr);
        drain();
    }
    m_filter.reset();
    m_times.clear();
    m_stream = nullptr;
}

void PlayerPicture::drain()
{
    for (;;) {
        av::FramePtr picture = av::makeFrame();
        if (m_filter->receive(picture.get()) != av::Step::Ok || m_times.empty())
            return;
        m_ready.push_back({std::move(picture), m_times.front()});
        m_times.pop_front();
    }
}

std::optional<PlayerPicture::Picture> PlayerPicture::receive()
{
    if (m_ready.empty())
        return std::nullopt;
    Picture picture = std::move(m_ready.front());
    m_ready.pop_front();
    return picture;
}

} // namespace kdo
