#include "engine/convert/smartcut.h"

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <string>

namespace kdo {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};
// A seek whose first key frame lies after the begin is repeated this much further back, growing.
constexpr double kFirstSeekMargin = 1.0;
constexpr double kSeekMarginGrowth = 4.0;
// The encoded pictures around the marks are few: a quality close to the source's costs little.
constexpr const char* kX264Quality = "18";
constexpr const char* kX265Quality = "20";
constexpr const char* kVp9Quality = "24";
// They are few, and the copied ones are the bulk of the file: speed counts more than size.
constexpr const char* kX26xPreset = "veryfast";
constexpr const char* kVp9CpuUsed = "5";
// Past the first copied key frame, the check of the join decodes this many packets beyond the
// source's decoding delay.
constexpr int kPacketsPastJoin = 4;

// The encoder that makes pictures a decoder of the copied ones takes: name, profile and options.
struct CutEncoder {
    const char* name = nullptr;
    OptionList options;
};

bool formatIs(const AVCodecParameters* par, std::initializer_list<AVPixelFormat> formats)
{
    return std::find(formats.begin(), formats.end(), AVPixelFormat(par->format)) != formats.end();
}

// The H.264 profile x264 makes for a source's profile; empty for one it cannot match.
std::string h264Profile(const AVCodecParameters* par)
{
    const bool eightBit = formatIs(par, {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P});
    switch (par->profile) {
    case FF_PROFILE_H264_BASELINE:
    case FF_PROFILE_H264_CONSTRAINED_BASELINE:
        return eightBit ? "baseline" : "";
    case FF_PROFILE_H264_MAIN:
        return eightBit ? "main" : "";
    case FF_PROFILE_H264_HIGH:
        return eightBit ? "high" : "";
    case FF_PROFILE_H264_HIGH_10:
        return formatIs(par, {AV_PIX_FMT_YUV420P10LE}) ? "high10" : "";
    default:
        return {};
    }
}

std::string hevcProfile(const AVCodecParameters* par)
{
    if (par->profile == FF_PROFILE_HEVC_MAIN && formatIs(par, {AV_PIX_FMT_YUV420P}))
        return "main";
    if (par->profile == FF_PROFILE_HEVC_MAIN_10 && formatIs(par, {AV_PIX_FMT_YUV420P10LE}))
        return "main10";
    return {};
}

bool vp9Matches(const AVCodecParameters* par)
{
    return (par->profile == FF_PROFILE_VP9_0 && formatIs(par, {AV_PIX_FMT_YUV420P}))
        || (par->profile == FF_PROFILE_VP9_2 && formatIs(par, {AV_PIX_FMT_YUV420P10LE}));
}

// HEVC's general_level_idc is thirty times the level ("3.1" is 93).
std::string hevcLevel(int levelIdc)
{
    return levelIdc > 0 ? QString::number(levelIdc / 30.0, 'f', 1).toStdString() : std::string();
}

// The encoder for the source's codec; throws CutRefused with the reason it cannot match the source.
CutEncoder cutEncoder(const AVCodecParameters* par)
{
    switch (par->codec_id) {
    case AV_CODEC_ID_H264: {
        const std::string profile = h264Profile(par);
        if (profile.empty())
            throw CutRefused("the encoder cannot match the source's H.264 profile");
        return {"libx264", {{"preset", kX26xPreset}, {"crf", kX264Quality}, {"profile", profile}}};
    }
    case AV_CODEC_ID_HEVC: {
        const std::string profile = hevcProfile(par);
        if (profile.empty())
            throw CutRefused("the encoder cannot match the source's H.265 profile");
        std::string params = "log-level=error:repeat-headers=1:open-gop=0";
        if (const std::string level = hevcLevel(par->level); !level.empty())
            params += ":level-idc=" + level;
        return {"libx265",
                {{"preset", kX26xPreset}, {"crf", kX265Quality}, {"profile", profile}, {"x265-params", params}}};
    }
    case AV_CODEC_ID_VP9:
        if (!vp9Matches(par))
            throw CutRefused("the encoder cannot match the source's VP9 profile");
        return {"libvpx-vp9",
                {{"deadline", "good"},
                 {"cpu-used", kVp9CpuUsed},
                 {"row-mt", "1"},
                 {"crf", kVp9Quality},
                 {"lag-in-frames", "0"},
                 {"auto-alt-ref", "0"}}};
    default:
        throw CutRefused(std::string("the encoder cannot match ") + avcodec_get_name(par->codec_id));
    }
}

