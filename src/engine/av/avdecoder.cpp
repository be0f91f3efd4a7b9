#include "engine/av/avdecoder.h"

namespace kdo::av {

Decoder::Decoder(const AVStream* stream)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw EngineError("no decoder for the source's codec");
    m_context.reset(checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    check(avcodec_parameters_to_context(m_context.get(), stream->codecpar), "decoder parameters");
    m_context->pkt_timebase = stream->time_base;
    m_context->thread_count = 0;
    check(avcodec_open2(m_context.get(), codec, nullptr), "open decoder");
}

void Decoder::send(const AVPacket* packet)
{
    const int rc = avcodec_send_packet(m_context.get(), packet);
    // Invalid data in one packet is a damaged spot of the source: decoding goes on after it.
    if (rc == AVERROR_INVALIDDATA || rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
        return;
    check(rc, "decode");
}

Step Decoder::receive(AVFrame* frame)
{
    const int rc = avcodec_receive_frame(m_context.get(), frame);
    if (rc == AVERROR_INVALIDDATA)
        return Step::Again;
    return step(rc, "decode");
}

void Decoder::flush()
{
    avcodec_flush_buffers(m_context.get());
}

} // namespace kdo::av
