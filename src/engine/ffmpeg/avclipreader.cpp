/*
 * Reads one media type, video or audio, from a list of clip spans as one stream of decoded frames.
 * The constructor opens each file once to measure its clip, cut the clip's end to the file's
 * duration and lay the clips end to end by offset; the first clip with a matching stream fixes the
 * format. next then opens one clip at a time in an Open bundle, seeks near its begin and decodes.
 * It drops frames before the begin and moves on once a frame reaches the clip's length or the
 * decoder runs dry.
 */
#include "engine/ffmpeg/avclipreader.h"

#include <chrono>

namespace kdo::av {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};

ClipFormat formatOf(const AVStream* st)
{
    ClipFormat f;
    f.type = st->codecpar->codec_type;
    f.width = st->codecpar->width;
    f.height = st->codecpar->height;
    f.frameRate = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
    f.sampleRate = st->codecpar->sample_rate;
    f.channels = st->codecpar->ch_layout.nb_channels;
    return f;
}

} // namespace

double ClipReader::frameDuration(const AVFrame* frame) const
{
    if (m_type == AVMEDIA_TYPE_AUDIO)
        return frame->sample_rate > 0 ? double(frame->nb_samples) / frame->sample_rate : 0.0;
    const double fps = av_q2d(m_format->frameRate);
    return fps > 0 ? 1.0 / fps : 0.04;
}

// Everything one open clip needs; next hands out this bundle's frame, so a returned Frame stays
// valid only until the following next call, which unrefs the frame or drops the bundle.
struct ClipReader::Open {
    InputFile input;
    AVStream* stream = nullptr;
    std::unique_ptr<Decoder> decoder;
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    bool draining = false;
    double lastTime = -1e9;

    Open(const QString& file, const std::atomic<bool>* stop)
        : input(file, kOpenTimeout, stop)
    {
    }
};

ClipReader::ClipReader(const std::vector<ClipSpan>& clips, AVMediaType type, const std::atomic<bool>* stop)
    : m_type(type)
    , m_stop(stop)
{
    double offset = 0;
    for (const ClipSpan& span : clips) {
        InputFile input(span.file, kOpenTimeout, stop);
        const double duration = input.durationSeconds();
        const double end = duration > 0 ? std::min(span.end, duration) : span.end;
        // Example: a span of 10 to 20 s on a 15 s file is cut to length 5, and the next clip
        // starts 5 s later; a begin past the end gives length 0, and next skips that clip.
        Clip clip{span, offset, std::max(0.0, end - span.begin), false};
        if (const AVStream* st = input.bestStream(type)) {
            clip.hasStream = true;
            if (!m_format)
                m_format = formatOf(st);
        }
        offset += clip.length;
        m_clips.push_back(clip);
    }
}

ClipReader::~ClipReader() = default;

double ClipReader::span() const
{
    return m_clips.empty() ? 0.0 : m_clips.back().offset + m_clips.back().length;
}

void ClipReader::openClip()
{
    const Clip& clip = m_clips[m_current];
    auto open = std::make_unique<Open>(clip.span.file, m_stop);
    open->input.clearDeadline();
    open->stream = open->input.bestStream(m_type);
    if (!open->stream)
        throw EngineError("a clip lost its stream");
    open->decoder = std::make_unique<Decoder>(open->stream);
    // Every other stream is marked for discard so the demuxer drops its packets; readPacket still
    // filters packets by stream index.
    for (unsigned i = 0; i < open->input.context()->nb_streams; ++i)
        open->input.context()->streams[i]->discard = i == unsigned(open->stream->index) ? AVDISCARD_DEFAULT
                                                                                           : AVDISCARD_ALL;
    // The seek lands on the key frame at or before the begin; frames before it are dropped below.
    // A file that cannot seek is decoded from its start.
    if (clip.span.begin > 0) {
        const double start = open->input.startSeconds();
        // With stream -1, av_seek_frame takes AV_TIME_BASE units that include the container's
        // start time: a start of 1.5 s and a begin of 10 s seek to 11500000.
        const auto target = int64_t((start + clip.span.begin) * AV_TIME_BASE);
        if (av_seek_frame(open->input.context(), -1, target, AVSEEK_FLAG_BACKWARD) >= 0)
            open->decoder->flush();
    }
    m_open = std::move(open);
}

bool ClipReader::readPacket()
{
    Open& o = *m_open;
    const int rc = av_read_frame(o.input.context(), o.packet.get());
    if (rc < 0) {
        // End of file, a damaged tail or a stop: decode what the decoder still holds.
        o.decoder->send(nullptr);
        o.draining = true;
        return false;
    }
    if (o.packet->stream_index == o.stream->index)
        o.decoder->send(o.packet.get());
    av_packet_unref(o.packet.get());
    return true;
}

std::optional<ClipReader::Frame> ClipReader::next()
{
    while (m_current < m_clips.size()) {
        const Clip& clip = m_clips[m_current];
        if (!clip.hasStream || clip.length <= 0) {
            endClip();
            continue;
        }
        if (!m_open)
            openClip();
        Open& o = *m_open;
        av_frame_unref(o.frame.get());
        const Step s = o.decoder->receive(o.frame.get());
        if (s == Step::End) {
            endClip();
            continue;
        }
        if (s == Step::Again) {
            if (!o.draining)
                readPacket();
            else
                endClip();
            continue;
        }
        const int64_t ts = o.frame->best_effort_timestamp;
        const double t = ts == AV_NOPTS_VALUE ? o.lastTime + frameDuration(o.frame.get())
                                              : double(ts) * av_q2d(o.stream->time_base) - o.input.startSeconds();
        o.lastTime = t;
        // rel is the frame's time from the clip's begin; a frame at or past the clip's length ends
        // the clip, so begin 10 with length 5 ends at the frame at t = 15.
        const double rel = t - clip.span.begin;
        if (rel >= clip.length) {
            endClip();
            continue;
        }
        if (m_type == AVMEDIA_TYPE_VIDEO && rel < -0.001)
            continue;
        // An audio frame is dropped only when it ends at or before the begin; a frame that
        // straddles the begin is returned with a negative rel.
        if (m_type == AVMEDIA_TYPE_AUDIO && o.frame->sample_rate > 0
            && rel + double(o.frame->nb_samples) / o.frame->sample_rate <= 0)
            continue;
        return Frame{o.frame.get(), int(m_current), rel};
    }
    return std::nullopt;
}

void ClipReader::endClip()
{
    m_open.reset();
    ++m_current;
}

} // namespace kdo::av