av::CodecContextPtr openCutEncoder(const AVStream* from)
{
    const AVCodecParameters* par = from->codecpar;
    const CutEncoder choice = cutEncoder(par);
    const AVCodec* codec = avcodec_find_encoder_by_name(choice.name);
    if (!codec)
        throw CutRefused(std::string("no encoder ") + choice.name + " in this FFmpeg build");
    av::CodecContextPtr ctx(av::checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    av::setCodecOwner(ctx.get());
    ctx->thread_count = 0;
    ctx->width = par->width;
    ctx->height = par->height;
    ctx->pix_fmt = AVPixelFormat(par->format);
    ctx->time_base = from->time_base;
    ctx->framerate = from->avg_frame_rate.num > 0 ? from->avg_frame_rate : from->r_frame_rate;
    ctx->sample_aspect_ratio = par->sample_aspect_ratio;
    ctx->color_primaries = par->color_primaries;
    ctx->color_trc = par->color_trc;
    ctx->colorspace = par->color_space;
    ctx->color_range = par->color_range;
    ctx->chroma_sample_location = par->chroma_location;
    ctx->max_b_frames = 0;
    ctx->gop_size = std::numeric_limits<int>::max() / 2;
    if (par->codec_id == AV_CODEC_ID_H264 && par->level > 0)
        ctx->level = par->level;
    if (par->codec_id == AV_CODEC_ID_VP9)
        ctx->profile = par->profile;
    av::DictionaryPtr dict = av::makeDictionary(choice.options);
    AVDictionary* raw = dict.release();
    const int rc = avcodec_open2(ctx.get(), codec, &raw);
    dict.reset(raw);
    if (rc < 0)
        throw CutRefused("the encoder refused the source's settings: " + av::errorText(rc));
    return ctx;
}

} // namespace

struct SmartCutTrack::Group {
    std::vector<av::PacketPtr> packets; // in decoding order, a key frame first
    int64_t keyTime = AV_NOPTS_VALUE;
    int64_t first = std::numeric_limits<int64_t>::max(); // the earliest and latest picture times
    int64_t last = std::numeric_limits<int64_t>::min();
    bool refresh = false; // the key frame lets nothing after it refer to anything before it
    int reorder = 0;      // how many pictures one may come before in decoding order and after in showing order

    void add(av::PacketPtr packet)
    {
        const int64_t t = packet->pts;
        int later = 0;
        for (const av::PacketPtr& p : packets)
            later += p->pts > t ? 1 : 0;
        reorder = std::max(reorder, later);
        if (packets.empty())
            keyTime = t;
        first = std::min(first, t);
        last = std::max(last, t);
        packets.push_back(std::move(packet));
    }
};

SmartCutTrack::SmartCutTrack(PacketSource& packets, const AVStream* from, const CutMarks& marks)
    : m_packets(packets)
    , m_from(from)
    , m_timeBase(from->time_base)
{
    const AVCodecParameters* par = from->codecpar;
    // The encoder is asked now, so that a source it cannot match is known before anything is written.
    openCutEncoder(from);
    if (par->codec_id == AV_CODEC_ID_H264 || par->codec_id == AV_CODEC_ID_HEVC) {
        m_config = nal::readConfig(par->codec_id, {par->extradata, size_t(par->extradata_size)});
        if (!m_config)
            throw CutRefused("the source's decoder configuration cannot be read");
    }
    const AVRational rate = from->avg_frame_rate.num > 0 ? from->avg_frame_rate : from->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        throw CutRefused("the source's frame rate is not known");
    m_frame = std::max<int64_t>(1, av_rescale_q(1, av_inv_q(rate), m_timeBase));
    const int64_t start = packets.startIn(m_timeBase);
    const auto at = [&](double seconds) { return start + int64_t(std::llround(seconds / av_q2d(m_timeBase))); };
    // The frame nearest to each mark is the first one in, and the first one out.
    m_low = at(marks.begin) - m_frame / 2;
    m_high = std::isfinite(marks.end) ? at(marks.end) - m_frame / 2 : std::numeric_limits<int64_t>::max();
    prepare();
}

SmartCutTrack::~SmartCutTrack() = default;

double SmartCutTrack::origin() const
{
    return double(m_origin - m_packets.startIn(m_timeBase)) * av_q2d(m_timeBase);
}

double SmartCutTrack::position() const
{
    return m_position;
}

