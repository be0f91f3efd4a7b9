#pragma once

// A swresample converter to one fixed output format, made again whenever the input's format, rate
// or channel layout changes (a new clip, a stream that switches mid-way). An input layout that
// names no channels is taken as the default layout of its channel count.

#include "engine/av/av.h"

#include <cstdint>
#include <vector>

namespace kdo::av {

class Resampler {
public:
    // Converts to `layout`, `format` and `rate`. Owner thread, like every member.
    Resampler(const AVChannelLayout& layout, AVSampleFormat format, int rate);

    // Whether a converter exists and was made for frames like `frame`.
    bool fits(const AVFrame* frame) const;
    // Makes a fresh converter for frames like `frame`; throws EngineError.
    void remake(const AVFrame* frame);
    // Forgets the converter and what it held back.
    void reset() { m_swr.reset(); }
    // Converts the whole of `frame` into `out`, resized to hold it, for an interleaved output
    // format; makes the converter first when it does not fit the frame. Returns the sample frames
    // written; throws EngineError.
    int convert(const AVFrame* frame, std::vector<uint8_t>& out);

    SwrContext* get() const { return m_swr.get(); }

private:
    ChannelLayout m_outLayout;
    AVSampleFormat m_outFormat;
    int m_outRate;
    SwrPtr m_swr;
    ChannelLayout m_inLayout;
    int m_inFormat = -1;
    int m_inRate = 0;
};

} // namespace kdo::av
