#pragma once

// Where converted audio goes: an encoder that takes frames of one fixed size (or of any size) in
// one sample format, rate and channel layout.

#include "engine/av/av.h"
#include "engine/av/avencoder.h"

namespace kdo::av {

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

    AVCodecContext* context() const { return m_encoder->context(); }

private:
    std::unique_ptr<Encoder> m_encoder;
};

} // namespace kdo::av
