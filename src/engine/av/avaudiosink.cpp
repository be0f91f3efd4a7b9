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

DecodedEdges EncoderAudioSink::decodedEdges() const
{
    const AVCodecContext* c = m_encoder->context();
    const PaddingTold told = m_encoder->output().paddingTold(c->codec_id);
    DecodedEdges edges;
    edges.audiblePriming = told.priming ? 0 : c->initial_padding;
    // FFmpeg's WMA decoder gives out nothing for the first block after the priming its encoder
    // counts: it waits for the next block to complete the first.
    if (c->codec_id == AV_CODEC_ID_WMAV1 || c->codec_id == AV_CODEC_ID_WMAV2)
        edges.unheardLead = c->frame_size;
    // A lossless encoder codes a short last frame as it is.
    const AVCodecDescriptor* codec = avcodec_descriptor_get(c->codec_id);
    edges.audibleEndPadding = !told.endPadding && !(codec && (codec->props & AV_CODEC_PROP_LOSSLESS));
    return edges;
}

} // namespace kdo::av
