#pragma once

// AMR-NB audio (12.2 kbit/s, 8 kHz mono) through opencore-amrnb, called directly because this
// FFmpeg build has no AMR encoder; the packets are muxed by libavformat like any other.

#include "engine/av/avaudiosink.h"
#include "engine/av/avoutput.h"

namespace kdo::av {

class AmrAudioSink : public AudioSink {
public:
    // Adds the AMR stream to `output`. Owner thread, like every member.
    explicit AmrAudioSink(OutputFile& output);
    ~AmrAudioSink() override;
    AmrAudioSink(const AmrAudioSink&) = delete;
    AmrAudioSink& operator=(const AmrAudioSink&) = delete;

    int frameSize() const override { return 160; }
    bool acceptsShortLastFrame() const override { return false; }
    AVSampleFormat sampleFormat() const override { return AV_SAMPLE_FMT_S16; }
    int sampleRate() const override { return 8000; }
    const AVChannelLayout& channelLayout() const override { return m_layout; }
    void send(const AVFrame* frame) override;

private:
    OutputFile& m_output;
    AVStream* m_stream;
    void* m_state;
    AVChannelLayout m_layout = AV_CHANNEL_LAYOUT_MONO;
    PacketPtr m_packet;
};

} // namespace kdo::av
