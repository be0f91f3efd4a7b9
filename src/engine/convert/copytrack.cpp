#include "engine/convert/copytrack.h"

#include "engine/av/avclipreader.h"
#include "platform/filenames.h"

#include <QString>

#include <algorithm>
#include <cstring>

namespace kdo {

namespace {

// Data ending this close to its promised end is a normal end, as for a decoded stream.
constexpr double kShortfallSeconds = 0.5;
constexpr double kShortfallShare = 0.02;

double seconds(int64_t ts, AVRational timeBase)
{
    return double(ts) * av_q2d(timeBase);
}

// The source's tag where the output format knows it for the same codec (MP4's hvc1 stays hvc1);
// otherwise the muxer's own. A cut H.265 stream carries parameter sets inside its packets, which
// only the muxer's default MP4 entry (hev1) allows.
uint32_t keptTag(const AVOutputFormat* format, const AVCodecParameters* par, bool cut)
{
    if (cut || !format->codec_tag || par->codec_tag == 0)
        return 0;
    return av_codec_get_id(format->codec_tag, par->codec_tag) == par->codec_id ? par->codec_tag : 0;
}

} // namespace

AVStream* addCopiedStream(av::OutputFile& output, const AVStream* source, bool cut)
{
    AVStream* st = output.addStream();
    av::check(avcodec_parameters_copy(st->codecpar, source->codecpar), "copy stream parameters");
    st->codecpar->codec_tag = keptTag(output.context()->oformat, source->codecpar, cut);
    if (cut && source->codecpar->codec_id != AV_CODEC_ID_OPUS) {
        st->codecpar->initial_padding = 0;
        st->codecpar->trailing_padding = 0;
    }
    st->time_base = source->time_base;
    st->sample_aspect_ratio = source->sample_aspect_ratio;
    st->avg_frame_rate = source->avg_frame_rate;
    st->r_frame_rate = source->r_frame_rate;
    for (int i = 0; i < source->nb_side_data; ++i) {
        const AVPacketSideData& data = source->side_data[i];
        uint8_t* copy = av::checkAlloc(av_stream_new_side_data(st, data.type, data.size), "av_stream_new_side_data");
        std::memcpy(copy, data.data, data.size);
    }
    return st;
}

CopyTrack::CopyTrack(PacketSource& packets, const AVStream* from, AVStream* to, av::OutputFile& output,
                     const CopySpan& span)
    : m_packets(packets)
    , m_from(from)
    , m_to(to)
    , m_output(output)
    , m_span(span)
{
    if (span.origin)
        m_origin = packets.startIn(from->time_base) + int64_t(std::llround(*span.origin / av_q2d(from->time_base)));
}

bool CopyTrack::inSpan(const AVPacket* packet) const
{
    if (m_span.whole)
        return true;
    const double start = seconds(packet->pts - m_packets.startIn(m_from->time_base), m_from->time_base);
    const double middle = start + seconds(packet->duration, m_from->time_base) / 2;
    return middle >= m_span.begin && middle < m_span.end;
}

void CopyTrack::step()
{
    av::PacketPtr packet = m_packets.next(m_from->index);
    if (!packet) {
        checkEnding();
        m_done = true;
        return;
    }
    const AVRational tb = m_from->time_base;
    const int64_t start = m_packets.startIn(tb);
    if (packet->pts != AV_NOPTS_VALUE)
        m_lastEnd = std::max(m_lastEnd, seconds(packet->pts - start + packet->duration, tb));
    if (packet->pts == AV_NOPTS_VALUE ? !m_span.whole : !inSpan(packet.get())) {
        // Packets come in decoding order: the first one past the end ends a cut track.
        if (!m_span.whole && packet->pts != AV_NOPTS_VALUE && seconds(packet->pts - start, tb) >= m_span.end)
            m_done = true;
        return;
    }
    if (!m_origin)
        m_origin = packet->pts;
    const int64_t origin = *m_origin;
    if (packet->pts != AV_NOPTS_VALUE)
        packet->pts -= origin;
    if (packet->dts != AV_NOPTS_VALUE)
        packet->dts -= origin;
    m_position = std::max(m_position, seconds((packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts), tb));
    packet->stream_index = m_to->index;
    packet->pos = -1;
    av_packet_rescale_ts(packet.get(), tb, m_to->time_base);
    m_output.write(packet.get());
    ++m_written;
}

void CopyTrack::checkEnding() const
{
    if (m_packets.stopped() || (!m_span.whole && std::isfinite(m_span.end)))
        return;
    const av::InputFile& input = m_packets.input();
    const double promised = input.promisedEndSeconds(m_from);
    const double shortfall = std::max(kShortfallSeconds, kShortfallShare * promised);
    // A length that is the container's may be another stream's: a subtitle running far past the
    // picture is no sign of a file cut short.
    const auto anotherStreamRunsOn = [&] {
        return !input.statesOwnLength(m_from)
            && av::dataRunsPast(fileNameFromBytes(input.context()->url), m_lastEnd + shortfall, m_packets.stopFlag());
    };
    if (promised > 0 && m_lastEnd < promised - shortfall && !anotherStreamRunsOn())
        throw EngineError(QStringLiteral("The source's data ends at %1 s, but the file says it lasts %2 s.")
                              .arg(QString::number(m_lastEnd, 'f', 2), QString::number(promised, 'f', 2))
                              .toStdString(),
                          FailureKind::SourceTruncated);
}

} // namespace kdo
