/*
 * Builds one subtitle stream of an output from the subtitle stream with the same ordinal in each
 * clip's source, taking the clips in order. Text entries are decoded and encoded again in the form
 * the output holds, while picture entries are copied as packets. The constructor sets up the
 * output stream, and for text the encoder, from the first clip's stream, then reads one entry
 * ahead. Each step writes that pending entry and reads the next one. Entries are placed on the
 * output's time by the clip's offset and cut to the clip's length, and cutAt drops entries that
 * start at or after a given time.
 */
#include "engine/convert/subtitletrack.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>

namespace kdo {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};
// An entry shown at the begin may have started this long before it; the seek lands that early.
constexpr double kSeekLead = 10.0;
// A text entry that says nothing of its end stays this long, as players show it.
constexpr double kUnknownLength = 5.0;
constexpr AVRational kMilliseconds{1, 1000};
// An entry is written at the latest this long after its start: Matroska places a block at most
// 32 s before its cluster.
constexpr double kLongestHold = 30.0;
// Size of the one buffer that every text entry is encoded into; the encoder is given this as its
// limit.
constexpr size_t kMaxEncodedEntry = 1 << 20;

int properties(AVCodecID codec)
{
    const AVCodecDescriptor* d = avcodec_descriptor_get(codec);
    // A codec without a descriptor has no properties, so it counts as neither text nor picture.
    return d ? d->props : 0;
}

bool isText(AVCodecID codec)
{
    // Text also needs a decoder in this build, since text entries are decoded before they are
    // encoded again.
    return (properties(codec) & AV_CODEC_PROP_TEXT_SUB) && avcodec_find_decoder(codec);
}

// ASS keeps its styles in Matroska; every other text form becomes SRT there.
const char* textEncoder(SubtitleForm form, AVCodecID source)
{
    switch (form) {
    case SubtitleForm::Matroska:
        return source == AV_CODEC_ID_ASS || source == AV_CODEC_ID_SSA ? "ass" : "subrip";
    case SubtitleForm::WebVtt:
        return "webvtt";
    case SubtitleForm::MovText:
        return "mov_text";
    case SubtitleForm::None:
        break;
    }
    throw EngineError("this output holds no subtitles");
}

AVStream* subtitleStream(const AVFormatContext* input, int ordinal)
{
    const std::vector<AVStream*> streams = subtitleStreams(input);
    // The ordinal counts only the streams subtitleStreams accepts; a value outside them gives
    // null.
    return ordinal >= 0 && size_t(ordinal) < streams.size() ? streams[size_t(ordinal)] : nullptr;
}

} // namespace

struct SubtitleTrack::Open {
    av::InputFile input;
    AVStream* stream = nullptr;
    std::unique_ptr<av::Decoder> decoder;

    Open(const QString& file, const std::atomic<bool>* stop)
        : input(file, kOpenTimeout, stop)
    {
    }
};

struct SubtitleTrack::Entry {
    av::PacketPtr packet;
    double begin = 0; // on the output, seconds
    double end = 0;
};

std::vector<AVStream*> subtitleStreams(const AVFormatContext* input)
{
    std::vector<AVStream*> streams;
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* st = input->streams[i];
        // Only codecs known as text or picture subtitles count, so an ordinal means the same
        // stream in every clip.
        if (st->codecpar->codec_type == AVMEDIA_TYPE_SUBTITLE
            && (properties(st->codecpar->codec_id) & (AV_CODEC_PROP_TEXT_SUB | AV_CODEC_PROP_BITMAP_SUB)))
            streams.push_back(st);
    }
    return streams;
}

bool SubtitleTrack::canHold(SubtitleForm form, AVCodecID codec)
{
    if (form == SubtitleForm::None)
        return false;
    if (isText(codec))
        return true;
    // Matroska names these picture forms; the others hold text only.
    return form == SubtitleForm::Matroska
        && (codec == AV_CODEC_ID_DVD_SUBTITLE || codec == AV_CODEC_ID_HDMV_PGS_SUBTITLE
            || codec == AV_CODEC_ID_DVB_SUBTITLE);
}

