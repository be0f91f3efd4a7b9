#include "engine/av/avprobe.h"

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"

#include <QFileInfo>

namespace kdo::av {

namespace {

constexpr int kMaxProbePackets = 500;

// True when the stream yields a decoded frame within the first packets of the file.
bool decodesFrame(InputFile& input, AVStream* stream)
{
    Decoder decoder(stream);
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    // Back to the start for the second stream; a file that cannot seek is read on from where it is.
    const int64_t start = input.context()->start_time == AV_NOPTS_VALUE ? 0 : input.context()->start_time;
    if (av_seek_frame(input.context(), -1, start, AVSEEK_FLAG_BACKWARD) < 0)
        avformat_flush(input.context());
    for (int i = 0; i < kMaxProbePackets; ++i) {
        const int rc = av_read_frame(input.context(), packet.get());
        if (rc < 0) {
            decoder.send(nullptr);
            return decoder.receive(frame.get()) == Step::Ok;
        }
        const bool ours = packet->stream_index == stream->index;
        if (ours)
            decoder.send(packet.get());
        av_packet_unref(packet.get());
        if (ours && decoder.receive(frame.get()) == Step::Ok)
            return true;
    }
    return false;
}

} // namespace

ProbeResult probeMedia(const QString& path, std::chrono::milliseconds timeout)
{
    ProbeResult result;
    const QFileInfo info(path);
    if (!info.isFile() || info.size() == 0)
        return result;
    try {
        InputFile input(path, timeout);
        AVStream* video = input.bestStream(AVMEDIA_TYPE_VIDEO);
        AVStream* audio = input.bestStream(AVMEDIA_TYPE_AUDIO);
        const bool videoOk = video && decodesFrame(input, video);
        const bool audioOk = audio && decodesFrame(input, audio);
        if (!videoOk && !audioOk)
            return result;
        result.duration = input.durationSeconds();
        if (videoOk) {
            result.width = video->codecpar->width;
            result.height = video->codecpar->height;
        }
    } catch (const EngineError&) {
        return ProbeResult{};
    }
    return result;
}

} // namespace kdo::av
