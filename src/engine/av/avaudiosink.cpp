#include "engine/av/avaudiosink.h"

namespace kdo::av {

EncoderAudioSink::EncoderAudioSink(std::unique_ptr<Encoder> encoder)
    : m_encoder(std::move(encoder))
{
}

int EncoderAudioSink::frameSize() const
{
    const AVCodecContext* c = m_encoder->context();
    return (c->codec->capabilities & AV_CODEC_CAP_VARIABLE_FRAME_SIZE) ? 0 : c->frame_size;
}

bool EncoderAudioSink::acceptsShortLastFrame() const
{
    return m_encoder->context()->codec->capabilities & AV_CODEC_CAP_SMALL_LAST_FRAME;
}

AVSampleFormat EncoderAudioSink::sampleFormat() const
{
    return m_encoder->context()->sample_fmt;
}
int EncoderAudioSink::sampleRate() const
{
    return m_encoder->context()->sample_rate;
}
const AVChannelLayout& EncoderAudioSink::channelLayout() const
{
    return m_encoder->context()->ch_layout;
}
void EncoderAudioSink::send(const AVFrame* frame)
{
    m_encoder->send(frame);
}

} // namespace kdo::av
