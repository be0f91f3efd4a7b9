#include "engine/av/avclipreader.h"

#include "engine/av/avstreams.h"
#include "platform/filenames.h"

#include <chrono>
#include <cmath>

namespace kdo::av {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};
// A seek whose first key frame lies after the begin is repeated this much further back, the
// margin growing each time, until it starts from the file's start.
constexpr double kFirstSeekMargin = 1.0;
constexpr double kSeekMarginGrowth = 4.0;
// Data ending this close to its promised end is a normal end (streams of one file differ a little).
constexpr double kShortfallSeconds = 0.5;
constexpr double kShortfallShare = 0.02;
// The share of an audio stream's packets that may be damaged and replaced by silence: a click or
// two of a long recording, never a track that is mostly gone; one packet in any case, so a short
// clip is not failed for a single click.
constexpr double kForgivenDamage = 0.01;
constexpr double kFewestForgiven = 1.0;

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 2);
}

ClipFormat formatOf(const AVStream* st)
{
    ClipFormat f;
    f.type = st->codecpar->codec_type;
    f.width = st->codecpar->width;
    f.height = st->codecpar->height;
    f.frameRate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    f.sampleRate = st->codecpar->sample_rate;
    f.channels = st->codecpar->ch_layout.nb_channels;
    if (st->codecpar->ch_layout.order == AV_CHANNEL_ORDER_NATIVE)
        f.channelMask = st->codecpar->ch_layout.u.mask;
    if (f.type == AVMEDIA_TYPE_AUDIO) {
        const auto format = AVSampleFormat(st->codecpar->format);
        const bool integer = format != AV_SAMPLE_FMT_NONE && av_get_packed_sample_fmt(format) != AV_SAMPLE_FMT_FLT
                          && av_get_packed_sample_fmt(format) != AV_SAMPLE_FMT_DBL;
        if (integer)
            f.bitsPerSample = st->codecpar->bits_per_raw_sample > 0 ? st->codecpar->bits_per_raw_sample
                                                                    : av_get_bytes_per_sample(format) * 8;
    }
    if (f.type == AVMEDIA_TYPE_VIDEO) {
        f.picture = describeStream(st);
        f.hdr = streamHdrMetadata(st);
    }
    return f;
}

// What a source presents first: the time of the first decoded frame of each of its preferred
// streams (seconds on its container's clock; unset when none came within the packets read, or
// it came without a time) and its first picture.
struct Opening {
    std::optional<double> picture;
    std::optional<double> sound;
    FramePtr firstPicture;
};

// A decoder of `stream` for a look at its first frame; none for a stream that cannot be decoded,
// which the conversion itself reports.
std::unique_ptr<Decoder> openingDecoder(const AVStream* stream)
{
    if (!stream)
        return nullptr;
    try {
        return std::make_unique<Decoder>(stream, 1);
    } catch (const EngineError&) {
        return nullptr;
    }
}

// Decodes from the start until the preferred picture and sound streams have each given a frame.
Opening decodeOpening(InputFile& input)
{
    constexpr int kMaxPackets = 512;
    const AVStream* streams[] = {input.bestStream(AVMEDIA_TYPE_VIDEO), input.bestStream(AVMEDIA_TYPE_AUDIO)};
    std::unique_ptr<Decoder> decoders[] = {openingDecoder(streams[0]), openingDecoder(streams[1])};
    Opening opening;
    std::optional<double>* times[] = {&opening.picture, &opening.sound};
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    bool found[] = {false, false};
    const auto pending = [&](int i) { return decoders[i] && !found[i]; };
    // A frame of stream `i`, if its decoder has one ready.
    const auto take = [&](int i) {
        if (!pending(i) || decoders[i]->receive(frame.get()) != Step::Ok)
            return;
        found[i] = true;
        if (const int64_t ts = frame->best_effort_timestamp; ts != AV_NOPTS_VALUE)
            *times[i] = double(ts) * av_q2d(streams[i]->time_base);
        if (i == 0)
            opening.firstPicture.reset(av_frame_clone(frame.get()));
        av_frame_unref(frame.get());
    };
    try {
        bool ended = false;
        for (int n = 0; n < kMaxPackets && (pending(0) || pending(1)); ++n) {
            ended = av_read_frame(input.context(), packet.get()) < 0;
            if (ended)
                break;
            for (int i = 0; i < 2; ++i)
                if (pending(i) && packet->stream_index == streams[i]->index)
                    decoders[i]->send(packet.get());
            av_packet_unref(packet.get());
            take(0);
            take(1);
        }
        // A short file: what the decoders still hold.
        for (int i = 0; ended && i < 2; ++i)
            if (pending(i)) {
                decoders[i]->send(nullptr);
                take(i);
            }
    } catch (const EngineError&) {
        // A damaged opening: the times found so far stand, the conversion reports the damage.
    }
    return opening;
}

