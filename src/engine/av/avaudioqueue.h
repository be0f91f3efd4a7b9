#pragma once

// Decoded audio of any format in, frames of exactly the sink's size out: swresample converts rate,
// layout and sample format, an AVAudioFifo cuts the frames, silence pads where the sink needs it.
// An encoder's priming that decoders of the output will play as sound takes the place of the
// first samples, which are left out: the sound after it is heard at its own time, with the
// picture, and the output lasts what it was given rather than that much longer. Where decoders give
// out nothing for the start of the sound, silence before it takes that loss, at times before 0.

#include "engine/av/avaudiosink.h"
#include "engine/av/avresampler.h"

#include <cstdint>

namespace kdo::av {

class AudioQueue {
public:
    // Owner thread, like every member.
    explicit AudioQueue(AudioSink& sink);
    ~AudioQueue();
    AudioQueue(const AudioQueue&) = delete;
    AudioQueue& operator=(const AudioQueue&) = delete;

    // Converts `count` samples of `frame`, starting at sample `offset`, and encodes every whole
    // frame now available.
    void push(const AVFrame* frame, int offset, int count);
    // Ends a segment (a clip): drains the resampler, then pads with silence until `totalSamples`
    // output samples exist, so the next segment starts at its own time.
    void endSegment(int64_t totalSamples);
    // Encodes the remainder as a last frame (padded with silence when the sink needs whole frames)
    // and drains the sink.
    void finish();
    // Output samples produced so far, encoded or queued.
    int64_t samplesOut() const;

private:
    void configureResampler(const AVFrame* frame);
    void drainResampler();
    void writeConverted(const uint8_t** input, int count);
    void writeSilence(int count);
    void dropPrimed();
    void encodeWholeFrames();
    void sendFrame(int samples);
    uint8_t** scratch(int samples);

    AudioSink& m_sink;
    DecodedEdges m_edges;
    int m_frameSize;
    Resampler m_resampler;
    FifoPtr m_fifo;
    FramePtr m_frame;
    uint8_t** m_scratch = nullptr;
    int m_scratchSamples = 0;
    // The next frame's time: samples handed to the sink, counted from the start of the sound with
    // those the priming took the place of (negative while the silence before it goes out).
    int64_t m_sent = 0;
    int64_t m_toDrop = 0; // of the first samples, those the priming takes the place of
};

} // namespace kdo::av
