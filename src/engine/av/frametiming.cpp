#include "engine/av/frametiming.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kdo::av {

namespace {

// Enough frames to see a change of rate in a clip's first half minute, read without decoding.
constexpr int kScanFrames = 1000;
constexpr int kFewestFrames = 8;
// Durations within this share of each other (or a timestamp tick) are one rate: a 29.97 fps
// clip stored in milliseconds alternates between 33 and 34 ms.
constexpr double kSameRateShare = 0.02;
// Frames off the dominant rate beyond this share make the timing variable; a few dropped frames
// (a double duration now and then) do not.
constexpr double kVariableShare = 0.1;
// A measured rate this close to a usual one is that one (29.97 and 30 are 0.1 % apart).
constexpr double kUsualRateTolerance = 0.0004;
constexpr std::array<AVRational, 13> kUsualRates{{{24000, 1001},
                                                  {24, 1},
                                                  {25, 1},
                                                  {30000, 1001},
                                                  {30, 1},
                                                  {48, 1},
                                                  {50, 1},
                                                  {60000, 1001},
                                                  {60, 1},
                                                  {12, 1},
                                                  {15, 1},
                                                  {100, 1},
                                                  {120, 1}}};

AVRational rateOf(double seconds)
{
    const double rate = 1.0 / seconds;
    const auto off = [rate](AVRational usual) { return std::abs(rate / av_q2d(usual) - 1.0); };
    const AVRational nearest = *std::min_element(kUsualRates.begin(), kUsualRates.end(),
                                                 [&](AVRational a, AVRational b) { return off(a) < off(b); });
    return off(nearest) <= kUsualRateTolerance ? nearest : av_d2q(rate, 100000);
}

} // namespace

FrameTiming frameTimingOf(std::vector<double> times, double tick)
{
    std::sort(times.begin(), times.end());
    std::vector<double> durations;
    for (size_t i = 1; i < times.size(); ++i)
        if (times[i] > times[i - 1])
            durations.push_back(times[i] - times[i - 1]);
    if (durations.size() + 1 < size_t(kFewestFrames))
        return {};
    std::sort(durations.begin(), durations.end());
    // Runs of durations close to the run's first make one rate each; the longest run wins.
    size_t bestBegin = 0;
    size_t bestEnd = 0;
    for (size_t begin = 0; begin < durations.size();) {
        const double reach = durations[begin] * (1.0 + kSameRateShare) + 1.5 * tick;
        size_t end = begin;
        while (end < durations.size() && durations[end] <= reach)
            ++end;
        if (end - begin > bestEnd - bestBegin) {
            bestBegin = begin;
            bestEnd = end;
        }
        begin = end;
    }
    double sum = 0;
    for (size_t i = bestBegin; i < bestEnd; ++i)
        sum += durations[i];
    FrameTiming timing;
    timing.dominantRate = rateOf(sum / double(bestEnd - bestBegin));
    timing.variable = double(durations.size() - (bestEnd - bestBegin)) > kVariableShare * double(durations.size());
    return timing;
}

FrameTiming scanFrameTiming(InputFile& input, const AVStream* stream)
{
    AVFormatContext* ctx = input.context();
    std::vector<AVDiscard> discards;
    for (unsigned i = 0; i < ctx->nb_streams; ++i) {
        discards.push_back(ctx->streams[i]->discard);
        ctx->streams[i]->discard = ctx->streams[i] == stream ? AVDISCARD_DEFAULT : AVDISCARD_ALL;
    }
    std::vector<double> times;
    PacketPtr packet = makePacket();
    while (int(times.size()) < kScanFrames && av_read_frame(ctx, packet.get()) >= 0) {
        const int64_t ts = packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts;
        if (packet->stream_index == stream->index && ts != AV_NOPTS_VALUE)
            times.push_back(double(ts) * av_q2d(stream->time_base));
        av_packet_unref(packet.get());
    }
    for (unsigned i = 0; i < ctx->nb_streams; ++i)
        ctx->streams[i]->discard = discards[i];
    return frameTimingOf(std::move(times), av_q2d(stream->time_base));
}

} // namespace kdo::av
