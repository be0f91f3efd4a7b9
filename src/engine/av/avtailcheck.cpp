#include "engine/av/avtailcheck.h"

#include "engine/av/avdecoder.h"
#include "engine/engineerror.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace kdo::av {

namespace {

// The decoding starts this long before the stated end (from the key frame before it).
constexpr double kTailSeconds = 3.0;
// A stream that ends this much before its stated end is cut short.
constexpr double kEndTolerance = 0.5;

struct TailStream {
    const AVStream* stream = nullptr;
    std::unique_ptr<Decoder> decoder;
    double statedEnd = 0;   // seconds after the file's start time
    double decodedEnd = -1; // the end of the last decoded frame, likewise; -1: none decoded
};

// The end of each frame the decoder gives out.
void receiveAll(TailStream& tail, AVFrame* frame, double start)
{
    while (tail.decoder->receive(frame) == Step::Ok) {
        const int64_t pts = frame->best_effort_timestamp;
        if (pts != AV_NOPTS_VALUE) {
            const double timeBase = av_q2d(tail.stream->time_base);
            tail.decodedEnd = std::max(tail.decodedEnd, double(pts + frame->pkt_duration) * timeBase - start);
        }
        av_frame_unref(frame);
    }
}

bool decodesTail(InputFile& input)
{
    AVFormatContext* context = input.context();
    std::vector<TailStream> tails;
    double stated = 0; // the earliest stated end: the decoding starts before every stream's end
    for (unsigned i = 0; i < context->nb_streams; ++i) {
        const AVStream* stream = context->streams[i];
        const AVMediaType type = stream->codecpar->codec_type;
        if ((type != AVMEDIA_TYPE_AUDIO && type != AVMEDIA_TYPE_VIDEO)
            || (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
            continue;
        TailStream tail;
        tail.stream = stream;
        tail.statedEnd = input.promisedEndSeconds(stream);
        if (!(tail.statedEnd > 0))
            tail.statedEnd = input.durationSeconds();
        tail.decoder = std::make_unique<Decoder>(stream, 1);
        stated = stated == 0 ? tail.statedEnd : std::min(stated, tail.statedEnd);
        tails.push_back(std::move(tail));
    }
    if (tails.empty() || !(stated > 0))
        return false;
    const double start = input.startSeconds();
    const auto target = int64_t((start + std::max(0.0, stated - kTailSeconds)) * AV_TIME_BASE);
    if (av_seek_frame(context, -1, target, AVSEEK_FLAG_BACKWARD) < 0)
        avformat_flush(context);
    PacketPtr packet = makePacket();
    FramePtr frame = makeFrame();
    while (av_read_frame(context, packet.get()) >= 0) {
        for (TailStream& tail : tails)
            if (packet->stream_index == tail.stream->index) {
                tail.decoder->send(packet.get());
                receiveAll(tail, frame.get(), start);
            }
        av_packet_unref(packet.get());
    }
    if (input.workBudgetSpent())
        return false;
    return std::all_of(tails.begin(), tails.end(), [&frame, start](TailStream& tail) {
        tail.decoder->send(nullptr);
        receiveAll(tail, frame.get(), start);
        return tail.decodedEnd >= tail.statedEnd - kEndTolerance;
    });
}

} // namespace

bool decodesToStatedEnd(const QString& path, const WorkBudget& budget)
{
    try {
        InputFile input(path, budget);
        return decodesTail(input);
    } catch (const EngineError&) {
        return false;
    }
}

} // namespace kdo::av
