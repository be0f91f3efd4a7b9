/*
 * Converts decoded audio frames to one fixed output through a swresample context that convert
 * makes on the first frame and makes again whenever fits finds that a frame's format, rate or
 * layout differs from the frame the context was made for.
 */
#include "engine/av/avresampler.h"

#include <algorithm>

namespace kdo::av {

Resampler::Resampler(const AVChannelLayout& layout, AVSampleFormat format, int rate)
    : m_outFormat(format)
    , m_outRate(rate)
{
    m_outLayout.assign(layout);
}

bool Resampler::fits(const AVFrame* frame) const
{
    // A null context, before the first frame or after reset, never fits, so convert builds one
    // before it converts anything.
    if (!m_swr || frame->format != m_inFormat || frame->sample_rate != m_inRate)
        return false;
    ChannelLayout layout;
    // The frame's layout goes through assignKnown, as m_inLayout does in remake, so both sides are
    // compared in the same form.
    layout.assignKnown(frame->ch_layout);
    return av_channel_layout_compare(&layout.get(), &m_inLayout.get()) == 0;
}

void Resampler::remake(const AVFrame* frame)
{
    m_swr.reset();
    m_inLayout.assignKnown(frame->ch_layout);
    SwrContext* swr = nullptr;
    // FFmpeg 5.1 declares the layouts non-const but only reads them.
    const int made = swr_alloc_set_opts2(&swr, const_cast<AVChannelLayout*>(&m_outLayout.get()), m_outFormat, m_outRate,
                                         const_cast<AVChannelLayout*>(&m_inLayout.get()), AVSampleFormat(frame->format),
                                         frame->sample_rate, 0, nullptr);
    // The context is stored before the checks, so it is freed even when they throw.
    m_swr.reset(swr);
    check(made, "resampler options");
    check(swr_init(swr), "resampler");
    m_inFormat = frame->format;
    m_inRate = frame->sample_rate;
}

int Resampler::convert(const AVFrame* frame, std::vector<uint8_t>& out)
{
    if (!fits(frame))
        remake(frame);
    // The result is an upper bound for this frame plus what the converter still holds back; from
    // 44100 Hz to 48000 Hz, a frame of 1024 samples needs about 1115 plus that delay.
    const int capacity = check(swr_get_out_samples(m_swr.get(), frame->nb_samples), "Converting audio");
    // Bytes of one interleaved sample frame: s16 stereo gives 2 × 2 = 4, and at least one frame of
    // room is kept.
    const int frameBytes = av_get_bytes_per_sample(m_outFormat) * m_outLayout.get().nb_channels;
    out.resize(std::size_t(std::max(capacity, 1)) * std::size_t(frameBytes));
    uint8_t* planes[1] = {out.data()};
    return check(swr_convert(m_swr.get(), planes, capacity, const_cast<const uint8_t**>(frame->extended_data),
                             frame->nb_samples),
                 "Converting audio");
}

} // namespace kdo::av
