#include "engine/convert/encodingplan.h"

#include "engine/engineerror.h"

#include <QString>

#include <algorithm>
#include <array>

namespace kdo {

namespace {

// The AAC encoder's sampling rates; another source rate goes to the nearest of them.
constexpr std::array kAacRates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000, 64000, 88200, 96000};
constexpr int kOpusRate = 48000;
constexpr int kMaxFlacRate = 655350;
// 7.1: AAC, Opus and FLAC all carry up to eight channels.
constexpr int kMaxChannels = 8;
// x264 and x265 take a CRF up to 51, libvpx and SVT-AV1 up to 63.
constexpr int kMaxX26xCrf = 51;
constexpr int kMaxAomCrf = 63;

// Presets per speed (Faster, Balanced, Smaller). SVT-AV1's balanced preset 9 takes less CPU and wall
// time than x265's medium on 720p here (preset 8 takes more CPU); VP9's cpu-used trades the same
// way within the "good" deadline.
constexpr std::array<const char*, 3> kX264Presets{"veryfast", "medium", "slow"};
constexpr std::array<const char*, 3> kX265Presets{"veryfast", "medium", "slow"};
constexpr std::array<const char*, 3> kSvtAv1Presets{"11", "9", "7"};
constexpr std::array<const char*, 3> kVp9CpuUsed{"5", "4", "2"};

size_t speedIndex(EncoderSpeed speed)
{
    return size_t(std::clamp(int(speed), 0, 2));
}

const char* encoderName(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::H264:
        return "libx264";
    case VideoCodec::H265:
        return "libx265";
    case VideoCodec::Av1:
        return "libsvtav1";
    case VideoCodec::Vp9:
        return "libvpx-vp9";
    }
    throw EngineError("video codec " + std::to_string(int(codec)) + " does not exist");
}

constexpr int kMinSide = 64;
constexpr int kMaxSide = 8192;

std::pair<int, int> outputSize(const EditProperties& p)
{
    // 4:2:0 needs even sides; SVT-AV1 refuses pictures smaller than 64 x 64 (kept by scaling up).
    return {roundDownTo(std::clamp(p.outputWidth, kMinSide, kMaxSide), 2),
            roundDownTo(std::clamp(p.outputHeight, kMinSide, kMaxSide), 2)};
}

// H.265, AV1 and VP9 carry 10-bit HDR unless the user wants SDR everywhere.
bool keepsHdr(VideoCodec codec, const EncodingSettings& settings)
{
    return codec != VideoCodec::H264 && !settings.hdrToSdr;
}

// x265 writes the HDR10 levels only when told them; x/y in 0.00002, luminance in 0.0001 units.
// Put together with QString: GCC 12 at -O3 warns falsely (-Wrestrict) on "(" + std::string.
std::string x265HdrParams(const av::HdrMetadata& hdr)
{
    QString params = QStringLiteral(":hdr10=1");
    const auto scaled = [](AVRational value, int64_t units) {
        return qlonglong(av_rescale(value.num, units, value.den));
    };
    if (hdr.mastering && hdr.mastering->has_primaries && hdr.mastering->has_luminance) {
        const AVMasteringDisplayMetadata& m = *hdr.mastering;
        const auto xy = [&](const AVRational(&point)[2]) {
            return QStringLiteral("(%1,%2)").arg(scaled(point[0], 50000)).arg(scaled(point[1], 50000));
        };
        params += QStringLiteral(":master-display=G%1B%2R%3WP%4")
                      .arg(xy(m.display_primaries[1]), xy(m.display_primaries[2]), xy(m.display_primaries[0]),
                           xy(m.white_point))
                + QStringLiteral("L(%1,%2)").arg(scaled(m.max_luminance, 10000)).arg(scaled(m.min_luminance, 10000));
    }
    if (hdr.light)
        params += QStringLiteral(":max-cll=%1,%2").arg(hdr.light->MaxCLL).arg(hdr.light->MaxFALL);
    return params.toStdString();
}