SubtitleTrack::SubtitleTrack(const std::vector<av::ClipReader::Clip>& clips, int ordinal, const AVStream* first,
                             SubtitleForm form, av::OutputFile& output, const std::atomic<bool>* stop)
    : m_clips(clips)
    , m_ordinal(ordinal)
    , m_text(isText(first->codecpar->codec_id))
    , m_output(output)
    , m_stop(stop)
    , m_packet(av::makePacket())
{
    if (!canHold(form, first->codecpar->codec_id))
        throw EngineError("the output cannot hold this subtitle track");
    m_stream = output.addStream();
    if (m_text) {
        // The decoder's header carries the styles every entry refers to.
        const av::Decoder decoder(first);
        const AVCodecContext* dec = decoder.context();
        // In Matroska an ASS or SSA source stays ASS, keeping its styles; the encoder is looked up
        // by name.
        const AVCodec* codec = avcodec_find_encoder_by_name(textEncoder(form, first->codecpar->codec_id));
        if (!codec)
            throw EngineError("no subtitle encoder in this FFmpeg build");
        m_encoder.reset(av::checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
        // The encoder works in AV_TIME_BASE units, the same units AVSubtitle.pts uses.
        m_encoder->time_base = AV_TIME_BASE_Q;
        if (dec->subtitle_header_size > 0) {
            // One byte longer than the header and zeroed, so the copied header always ends in a
            // NUL.
            m_encoder->subtitle_header = static_cast<uint8_t*>(
                av::checkAlloc(av_mallocz(size_t(dec->subtitle_header_size) + 1), "subtitle header"));
            std::memcpy(m_encoder->subtitle_header, dec->subtitle_header, size_t(dec->subtitle_header_size));
            m_encoder->subtitle_header_size = dec->subtitle_header_size;
        }
        av::check(avcodec_open2(m_encoder.get(), codec, nullptr), "open subtitle encoder");
        av::check(avcodec_parameters_from_context(m_stream->codecpar, m_encoder.get()), "subtitle parameters");
        m_encoded.resize(kMaxEncodedEntry);
    } else {
        av::check(avcodec_parameters_copy(m_stream->codecpar, first->codecpar), "subtitle parameters");
        // The tag is cleared so the output muxer chooses its own tag for the codec rather than
        // keeping the source container's.
        m_stream->codecpar->codec_tag = 0;
    }
    // write() rescales from milliseconds to whatever time base the stream holds when it writes.
    m_stream->time_base = kMilliseconds;
    // Only the default, forced and hearing-impaired flags carry over from the first clip's stream.
    m_stream->disposition = first->disposition
                          & (AV_DISPOSITION_DEFAULT | AV_DISPOSITION_FORCED | AV_DISPOSITION_HEARING_IMPAIRED);
    // One entry is pending before the first step.
    readAhead();
}

SubtitleTrack::~SubtitleTrack() = default;

void SubtitleTrack::step()
{
    // When nextEntry has found nothing more, nothing is pending and step writes nothing.
    if (m_pending)
        write(*m_pending);
    readAhead();
}

void SubtitleTrack::readAhead()
{
    m_pending = nextEntry();
    if (m_pending && m_pending->begin >= m_cut)
        m_pending.reset();
    if (m_pending)
        m_pendingTime = std::min(m_pending->end, m_pending->begin + kLongestHold);
}

void SubtitleTrack::cutAt(double seconds)
{
    // Later writes also clip each entry's duration at this time; entries already written stay as
    // they were.
    m_cut = seconds;
    if (m_pending && m_pending->begin >= m_cut)
        m_pending.reset();
}

bool SubtitleTrack::openClip()
{
    for (; m_clip < m_clips.size(); ++m_clip) {
        const av::ClipReader::Clip& clip = m_clips[m_clip];
        // A clip with no length that does not run to the end is passed over.
        if (clip.length <= 0 && !clip.toEnd)
            continue;
        auto open = std::make_unique<Open>(clip.span.file, m_stop);
        open->input.clearDeadline();
        AVFormatContext* ctx = open->input.context();
        open->stream = subtitleStream(ctx, m_ordinal);
        // A clip without a stream at this ordinal, or whose stream is of the other kind (text or
        // picture), adds no entries.
        if (!open->stream || isText(open->stream->codecpar->codec_id) != m_text)
            continue;
        // Every other stream is discarded, so reading spends little work on sound and picture
        // packets.
        for (unsigned i = 0; i < ctx->nb_streams; ++i)
            ctx->streams[i]->discard = ctx->streams[i] == open->stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
        if (m_text)
            open->decoder = std::make_unique<av::Decoder>(open->stream);
        // A file that cannot seek is read from its start; entries before the begin are dropped.
        if (clip.span.begin > kSeekLead) {
            const auto target = int64_t((clip.origin + clip.span.begin - kSeekLead) * AV_TIME_BASE);
            av_seek_frame(ctx, -1, target, AVSEEK_FLAG_BACKWARD);
        }
        m_open = std::move(open);
        return true;
    }
    return false;
}

double SubtitleTrack::clipTime(const AVPacket* packet) const
{
    // The pts is preferred and the dts is used only without it; with neither, the time is minus
    // infinity, so the packet never counts as past the clip's end.
    const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    if (ts == AV_NOPTS_VALUE)
        return -std::numeric_limits<double>::infinity();
    const av::ClipReader::Clip& clip = m_clips[m_clip];
    // Seconds from the clip's begin, negative before it.
    return double(ts) * av_q2d(m_open->stream->time_base) - clip.origin - clip.span.begin;
}

std::unique_ptr<SubtitleTrack::Entry> SubtitleTrack::nextEntry()
{
    // The stop flag is checked before each packet; once it is set, no more entries come.
    while (!(m_stop && *m_stop)) {
        if (!m_open && !openClip())
            return nullptr;
        AVPacket* packet = m_packet.get();
        const int rc = av_read_frame(m_open->input.context(), packet);
        const av::ClipReader::Clip& clip = m_clips[m_clip];
        // A subtitle stream that breaks off loses its later entries only; the sound and picture
        // readers judge whether the source is damaged.
        const bool ended = rc < 0
                        || (packet->stream_index == m_open->stream->index && !clip.toEnd
                            && clipTime(packet) >= clip.length);
        if (ended) {
            av_packet_unref(packet);
            m_open.reset();
            ++m_clip;
            continue;
        }
        std::unique_ptr<Entry> entry;
        if (packet->stream_index == m_open->stream->index)
            entry = m_text ? textEntry(packet) : pictureEntry(packet);
        // Each entry holds its own packet, so the read packet can be released on every turn.
        av_packet_unref(packet);
        if (entry)
            return entry;
    }
    return nullptr;
}

std::unique_ptr<SubtitleTrack::Entry> SubtitleTrack::textEntry(const AVPacket* packet)
{
    AVSubtitle sub{};
    int got = 0;
    // A damaged entry is skipped.
    if (avcodec_decode_subtitle2(m_open->decoder->context(), &sub, &got, const_cast<AVPacket*>(packet)) < 0 || !got)
        return nullptr;
    // The decoded subtitle is freed on every return after this.
    const std::unique_ptr<AVSubtitle, void (*)(AVSubtitle*)> owned(&sub, avsubtitle_free);
    // sub.pts is in AV_TIME_BASE units of the source, and the display times are milliseconds after
    // it.
    const double at = sub.pts != AV_NOPTS_VALUE
                        ? double(sub.pts) / AV_TIME_BASE - m_clips[m_clip].origin - m_clips[m_clip].span.begin
                        : clipTime(packet);
    const double begin = at + sub.start_display_time / 1000.0;
    // The end counts as unknown when it is not after the start or is the largest 32-bit value.
    const bool knownEnd = sub.end_display_time > sub.start_display_time
                       && sub.end_display_time != std::numeric_limits<uint32_t>::max();
    // Example: at 12 s with start 500 and end 2500 gives 12.5–14.5 s.
    const double end = knownEnd ? at + sub.end_display_time / 1000.0 : begin + kUnknownLength;
    std::unique_ptr<Entry> entry = placed(begin, end);
    if (!entry || sub.num_rects == 0)
        return nullptr;
    // Encoders take the entry's times from the packet; the entry itself starts at 0.
    sub.pts = 0;
    sub.start_display_time = 0;
    // The encoded entry lasts as long as the placed entry: 12.5–14.5 s cut at a clip length of 14
    // s gives 1500 ms.
    sub.end_display_time = uint32_t(std::llround((entry->end - entry->begin) * 1000));
    const int size = avcodec_encode_subtitle(m_encoder.get(), m_encoded.data(), int(m_encoded.size()), &sub);
    // An encoder error, or an empty result, drops the entry.
    if (size <= 0)
        return nullptr;
    entry->packet = av::makePacket();
    av::check(av_new_packet(entry->packet.get(), size), "subtitle packet");
    std::memcpy(entry->packet->data, m_encoded.data(), size_t(size));
    return entry;
}

std::unique_ptr<SubtitleTrack::Entry> SubtitleTrack::pictureEntry(const AVPacket* packet)
{
    const double begin = clipTime(packet);
    // The duration is converted from the stream's time base to seconds; a missing duration counts
    // as 0.
    const double length = packet->duration > 0 ? double(packet->duration) * av_q2d(m_open->stream->time_base) : 0;
    // A picture that started before the begin is kept only when its end is known.
    if (length <= 0 && begin < 0)
        return nullptr;
    std::unique_ptr<Entry> entry = placed(begin, begin + length);
    if (!entry)
        return nullptr;
    entry->packet = av::makePacket();
    av::check(av_packet_ref(entry->packet.get(), packet), "subtitle packet");
    return entry;
}

std::unique_ptr<SubtitleTrack::Entry> SubtitleTrack::placed(double begin, double end) const
{
    const av::ClipReader::Clip& clip = m_clips[m_clip];
    const double last = clip.toEnd ? std::numeric_limits<double>::infinity() : clip.length;
    const double from = std::max(begin, 0.0);
    const double to = std::min(end, last);
    // Example, with a clip length of 20 s: an entry from −2 to 3 s is kept as 0–3 s; one from −5
    // to −1 s is dropped, because its end is not after the begin; one starting at 25 s is dropped.
    // A zero-length entry inside the clip passes.
    if (!std::isfinite(from) || from >= last || (to <= from && end > begin))
        return nullptr;
    auto entry = std::make_unique<Entry>();
    entry->begin = clip.offset + from;
    // The max keeps the end from falling before the begin.
    entry->end = clip.offset + std::max(to, from);
    return entry;
}

void SubtitleTrack::write(Entry& entry)
{
    AVPacket* packet = entry.packet.get();
    const AVRational tb = m_stream->time_base;
    // The begin is rounded to milliseconds, then rescaled to the stream's time base.
    int64_t pts = av_rescale_q(std::llround(entry.begin * 1000), kMilliseconds, tb);
    // Timestamps of one stream must rise, even where two entries start at the same time.
    if (m_lastDts != AV_NOPTS_VALUE && pts <= m_lastDts)
        pts = m_lastDts + 1;
    packet->pts = pts;
    packet->dts = pts;
    // The duration is cut at the cut known when the entry is written: an entry from 10 s to 15 s
    // with a cut at 12 s lasts 2000 ms.
    packet->duration = av_rescale_q(std::llround((std::min(entry.end, m_cut) - entry.begin) * 1000), kMilliseconds, tb);
    packet->stream_index = m_stream->index;
    // The packet has no byte position in the output.
    packet->pos = -1;
    m_lastDts = pts;
    m_output.write(packet);
}

} // namespace kdo
