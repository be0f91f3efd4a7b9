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

// HEVC carries its HDR levels in the first picture's messages rather than in the container: the
// encoder needs them before the conversion starts.
HdrMetadata firstFrameHdr(InputFile& input, const AVStream* st, HdrMetadata known)
{
    constexpr int kMaxPackets = 64;
    Decoder decoder(st);
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    for (int i = 0; i < kMaxPackets && av_read_frame(input.context(), packet.get()) >= 0; ++i) {
        if (packet->stream_index == st->index)
            decoder.send(packet.get());
        av_packet_unref(packet.get());
        if (decoder.receive(frame.get()) == Step::Ok)
            return frameHdrMetadata(known, frame.get());
    }
    return known;
}

} // namespace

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
    bool lastPacketCut = false; // the last packet read was cut short by the end of the file
    qint64 fileSize = 0;

    Open(const QString& file, const std::atomic<bool>* stop)
        : input(file, kOpenTimeout, stop)
        , fileSize(fileStatus(file).size)
    {
    }
    // Reads `opened`, which has read nothing but its stream information yet.
    Open(InputFile&& opened, const QString& file)
        : input(std::move(opened))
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
        auto opened = std::make_unique<InputFile>(span.file, kOpenTimeout, stop);
        InputFile& input = *opened;
        const double duration = input.durationSeconds();
        // An end at or past the source's end is the real end, wherever the data puts it. A begin at
        // or past a length the file states leaves nothing, whatever data (a codec's padding) still
        // follows it; a length guessed from the bitrate may fall short of the data, so it decides nothing.
        const bool stated = input.context()->duration_estimation_method != AVFMT_DURATION_FROM_BITRATE;
        const bool pastEnd = stated && duration > 0 && !(span.begin < duration);
        const bool toEnd = !(span.end < duration) && !(duration <= 0 && std::isfinite(span.end)) && !pastEnd;
        const double end = toEnd || pastEnd ? duration : span.end;
        Clip clip{span, offset, std::max(0.0, end - span.begin), false, toEnd};
        if (const AVStream* st = pickStream(input)) {
            clip.hasStream = true;
            if (!m_format) {
                m_format = formatOf(st);
                if (m_format->picture.hdr() && !(m_format->hdr.mastering && m_format->hdr.light))
                    m_format->hdr = firstFrameHdr(input, st, m_format->hdr);
                else if (m_clips.empty())
                    m_firstInput = std::move(opened); // read nothing yet: the first clip reads it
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
    std::unique_ptr<Open> open = m_current == 0 && m_firstInput
                                   ? std::make_unique<Open>(std::move(*m_firstInput), clip.span.file)
                                   : std::make_unique<Open>(clip.span.file, m_stop);
    m_firstInput.reset();
    open->input.clearDeadline();
    open->stream = pickStream(open->input);
    if (!open->stream)
        throw EngineError("a clip lost its stream", FailureKind::SourceUnreadable);
    open->decoder = std::make_unique<Decoder>(open->stream);
    for (unsigned i = 0; i < open->input.context()->nb_streams; ++i)
        open->input.context()->streams[i]->discard = i == unsigned(open->stream->index) ? AVDISCARD_DEFAULT
                                                                                        : AVDISCARD_ALL;
    // The seek should land on the key frame at or before the begin; frames before the begin are
    // dropped below. A demuxer that seeks by timestamp alone (an MPEG program stream) may land
    // after it, which next() notices. A file that cannot seek is decoded from its start.
    open->seekMargin = -1;
    if (clip.span.begin > 0 && clip.span.begin > seekMargin) {
        const double start = open->input.startSeconds();
        const auto target = int64_t((start + clip.span.begin - seekMargin) * AV_TIME_BASE);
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
            throw EngineError("The source cannot be read to its end: " + errorText(rc),
                              failureKind(rc, FailureKind::SourceDamaged));
        // The end of the file or a stop: decode what the decoder still holds.
        o.decoder->send(nullptr);
        o.draining = true;
        return false;
    }
    o.lastPacketCut = (o.packet->flags & AV_PKT_FLAG_CORRUPT) != 0;
    if (o.packet->stream_index == o.stream->index)
        o.decoder->send(o.packet.get());
    av_packet_unref(o.packet.get());
    return true;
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
        const Step s = o.decoder->receive(o.frame.get());
        if (s == Step::End || (s == Step::Again && o.draining)) {
            checkEnding();
            endClip();
            continue;
        }
        if (s == Step::Again) {
            readPacket();
            continue;
        }
        const int64_t ts = o.frame->best_effort_timestamp;
        const double t = ts == AV_NOPTS_VALUE ? o.lastTime + frameDuration(o.frame.get())
                                              : double(ts) * av_q2d(o.stream->time_base) - o.input.startSeconds();
        const double rel = t - clip.span.begin;
        if (landedLate(o.frame.get(), rel)) {
            const double margin = o.seekMargin <= 0 ? kFirstSeekMargin : o.seekMargin * kSeekMarginGrowth;
            m_open.reset();
            openClip(margin);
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
    const double promised = o.input.promisedEndSeconds(o.stream);
    if (promised <= 0)
        return; // only an estimate: the data ends where it ends
    if (o.lastPacketCut)
        throw EngineError(QStringLiteral("The source's data breaks off at %1 s.")
                              .arg(secondsText(clip.span.begin + std::max(0.0, o.lastEnd)))
                              .toStdString(),
                          FailureKind::SourceDamaged);
    const double wanted = std::min(clip.span.end, promised) - clip.span.begin;
    if (o.lastEnd < wanted - std::max(kShortfallSeconds, kShortfallShare * promised))
        throw EngineError(QStringLiteral("The source's data ends at %1 s, but the file says it lasts %2 s.")
                              .arg(secondsText(clip.span.begin + std::max(0.0, o.lastEnd)), secondsText(promised))
                              .toStdString(),
                          FailureKind::SourceTruncated);
}

void ClipReader::endClip()
{
    m_open.reset();
    ++m_current;
}

} // namespace kdo::av