bool SmartCutTrack::readGroup()
{
    while (!m_ended) {
        av::PacketPtr packet = m_packets.next(m_from->index);
        if (!packet) {
            m_ended = true;
            break;
        }
        if (packet->pts == AV_NOPTS_VALUE)
            throw CutRefused("the source's pictures carry no times");
        const bool key = packet->flags & AV_PKT_FLAG_KEY;
        if (!m_reading && !key)
            continue; // before the first key frame after a seek
        if (!key) {
            m_reading->add(std::move(packet));
            continue;
        }
        const bool another = m_reading != nullptr;
        if (another)
            m_groups.push_back(std::move(m_reading));
        m_reading = std::make_unique<Group>();
        // Without a bitstream to look into (VP9), a key frame refers to nothing before it.
        m_reading->refresh = !m_config
                          || nal::isRefresh(m_from->codecpar->codec_id, {packet->data, size_t(packet->size)},
                                            m_config->lengthSize);
        m_reading->add(std::move(packet));
        if (another)
            return true;
    }
    if (!m_reading)
        return false;
    m_groups.push_back(std::move(m_reading));
    return true;
}

// Lands on the key frame at or before the begin mark; a demuxer that lands after it is asked again
// from further back, at last from the start.
void SmartCutTrack::seekToBegin()
{
    const double begin = double(m_low - m_packets.startIn(m_timeBase)) * av_q2d(m_timeBase);
    if (begin <= 0)
        return; // read from the start
    double margin = 0;
    while (begin - margin > 0) {
        m_groups.clear();
        m_reading.reset();
        m_ended = false;
        if (!m_packets.seek(begin - margin))
            return; // read from where the file is
        if (!readGroup())
            return;
        if (m_groups.front()->keyTime <= m_low)
            return;
        margin = margin <= 0 ? kFirstSeekMargin : margin * kSeekMarginGrowth;
    }
    m_groups.clear();
    m_reading.reset();
    m_ended = false;
    m_packets.seek(0);
}

SmartCutTrack::Place SmartCutTrack::placeOf(const Group& group) const
{
    if (group.last < m_low)
        return Place::Before;
    if (group.first >= m_high)
        return Place::After;
    return group.first >= m_low && group.last < m_high ? Place::Inside : Place::Partial;
}

bool SmartCutTrack::clean(const Group& group) const
{
    return group.refresh && group.first == group.keyTime;
}

bool SmartCutTrack::leadingInSpan(const Group& group) const
{
    return std::any_of(group.packets.begin(), group.packets.end(),
                       [&](const av::PacketPtr& p) { return p->pts < group.keyTime && p->pts >= m_low; });
}

// Finds the group that starts the output and the first one it copies, and the output's origin.
void SmartCutTrack::prepare()
{
    seekToBegin();
    while (true) {
        if (m_groups.empty() && !readGroup())
            throw CutRefused("the span holds no picture");
        const Place place = placeOf(*m_groups.front());
        if (place == Place::After)
            throw CutRefused("the span holds no picture");
        if (place != Place::Before)
            break;
        m_groups.pop_front();
    }
    const Group& head = *m_groups.front();
    if (placeOf(head) == Place::Inside && clean(head)) {
        m_origin = head.first;
    } else {
        if (!head.refresh && leadingInSpan(head))
            throw CutRefused("the first pictures after the begin mark refer to pictures before it (an open group)");
        if (m_groups.size() < 2 && !readGroup())
            throw CutRefused("no whole group of pictures lies between the marks");
        const Group& next = *m_groups[1];
        if (placeOf(next) != Place::Inside)
            throw CutRefused("no whole group of pictures lies between the marks");
        if (!clean(next))
            throw CutRefused("the key frame after the begin mark is not a clean start (an open group)");
        m_origin = std::numeric_limits<int64_t>::max();
        for (const av::PacketPtr& p : head.packets)
            if (p->pts >= m_low)
                m_origin = std::min(m_origin, p->pts);
    }
    m_delay = m_from->codecpar->video_delay;
    for (const auto& group : m_groups)
        m_delay = std::max(m_delay, group->reorder);
}

void SmartCutTrack::start(AVStream* to, av::OutputFile& output)
{
    m_to = to;
    m_output = &output;
}

void SmartCutTrack::step()
{
    if (m_groups.empty() && !readGroup()) {
        m_done = true;
        return;
    }
    std::unique_ptr<Group> group = std::move(m_groups.front());
    m_groups.pop_front();
    switch (placeOf(*group)) {
    case Place::Before:
        return;
    case Place::After:
        m_done = true;
        return;
    case Place::Inside:
        if (!m_lastCopied && m_written > 0 && !clean(*group))
            throw CutRefused("a key frame between the marks is not a clean start (an open group)");
        if (group->reorder > m_delay)
            throw CutRefused("the source's pictures come out of order more than its header says");
        copy(*group);
        return;
    case Place::Partial:
        if (!group->refresh && leadingInSpan(*group))
            throw CutRefused("the pictures before the end mark refer to pictures before their key frame");
        encode(*group);
        if (group->last >= m_high)
            m_done = true;
        return;
    }
}

