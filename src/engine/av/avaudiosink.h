#pragma once

// Where converted audio goes: an encoder that takes frames of one fixed size (or of any size) in
// one sample format, rate and channel layout.

#include "engine/av/av.h"
#include "engine/av/avencoder.h"

namespace kdo::av {

struct DecodedEdges {
    // Samples of priming the encoder puts before the sound that decoders play as sound: the file
    // does not tell them to leave it out.
    int audiblePriming = 0;
    // Samples at the start of the sound that decoders give out nothing for.
    int unheardLead = 0;
    // Decoders play the silence that fills the encoder's last frame.
    bool audibleEndPadding = false;
};

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Samples per frame; 0 when any size is taken. Owner thread, like every member.
    virtual int frameSize() const = 0;
    // Whether the last frame may be shorter than frameSize().
    virtual bool acceptsShortLastFrame() const = 0;
    virtual AVSampleFormat sampleFormat() const = 0;
    virtual int sampleRate() const = 0;
    virtual const AVChannelLayout& channelLayout() const = 0;
    // Encodes one frame (pts = samples sent before it); null drains. Throws EngineError.
    virtual void send(const AVFrame* frame) = 0;
    // What decoders of the output make of the start and end of what the sink is sent.
    virtual DecodedEdges decodedEdges() const { return {}; }
};

// A libavcodec audio encoder as a sink.
class EncoderAudioSink : public AudioSink {
public:
    explicit EncoderAudioSink(std::unique_ptr<Encoder> encoder);
    int frameSize() const override;
    bool acceptsShortLastFrame() const override;
    AVSampleFormat sampleFormat() const override;
    int sampleRate() const override;
    const AVChannelLayout& channelLayout() const override;
    void send(const AVFrame* frame) override;
    DecodedEdges decodedEdges() const override;

    AVCodecContext* context() const { return m_encoder->context(); }

private:
    std::unique_ptr<Encoder> m_encoder;
};

} // namespace kdo::av
