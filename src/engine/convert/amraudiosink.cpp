/*
 * Encodes 8 kHz mono 16-bit frames to AMR-NB packets one frame at a time and writes them to the
 * shared output file. The constructor adds and describes the stream, so it must run before the
 * output's header is written; each send then encodes one frame into a reused packet, stamps it and
 * hands it to the muxer.
 */
#include "engine/convert/amraudiosink.h"

#include <opencore-amrnb/interf_enc.h>

namespace kdo::av {

namespace {
constexpr int kMaxAmrPacket = 32;
}

AmrAudioSink::AmrAudioSink(OutputFile& output)
    : m_output(output)
    , m_stream(output.addStream())
    , m_state(Encoder_Interface_init(0))
    , m_packet(makePacket())
{
    if (!m_state)
        throw EngineError("cannot start the AMR encoder");
    AVCodecParameters* par = m_stream->codecpar;
    par->codec_type = AVMEDIA_TYPE_AUDIO;
    par->codec_id = AV_CODEC_ID_AMR_NB;
    par->sample_rate = 8000;
    par->frame_size = 160;
    par->bit_rate = 12200;
    av_channel_layout_default(&par->ch_layout, 1);
    m_stream->time_base = {1, 8000};
}

// The constructor throws on a null state, so this only ever releases a state that was made.
AmrAudioSink::~AmrAudioSink()
{
    Encoder_Interface_exit(m_state);
}

void AmrAudioSink::send(const AVFrame* frame)
{
    if (!frame)
        return;
    check(av_new_packet(m_packet.get(), kMaxAmrPacket), "AMR packet");
    // Needs exactly 160 S16 samples in data[0], as frameSize, sampleFormat and
    // acceptsShortLastFrame declare; MR122 selects the 12.2 kbit/s mode.
    const int size = Encoder_Interface_Encode(m_state, MR122, reinterpret_cast<const short*>(frame->data[0]),
                                              m_packet->data, 0);
    if (size <= 0) {
        av_packet_unref(m_packet.get());
        throw EngineError("AMR encoding failed");
    }
    av_shrink_packet(m_packet.get(), size);
    m_packet->pts = m_packet->dts = frame->pts;
    m_packet->duration = 160;
    m_packet->stream_index = m_stream->index;
    // The muxer may change the stream's time base when the header is written: pts 160 at 1/8000
    // becomes 20 in a 1/1000 base.
    av_packet_rescale_ts(m_packet.get(), {1, 8000}, m_stream->time_base);
    m_output.write(m_packet.get());
}

} // namespace kdo::av
