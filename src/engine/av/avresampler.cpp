#include "engine/av/avresampler.h"

namespace kdo::av {

Resampler::Resampler(const AVChannelLayout& layout, AVSampleFormat format, int rate)
    : m_outFormat(format)
    , m_outRate(rate)
{
    m_outLayout.assign(layout);
}

bool Resampler::fits(const AVFrame* frame) const
{
    return m_swr && frame->format == m_inFormat && frame->sample_rate == m_inRate
        && av_channel_layout_compare(&frame->ch_layout, &m_inLayout.get()) == 0;
}

void Resampler::remake(const AVFrame* frame)
{
    m_swr.reset();
    SwrContext* swr = nullptr;
    // FFmpeg 5.1 declares the layouts non-const but only reads them.
    const int made = swr_alloc_set_opts2(&swr, const_cast<AVChannelLayout*>(&m_outLayout.get()), m_outFormat,
                                         m_outRate, const_cast<AVChannelLayout*>(&frame->ch_layout),
                                         AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    m_swr.reset(swr);
    check(made, "resampler options");
    check(swr_init(swr), "resampler");
    m_inLayout.assign(frame->ch_layout);
    m_inFormat = frame->format;
    m_inRate = frame->sample_rate;
}

} // namespace kdo::av