VideoPlan encodedVideo(VideoCodec codec, const EditProperties& p, const SourceInfo& source, av::PictureTarget& made)
{
    VideoPlan v;
    v.encoder = encoderName(codec);
    v.frameRate = source.frameRate.den > 0 && av_q2d(source.frameRate) >= 1.0 && av_q2d(source.frameRate) <= 240.0
                    ? source.frameRate
                    : AVRational{25, 1};
    // MP4, Matroska and WebM hold each picture's own time: a source of several rates keeps them.
    v.variableTiming = source.variableFrameRate;
    v.maxBFrames = -1;
    v.options = videoEncoderOptions(codec, p.encoding);
    if (!p.encoding.constantQuality)
        v.bitRate = std::max(p.encoding.videoBitrate, 16000);

    // The source's own size keeps its pixel shape: MP4, Matroska and WebM carry it.
    av::PictureTarget target;
    target.keepSampleAspect = true;
    if (keepsHdr(codec, p.encoding))
        target.hdrFormat = AV_PIX_FMT_YUV420P10LE;
    if (!asksOwnSize(p.outputWidth, p.outputHeight, source))
        std::tie(target.width, target.height) = outputSize(p);
    made = fitPicture(v, source, target);
    if (std::min(v.width, v.height) < kMinSide || std::max(v.width, v.height) > kMaxSide) {
        target.width = roundDownTo(std::clamp(v.width, kMinSide, kMaxSide), 2);
        target.height = roundDownTo(std::clamp(v.height, kMinSide, kMaxSide), 2);
        made = fitPicture(v, source, target);
    }
    if (made.hdrFormat && codec == VideoCodec::H265)
        for (auto& [key, value] : v.options)
            if (key == "x265-params")
                value += x265HdrParams(source.hdr);
    return v;
}

AudioPlan encodedAudio(AudioCodec codec, const EncodingSettings& settings, const SourceInfo& source)
{
    AudioPlan a;
    a.channels = std::clamp(source.channels, 1, settings.foldToStereo ? 2 : kMaxChannels);
    switch (codec) {
    case AudioCodec::Aac: {
        a.encoder = "aac";
        const int rate = std::clamp(source.sampleRate, kAacRates.front(), kAacRates.back());
        a.sampleRate = *std::min_element(kAacRates.begin(), kAacRates.end(),
                                         [rate](int x, int y) { return std::abs(x - rate) < std::abs(y - rate); });
        a.bitRate = std::clamp(settings.audioBitrate, 16000, 512000);
        break;
    }
    case AudioCodec::Opus:
        a.encoder = "libopus";
        a.sampleRate = kOpusRate;
        a.bitRate = std::clamp(settings.audioBitrate, 6000, 510000);
        break;
    case AudioCodec::Flac:
        // Lossless keeps the source's rate and sample depth.
        a.encoder = "flac";
        a.bitsPerSample = source.bitsPerSample;
        a.sampleRate = std::clamp(source.sampleRate, 1, kMaxFlacRate);
        a.compressionLevel = std::clamp(settings.flacLevel, 0, 12);
        break;
    default:
        throw EngineError("audio codec " + std::to_string(int(codec)) + " does not exist");
    }
    return a;
}

OutputPlan videoOutput(const char* muxer, VideoCodec video, AudioCodec audio, const JobRequest& r,
                       const SourceInfo& source)
{
    OutputPlan plan;
    plan.muxer = muxer;
    if (source.hasVideo)
        plan.video = encodedVideo(video, r.properties, source, plan.picture);
    if (source.hasAudio)
        plan.audio = encodedAudio(audio, r.properties.encoding, source);
    return plan;
}

OutputPlan audioOutput(const char* muxer, AudioCodec audio, const JobRequest& r, const SourceInfo& source)
{
    OutputPlan plan;
    plan.muxer = muxer;
    plan.coverArt = true;
    if (source.hasAudio)
        plan.audio = encodedAudio(audio, r.properties.encoding, source);
    return plan;
}