// Where a source starts presenting, on its container's clock: its first picture or sound. The
// container's own start may lie earlier, at packets that only prime a decoder and are never
// heard (an ASF file's first WMA blocks), and counting from there would put silence before the
// sound that the source never had.
double presentationStart(const InputFile& input, const Opening& opening)
{
    const AVStream* streams[] = {input.bestStream(AVMEDIA_TYPE_VIDEO), input.bestStream(AVMEDIA_TYPE_AUDIO)};
    const std::optional<double> times[] = {opening.picture, opening.sound};
    std::optional<double> start;
    for (int i = 0; i < 2; ++i) {
        std::optional<double> t = times[i];
        // A stream whose first frame gave no time starts where its container says.
        if (!t && streams[i] && streams[i]->start_time != AV_NOPTS_VALUE)
            t = double(streams[i]->start_time) * av_q2d(streams[i]->time_base);
        if (t && (!start || *t < *start))
            start = t;
    }
    return start.value_or(input.startSeconds());
}

} // namespace

bool dataRunsPast(const QString& file, double seconds, const std::atomic<bool>* stop)
{
    constexpr int kMaxPackets = 20000;
    InputFile input(file, kOpenTimeout, stop);
    AVFormatContext* ctx = input.context();
    const double start = input.startSeconds();
    av_seek_frame(ctx, -1, int64_t((start + seconds) * AV_TIME_BASE), AVSEEK_FLAG_BACKWARD);
    PacketPtr packet = makePacket();
    for (int i = 0; i < kMaxPackets && av_read_frame(ctx, packet.get()) >= 0; ++i) {
        const AVStream* st = ctx->streams[packet->stream_index];
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        const double end = ts == AV_NOPTS_VALUE
                             ? 0.0
                             : double(ts + std::max<int64_t>(0, packet->duration)) * av_q2d(st->time_base) - start;
        av_packet_unref(packet.get());
        if (end > seconds)
            return true;
    }
    return false;
}

double ClipReader::frameDuration(const AVFrame* frame) const
{
    if (m_type == AVMEDIA_TYPE_AUDIO)
        return frame->sample_rate > 0 ? double(frame->nb_samples) / frame->sample_rate : 0.0;
    const double fps = av_q2d(m_format->frameRate);
    return fps > 0 ? 1.0 / fps : 0.04;
}

struct ClipReader::Open {
    InputFile input;
    AVStream* stream = nullptr;
    std::unique_ptr<Decoder> decoder;
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    bool draining = false;
    double lastTime = -1e9;
    double lastEnd = 0;         // where the data read so far ends, seconds after the clip's begin
    double seekMargin = 0;      // how far before the begin the seek aimed; negative: no seek
    bool landingChecked = true; // the first key frame after the seek was found in time
    bool decoded = false;       // a frame came out since the clip was opened
    double packetTime = 0;      // of the stream's last packet read, seconds after the clip's begin
    bool lastPacketCut = false; // the last packet read was cut short by the end of the file
    qint64 fileSize = 0;
    // Audio: packets of the stream read, those damaged and the first refusal's code, how many the
    // stream holds in all (0: unknown), and the silence standing in for the last damaged one.
    long long packets = 0;
    long long damaged = 0;
    int firstDamage = 0;
    long long expectedPackets = 0;
    FramePtr silence;