void SmartCutTrack::copy(Group& group)
{
    const bool afterEncoded = !m_lastCopied && m_written > 0;
    if (afterEncoded)
        m_firstCopyEnd = group.keyTime + 1 - m_origin;
    for (size_t i = 0; i < group.packets.size(); ++i)
        write(i == 0 && afterEncoded && m_config ? withParameterSets(group.packets[i].get())
                                                 : std::move(group.packets[i]));
    m_lastCopied = true;
}

// The key frame after encoded pictures brings the source's own parameter sets again, in the
// packet, since the encoded ones replaced them.
av::PacketPtr SmartCutTrack::withParameterSets(const AVPacket* packet) const
{
    std::vector<std::span<const uint8_t>> units;
    for (const nal::Bytes& set : m_config->parameterSets)
        units.emplace_back(set);
    nal::Bytes data = nal::join(units, m_config->lengthSize);
    data.insert(data.end(), packet->data, packet->data + packet->size);
    av::PacketPtr out = av::makePacket();
    av::check(av_new_packet(out.get(), int(data.size())), "packet");
    std::memcpy(out->data, data.data(), data.size());
    av::check(av_packet_copy_props(out.get(), packet), "packet");
    return out;
}

void SmartCutTrack::encode(Group& group)
{
    if (m_lastCopied)
        m_tailStart = group.first - m_origin;
    av::Decoder decoder(m_from);
    av::CodecContextPtr encoder = openCutEncoder(m_from);
    av::FramePtr frame = av::makeFrame();
    av::PacketPtr packet = av::makePacket();
    std::map<int64_t, int64_t> durations;
    const auto drainEncoder = [&] {
        while (av::step(avcodec_receive_packet(encoder.get(), packet.get()), "encode") == av::Step::Ok) {
            av::PacketPtr out = av::makePacket();
            if (m_config && m_config->lengthSize > 0) {
                const nal::Bytes data = nal::join(nal::units({packet->data, size_t(packet->size)}, 0),
                                                  m_config->lengthSize);
                av::check(av_new_packet(out.get(), int(data.size())), "packet");
                std::memcpy(out->data, data.data(), data.size());
                av::check(av_packet_copy_props(out.get(), packet.get()), "packet");
                av_packet_unref(packet.get());
            } else {
                av_packet_move_ref(out.get(), packet.get());
            }
            const auto d = durations.find(out->pts);
            out->duration = d != durations.end() ? d->second : m_frame;
            write(std::move(out));
        }
    };
    const auto take = [&](const AVFrame* f) {
        const int64_t t = f->best_effort_timestamp;
        if (t == AV_NOPTS_VALUE || t < m_low || t >= m_high)
            return;
        av::FramePtr picture(av::checkAlloc(av_frame_clone(f), "video frame"));
        picture->pts = t;
        picture->pict_type = AV_PICTURE_TYPE_NONE;
        durations[t] = f->pkt_duration > 0 ? f->pkt_duration : m_frame;
        av::check(avcodec_send_frame(encoder.get(), picture.get()), "encode");
        drainEncoder();
    };
    for (av::PacketPtr& p : group.packets) {
        decoder.send(p.get());
        while (decoder.receive(frame.get()) == av::Step::Ok) {
            take(frame.get());
            av_frame_unref(frame.get());
        }
    }
    decoder.send(nullptr);
    while (decoder.receive(frame.get()) == av::Step::Ok) {
        take(frame.get());
        av_frame_unref(frame.get());
    }
    av::check(avcodec_send_frame(encoder.get(), nullptr), "encode");
    drainEncoder();
    m_lastCopied = false;
}

// Decoding times follow from the showing times as a muxer's own would, with the source's decoding
// delay for every part: they rise through each join of copied and encoded pictures.
void SmartCutTrack::write(av::PacketPtr packet)
{
    packet->pts -= m_origin;
    if (m_dtsWindow.empty()) {
        m_dtsWindow.assign(size_t(m_delay) + 1, 0);
        for (int i = 1; i <= m_delay; ++i)
            m_dtsWindow[size_t(i)] = packet->pts + int64_t(i - m_delay - 1) * m_frame;
    }
    m_dtsWindow[0] = packet->pts;
    for (size_t i = 0; i < size_t(m_delay) && m_dtsWindow[i] > m_dtsWindow[i + 1]; ++i)
        std::swap(m_dtsWindow[i], m_dtsWindow[i + 1]);
    packet->dts = m_dtsWindow[0];
    if (m_lastDts != AV_NOPTS_VALUE && packet->dts <= m_lastDts)
        throw CutRefused("the pictures' decoding order cannot be kept across a join");
    m_lastDts = packet->dts;
    m_position = std::max(m_position, double(packet->pts) * av_q2d(m_timeBase));
    m_writtenTimes.push_back(packet->pts);
    packet->stream_index = m_to->index;
    packet->pos = -1;
    av_packet_rescale_ts(packet.get(), m_timeBase, m_to->time_base);
    m_output->write(packet.get());
    ++m_written;
}