OutputPlan planHevcMp4(const JobRequest& r, const SourceInfo& source)
{
    OutputPlan plan = videoOutput("mp4", VideoCodec::H265, AudioCodec::Aac, r, source);
    // Apple's players take H.265 in MP4 only under the hvc1 tag; fast start lets a player begin
    // before the whole file has arrived.
    if (plan.video)
        plan.video->tag = "hvc1";
    plan.muxerOptions.emplace_back("movflags", "+faststart");
    plan.everyAudioTrack = true;
    plan.subtitles = SubtitleForm::MovText;
    plan.chapters = true;
    return plan;
}

OutputPlan planWebm(const JobRequest& r, const SourceInfo& source)
{
    const VideoCodec video = r.properties.encoding.videoCodec;
    if (video != VideoCodec::Vp9 && video != VideoCodec::Av1)
        throw EngineError("WebM holds VP9 or AV1 video only");
    OutputPlan plan = videoOutput("webm", video, AudioCodec::Opus, r, source);
    plan.everyAudioTrack = true;
    plan.subtitles = SubtitleForm::WebVtt;
    plan.chapters = true;
    return plan;
}

OutputPlan planMkv(const JobRequest& r, const SourceInfo& source)
{
    const EncodingSettings& e = r.properties.encoding;
    OutputPlan plan = videoOutput("matroska", e.videoCodec, e.audioCodec, r, source);
    plan.everyAudioTrack = true;
    plan.subtitles = SubtitleForm::Matroska;
    plan.chapters = true;
    return plan;
}

} // namespace

OptionList videoEncoderOptions(VideoCodec codec, const EncodingSettings& settings)
{
    const size_t speed = speedIndex(settings.speed);
    const bool quality = settings.constantQuality;
    OptionList options;
    switch (codec) {
    case VideoCodec::H264:
        options.emplace_back("preset", kX264Presets[speed]);
        if (quality)
            options.emplace_back("crf", std::to_string(std::clamp(settings.crf, 0, kMaxX26xCrf)));
        break;
    case VideoCodec::H265:
        options.emplace_back("preset", kX265Presets[speed]);
        if (quality)
            options.emplace_back("crf", std::to_string(std::clamp(settings.crf, 0, kMaxX26xCrf)));
        // x265 reports every setting on stderr otherwise; the engine reports failures itself.
        options.emplace_back("x265-params", "log-level=error");
        break;
    case VideoCodec::Av1:
        options.emplace_back("preset", kSvtAv1Presets[speed]);
        if (quality)
            options.emplace_back("crf", std::to_string(std::clamp(settings.crf, 1, kMaxAomCrf)));
        break;
    case VideoCodec::Vp9:
        options.emplace_back("deadline", "good");
        options.emplace_back("cpu-used", kVp9CpuUsed[speed]);
        // Rows in parallel: without it libvpx keeps one of two cores idle at 720p.
        options.emplace_back("row-mt", "1");
        if (quality)
            options.emplace_back("crf", std::to_string(std::clamp(settings.crf, 0, kMaxAomCrf)));
        break;
    }
    return options;
}

OutputPlan planEncodedOutput(const JobRequest& request, const SourceInfo& source)
{
    switch (request.properties.outputType) {
    case OutputTypeHevcMp4:
        return planHevcMp4(request, source);
    case OutputTypeMkv:
        return planMkv(request, source);
    case OutputTypeWebm:
        return planWebm(request, source);
    case OutputTypeFlac:
        return audioOutput("flac", AudioCodec::Flac, request, source);
    case OutputTypeOpus:
        return audioOutput("opus", AudioCodec::Opus, request, source);
    default:
        throw EngineError("output type " + std::to_string(request.properties.outputType) + " has no encoding settings");
    }
}

} // namespace kdo
