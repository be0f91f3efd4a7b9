#include "engine/av/avdecoder.h"

#include <algorithm>

namespace kdo::av {

namespace {

// Until libavcodec 60 a custom get_buffer2 runs on the caller's thread, each frame thread waiting
// for it, unless it is declared thread-safe; from 60 on every one is.
void declareThreadSafe([[maybe_unused]] AVCodecContext* context)
{
#if LIBAVCODEC_VERSION_MAJOR < 60
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    context->thread_safe_callbacks = 1;
#pragma GCC diagnostic pop
#endif
}

} // namespace

Decoder::Decoder(const AVStream* stream, int threads, GetBuffer getBuffer, void* bufferSource)
{
    const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
    if (!codec)
        throw EngineError(std::string("no decoder for ") + avcodec_get_name(stream->codecpar->codec_id),
                          FailureKind::UnsupportedCodec);
    m_context.reset(checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    check(avcodec_parameters_to_context(m_context.get(), stream->codecpar), "decoder parameters",
          FailureKind::SourceDamaged);
    m_context->pkt_timebase = stream->time_base;
    m_context->thread_count = threads;
    setCodecOwner(m_context.get(), bufferSource);
    // Set before opening: frame threads copy the callback when they start.
    if (getBuffer && (codec->capabilities & AV_CODEC_CAP_DR1)) {
        m_context->get_buffer2 = getBuffer;
        declareThreadSafe(m_context.get());
    }
    check(avcodec_open2(m_context.get(), codec, nullptr), "open decoder", FailureKind::SourceDamaged);
}

void Decoder::send(const AVPacket* packet)
{
    // Invalid data in one packet is a damaged spot of the source: decoding goes on after it.
    const int refused = sendOrRefuse(packet);
    if (refused != AVERROR_INVALIDDATA)
        check(refused, "decode", FailureKind::SourceDamaged);
}

int Decoder::sendOrRefuse(const AVPacket* packet)
{
    const int rc = avcodec_send_packet(m_context.get(), packet);
    if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
        return 0;
    if (rc == AVERROR(ENOMEM))
        check(rc, "decode");
    return std::min(rc, 0);
}

Step Decoder::receive(AVFrame* frame)
{
    // A damaged frame is skipped; the decoder may hold more output behind it.
    int rc = avcodec_receive_frame(m_context.get(), frame);
    while (rc == AVERROR_INVALIDDATA)
        rc = avcodec_receive_frame(m_context.get(), frame);
    return step(rc, "decode");
}

void Decoder::flush()
{
    avcodec_flush_buffers(m_context.get());
}

} // namespace kdo::av