namespace {

// Decodes `stream` of `input` from where it stands, checking each picture, and gives the times of
// the pictures; reading stops `past` packets after the first one at or after `until` (none: at the
// end).
std::vector<int64_t> decodedTimes(av::InputFile& input, const AVStream* stream, std::optional<int64_t> until,
                                  int past = 0)
{
    int beyond = -1; // packets read since the first one at or after `until`
    av::Decoder decoder(stream);
    AVCodecContext* ctx = decoder.context();
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    std::vector<int64_t> times;
    const auto receive = [&] {
        int rc = 0;
        while ((rc = avcodec_receive_frame(ctx, frame.get())) >= 0) {
            if (frame->decode_error_flags != 0 || (frame->flags & AV_FRAME_FLAG_CORRUPT))
                throw CutRefused("a picture at a join does not decode cleanly");
            times.push_back(frame->best_effort_timestamp);
            av_frame_unref(frame.get());
        }
        if (rc != AVERROR(EAGAIN) && rc != AVERROR_EOF)
            throw CutRefused("a picture at a join does not decode: " + av::errorText(rc));
    };
    while (av_read_frame(input.context(), packet.get()) >= 0) {
        const bool ours = packet->stream_index == stream->index;
        if (ours && until && (beyond >= 0 || packet->pts >= *until))
            ++beyond;
        const bool done = beyond > past;
        if (ours && !done) {
            const int rc = avcodec_send_packet(ctx, packet.get());
            if (rc < 0)
                throw CutRefused("a packet at a join does not decode: " + av::errorText(rc));
        }
        av_packet_unref(packet.get());
        if (done)
            break;
        if (ours)
            receive();
    }
    avcodec_send_packet(ctx, nullptr);
    receive();
    std::sort(times.begin(), times.end());
    return times;
}

// Whether `decoded` holds exactly the pictures `written` has in [from, to), within a tick.
bool same(const std::vector<int64_t>& written, const std::vector<int64_t>& decoded, int64_t from, int64_t to)
{
    std::vector<int64_t> expected;
    for (int64_t t : written)
        if (t >= from && t < to)
            expected.push_back(t);
    std::vector<int64_t> got;
    for (int64_t t : decoded)
        if (t >= from && t < to)
            got.push_back(t);
    std::sort(expected.begin(), expected.end());
    if (expected.size() != got.size())
        return false;
    for (size_t i = 0; i < got.size(); ++i)
        if (std::llabs(got[i] - expected[i]) > 1)
            return false;
    return true;
}

} // namespace

void SmartCutTrack::verify(const QString& file) const
{
    if (!m_firstCopyEnd && !m_tailStart)
        return;
    av::InputFile input(file, kOpenTimeout);
    input.clearDeadline();
    AVFormatContext* ctx = input.context();
    const AVStream* stream = ctx->streams[m_to->index];
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == m_to->index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const auto out = [&](int64_t t) { return av_rescale_q(t, m_timeBase, stream->time_base); };
    std::vector<int64_t> written;
    for (int64_t t : m_writtenTimes)
        written.push_back(out(t));
    constexpr int64_t kAll = std::numeric_limits<int64_t>::max();
    if (m_firstCopyEnd) {
        // The encoded pictures and the first copied key frame, with a few packets after it decoded too.
        const int64_t end = out(*m_firstCopyEnd);
        if (!same(written, decodedTimes(input, stream, end, m_delay + kPacketsPastJoin),
                  std::numeric_limits<int64_t>::min(), end))
            throw CutRefused("the pictures at the begin mark's join do not come out as written");
    }
    if (m_tailStart) {
        // The encoded pictures after the last copied group start with a refresh of their own.
        const int64_t from = out(*m_tailStart);
        av::check(av_seek_frame(ctx, stream->index, from, AVSEEK_FLAG_BACKWARD), "seek the cut output");
        if (!same(written, decodedTimes(input, stream, std::nullopt), from, kAll))
            throw CutRefused("the pictures at the end mark's join do not come out as written");
    }
}

} // namespace kdo