    Open(const QString& file, const std::atomic<bool>* stop)
        : input(file, kOpenTimeout, stop)
        , fileSize(fileStatus(file).size)
    {
    }
};

ClipReader::ClipReader(const std::vector<ClipSpan>& clips, AVMediaType type, const std::atomic<bool>* stop, int ordinal)
    : m_type(type)
    , m_stop(stop)
    , m_ordinal(ordinal)
{
    double offset = 0;
    for (const ClipSpan& span : clips) {
        InputFile input(span.file, kOpenTimeout, stop);
        const Opening opening = decodeOpening(input);
        const double origin = presentationStart(input, opening);
        const double stated = input.durationSeconds();
        const double duration = stated > 0 ? stated + input.startSeconds() - origin : 0;
        // An end at or past the source's end is the real end, wherever the data puts it. A begin at
        // or past a length the file states leaves nothing, whatever data (a codec's padding) still
        // follows it; a length guessed from the bitrate may fall short of the data, so it decides nothing.
        const bool promised = input.context()->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
        const bool pastEnd = promised && duration > 0 && !(span.begin < duration);
        const bool toEnd = !(span.end < duration) && !(duration <= 0 && std::isfinite(span.end)) && !pastEnd;
        const double end = toEnd || pastEnd ? duration : span.end;
        Clip clip{span, offset, std::max(0.0, end - span.begin), false, toEnd, origin};
        if (const AVStream* st = pickStream(input)) {
            clip.hasStream = true;
            if (!m_format) {
                m_format = formatOf(st);
                if (m_format->picture.hdr() && !(m_format->hdr.mastering && m_format->hdr.light)
                    && opening.firstPicture)
                    m_format->hdr = frameHdrMetadata(m_format->hdr, opening.firstPicture.get());
            }
        }
        offset += clip.length;
        m_clips.push_back(clip);
    }
}

ClipReader::~ClipReader() = default;

AVStream* ClipReader::pickStream(const InputFile& input) const
{
    if (m_ordinal < 0)
        return input.bestStream(m_type);
    const std::vector<AVStream*> streams = usableStreams(input.context(), m_type);
    return size_t(m_ordinal) < streams.size() ? streams[size_t(m_ordinal)] : nullptr;
}

double ClipReader::span() const
{
    return m_clips.empty() ? 0.0 : m_clips.back().offset + m_clips.back().length;
}

void ClipReader::openClip(double seekMargin)
{
    const Clip& clip = m_clips[m_current];
    auto open = std::make_unique<Open>(clip.span.file, m_stop);
    open->input.clearDeadline();
    open->stream = pickStream(open->input);
    if (!open->stream)
        throw EngineError("a clip lost its stream", FailureKind::SourceUnreadable);
    open->decoder = std::make_unique<Decoder>(open->stream);
    const AVCodecParameters* par = open->stream->codecpar;
    const double length = open->input.promisedEndSeconds(open->stream);
    open->expectedPackets = open->stream->nb_frames > 0 ? open->stream->nb_frames
                          : par->frame_size > 0 && par->sample_rate > 0
                              ? (long long)(length * par->sample_rate / par->frame_size)
                              : 0;
    for (unsigned i = 0; i < open->input.context()->nb_streams; ++i)
        open->input.context()->streams[i]->discard = i == unsigned(open->stream->index) ? AVDISCARD_DEFAULT
                                                                                        : AVDISCARD_ALL;
    // The seek should land on the key frame at or before the begin; frames before the begin are
    // dropped below. A demuxer that seeks by timestamp alone (an MPEG program stream) may land
    // after it, which next() notices. A file that cannot seek is decoded from its start.
    open->seekMargin = -1;
    if (clip.span.begin > 0 && clip.span.begin > seekMargin) {
        const auto target = int64_t((clip.origin + clip.span.begin - seekMargin) * AV_TIME_BASE);
        if (av_seek_frame(open->input.context(), -1, target, AVSEEK_FLAG_BACKWARD) >= 0) {
            open->decoder->flush();
            open->seekMargin = seekMargin;
            open->landingChecked = false;
        }
    }
    m_open = std::move(open);
}

