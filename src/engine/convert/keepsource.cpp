#include "engine/convert/keepsource.h"

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"
#include "engine/convert/nalunits.h"

#include <algorithm>
#include <chrono>

namespace kdo {

namespace {

constexpr std::chrono::milliseconds kOpenTimeout{10000};
// Enough packets to tell a bit rate within a few percent: about five seconds of AAC or Opus.
constexpr int kMeasuredPackets = 250;
// A first picture comes within this many packets of a readable file.
constexpr int kFirstPicturePackets = 64;

// The bit rate and longest packet of the first packets of stream `index` of `file`.
void measure(KeepSource& facts, int index, const QString& file, const std::atomic<bool>* stop)
{
    av::InputFile input(file, kOpenTimeout, stop);
    AVFormatContext* ctx = input.context();
    if (index >= int(ctx->nb_streams))
        return;
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    const AVRational tb = ctx->streams[index]->time_base;
    av::PacketPtr packet = av::makePacket();
    long long bytes = 0;
    int64_t duration = 0;
    int64_t longest = 0;
    for (int n = 0; n < kMeasuredPackets && av_read_frame(ctx, packet.get()) >= 0;) {
        if (packet->stream_index == index) {
            bytes += packet->size;
            duration += packet->duration;
            longest = std::max(longest, packet->duration);
            ++n;
        }
        av_packet_unref(packet.get());
    }
    if (duration > 0 && facts.bitRate <= 0)
        facts.bitRate = (long long)(double(bytes) * 8 / (double(duration) * av_q2d(tb)));
    if (longest > 0 && facts.packetSeconds <= 0)
        facts.packetSeconds = double(longest) * av_q2d(tb);
}

// H.264 and H.265 may say only in their pictures that they are interlaced (MBAFF, field pictures).
bool firstPictureInterlaced(int index, const QString& file, const std::atomic<bool>* stop)
{
    av::InputFile input(file, kOpenTimeout, stop);
    AVFormatContext* ctx = input.context();
    if (index >= int(ctx->nb_streams))
        return false;
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = int(i) == index ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    av::Decoder decoder(ctx->streams[index], 1);
    av::PacketPtr packet = av::makePacket();
    av::FramePtr frame = av::makeFrame();
    for (int n = 0; n < kFirstPicturePackets && av_read_frame(ctx, packet.get()) >= 0; ++n) {
        if (packet->stream_index == index)
            decoder.send(packet.get());
        av_packet_unref(packet.get());
        if (decoder.receive(frame.get()) == av::Step::Ok)
            return frame->interlaced_frame != 0;
    }
    return false;
}

// Whether the stream may hold field pictures its container does not mention: an H.264 stream whose
// sequence parameter set allows them, or any H.265 stream.
bool mayCodeFields(const AVCodecParameters* par)
{
    if (par->codec_id == AV_CODEC_ID_HEVC)
        return true;
    if (par->codec_id != AV_CODEC_ID_H264)
        return false;
    const std::optional<nal::Config> config = nal::readConfig(par->codec_id,
                                                              {par->extradata, size_t(par->extradata_size)});
    const std::optional<bool> framesOnly = config ? nal::h264FramesOnly(*config) : std::nullopt;
    return !framesOnly.value_or(false);
}

} // namespace

KeepSource describeKeepSource(const AVStream* stream, const QString& file, const std::atomic<bool>* stop)
{
    const AVCodecParameters* par = stream->codecpar;
    KeepSource facts;
    facts.codec = par->codec_id;
    if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
        const bool told = par->field_order != AV_FIELD_UNKNOWN && par->field_order != AV_FIELD_PROGRESSIVE;
        facts.interlaced = told || (mayCodeFields(par) && firstPictureInterlaced(stream->index, file, stop));
        return facts;
    }
    if (par->codec_type != AVMEDIA_TYPE_AUDIO)
        return facts;
    facts.sampleRate = par->sample_rate;
    facts.channels = par->ch_layout.nb_channels;
    facts.bitRate = par->bit_rate;
    if (par->frame_size > 0 && par->sample_rate > 0)
        facts.packetSeconds = double(par->frame_size) / par->sample_rate;
    if (facts.bitRate <= 0 || facts.packetSeconds <= 0)
        measure(facts, stream->index, file, stop);
    return facts;
}

} // namespace kdo