bool ClipReader::readPacket()
{
    Open& o = *m_open;
    const int rc = av_read_frame(o.input.context(), o.packet.get());
    if (rc < 0) {
        // A read error is no end of the file: what follows it is lost.
        if (rc != AVERROR_EOF && !(m_stop && *m_stop))
            throw libavError(rc, "The source cannot be read to its end", FailureKind::SourceDamaged);
        // The end of the file or a stop: decode what the decoder still holds.
        o.decoder->send(nullptr);
        o.draining = true;
        return false;
    }
    o.lastPacketCut = (o.packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
    if (o.packet->stream_index == o.stream->index) {
        const int64_t ts = o.packet->pts != AV_NOPTS_VALUE ? o.packet->pts : o.packet->dts;
        if (ts != AV_NOPTS_VALUE)
            o.packetTime = double(ts) * av_q2d(o.stream->time_base) - o.input.startSeconds()
                         - m_clips[m_current].span.begin;
        if (m_type != AVMEDIA_TYPE_AUDIO) {
            o.decoder->send(o.packet.get());
        } else {
            ++o.packets;
            ++m_packetsRead;
            // Until a first frame decodes, a refused packet is where the reading began in the
            // middle of a frame (a seek into an MPEG program stream), not damage.
            if (const int refused = o.decoder->sendOrRefuse(o.packet.get()); refused < 0 && o.decoded)
                standIn(o.packet.get(), refused);
        }
    }
    av_packet_unref(o.packet.get());
    return true;
}

void ClipReader::standIn(const AVPacket* packet, int code)
{
    Open& o = *m_open;
    ++o.damaged;
    ++m_damagedPackets;
    if (o.damaged == 1)
        o.firstDamage = code;
    checkDamage();
    const AVCodecContext* decoder = o.decoder->context();
    const AVRational samples{1, decoder->sample_rate};
    const int64_t count = packet->duration > 0 && decoder->sample_rate > 0
                            ? av_rescale_q(packet->duration, o.stream->time_base, samples)
                            : decoder->frame_size;
    // Before the decoder knows its format there is nothing to be silent in.
    if (count <= 0 || decoder->sample_fmt == AV_SAMPLE_FMT_NONE || decoder->ch_layout.nb_channels <= 0)
        return;
    FramePtr silence = makeFrame();
    silence->format = decoder->sample_fmt;
    silence->sample_rate = decoder->sample_rate;
    check(av_channel_layout_copy(&silence->ch_layout, &decoder->ch_layout), "silence layout");
    silence->nb_samples = int(count);
    check(av_frame_get_buffer(silence.get(), 0), "silence");
    check(av_samples_set_silence(silence->extended_data, 0, silence->nb_samples, decoder->ch_layout.nb_channels,
                                 decoder->sample_fmt),
          "silence");
    silence->pts = packet->pts;
    silence->best_effort_timestamp = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
    o.silence = std::move(silence);
}

void ClipReader::checkDamage() const
{
    const Open& o = *m_open;
    const double forgiven = std::max(kFewestForgiven, kForgivenDamage * double(std::max(o.packets, o.expectedPackets)));
    if (double(o.damaged) <= forgiven)
        return;
    throw EngineError(QStringLiteral("%1 of %2 audio packets are damaged: %3")
                          .arg(o.damaged)
                          .arg(std::max(o.packets, o.expectedPackets))
                          .arg(QString::fromStdString(errorText(o.firstDamage)))
                          .toStdString(),
                      FailureKind::SourceDamaged, {o.firstDamage, systemErrorOf(o.firstDamage)});
}

std::optional<ClipReader::Frame> ClipReader::next()
{
    while (m_current < m_clips.size()) {
        const Clip& clip = m_clips[m_current];
        if (!clip.hasStream || (clip.length <= 0 && !clip.toEnd)) {
            endClip();
            continue;
        }
        if (!m_open)
            openClip(0);
        Open& o = *m_open;
        av_frame_unref(o.frame.get());
        Step s = Step::Ok;
        if (o.silence) {
            av_frame_move_ref(o.frame.get(), o.silence.get());
            o.silence.reset();
        } else {
            s = o.decoder->receive(o.frame.get());
        }
        if (s == Step::End || (s == Step::Again && o.draining)) {
            if (landedNowhere()) {
                seekFurtherBack();
                continue;
            }
            checkEnding();
            endClip();
            continue;
        }
        if (s == Step::Again) {
            // A seek into a long group of pictures (a camcorder's transport stream has no index
            // of its key frames) lands where nothing decodes until the next key frame, seconds on.
            if (landedNowhere() && o.packetTime > kFirstSeekMargin) {
                seekFurtherBack();
                continue;
            }
            readPacket();
            continue;
        }
        o.decoded = true;
        const int64_t ts = o.frame->best_effort_timestamp;
        const double t = ts == AV_NOPTS_VALUE ? o.lastTime + frameDuration(o.frame.get())
                                              : double(ts) * av_q2d(o.stream->time_base) - clip.origin;
        const double rel = t - clip.span.begin;
        if (landedLate(o.frame.get(), rel)) {
            seekFurtherBack();
            continue;
        }
        o.lastTime = t;
        o.lastEnd = std::max(o.lastEnd, rel + frameDuration(o.frame.get()));
        if (rel >= clip.length && !clip.toEnd) {
            endClip();
            continue;
        }
        // The frame nearest to the begin starts the video, so the first slot is never a copy.
        if (m_type == AVMEDIA_TYPE_VIDEO && rel < -0.5 * frameDuration(o.frame.get()))
            continue;
        if (m_type == AVMEDIA_TYPE_AUDIO && o.frame->sample_rate > 0
            && rel + double(o.frame->nb_samples) / o.frame->sample_rate <= 0)
            continue;
        return Frame{o.frame.get(), int(m_current), rel, o.stream};
    }
    return std::nullopt;
}

bool ClipReader::landedNowhere() const
{
    return !m_open->landingChecked && !m_open->decoded;
}

void ClipReader::seekFurtherBack()
{
    const double margin = m_open->seekMargin <= 0 ? kFirstSeekMargin : m_open->seekMargin * kSeekMarginGrowth;
    m_open.reset();
    openClip(margin);
}

bool ClipReader::landedLate(const AVFrame* frame, double time)
{
    Open& o = *m_open;
    if (o.landingChecked || !frame->key_frame)
        return false;
    o.landingChecked = true;
    return time > frameDuration(frame);
}

void ClipReader::checkEnding() const
{
    if (m_stop && *m_stop)
        return;
    const Clip& clip = m_clips[m_current];
    const Open& o = *m_open;
    if (fileStatus(clip.span.file).size < o.fileSize)
        throw EngineError("The source file became shorter while it was read.", FailureKind::SourceTruncated);
    const double stated = o.input.promisedEndSeconds(o.stream);
    if (stated <= 0)
        return; // only an estimate: the data ends where it ends
    const double promised = stated + o.input.startSeconds() - clip.origin;
    if (o.lastPacketCut)
        throw EngineError(QStringLiteral("The source's data breaks off at %1 s.")
                              .arg(secondsText(clip.span.begin + std::max(0.0, o.lastEnd)))
                              .toStdString(),
                          FailureKind::SourceDamaged);
    const double wanted = std::min(clip.span.end, promised) - clip.span.begin;
    const double shortfall = std::max(kShortfallSeconds, kShortfallShare * promised);
    const bool containerLength = !o.input.statesOwnLength(o.stream);
    if (o.lastEnd < wanted - shortfall
        && !(containerLength && dataRunsPast(clip.span.file, clip.span.begin + o.lastEnd + shortfall, m_stop)))
        throw EngineError(QStringLiteral("The source's data ends at %1 s, but the file says it lasts %2 s.")
                              .arg(secondsText(clip.span.begin + std::max(0.0, o.lastEnd)), secondsText(promised))
                              .toStdString(),
                          FailureKind::SourceTruncated);
}

void ClipReader::endClip()
{
    // What was read of the clip counts, whatever the stream was expected to hold.
    if (m_open && m_open->damaged > 0) {
        m_open->expectedPackets = 0;
        checkDamage();
    }
    m_open.reset();
    ++m_current;
}

} // namespace kdo::av
