/*
 * Picks, for each job kind and output type, the container and the audio and video encoder
 * settings, snapping rates, bitrates and sizes to the values each codec's tables allow. planOutput
 * dispatches on the job kind and, for files, on the output type to one planner per container; HEVC
 * MP4, Matroska, WebM, FLAC and Opus go to planEncodedOutput. Each video planner starts a
 * VideoPlan with videoAt and then calls fitPicture, which asks av::planPicture for the final size,
 * format and colour tags, writes them into the plan and returns the frame every clip is made for.
 * Afterwards audio is dropped when the source has none, and a plan left with neither stream
 * throws.
 */
#include "engine/convert/outputplan.h"

#include "engine/engineerror.h"
#include "engine/convert/compressorcatalog.h"
#include "engine/convert/encodingplan.h"
#include "engine/convert/ipodpresets.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <span>

namespace kdo {

namespace {

// The rates legalMp3Rate snaps to with nearest(); plan3gp snaps its AAC rate to this list too.
constexpr std::array kMp3Rates{8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
// clampMp3Kbps picks its table by sample rate: this one at 32 kHz and up, the next from 16 kHz up
// to 32 kHz, the last below 16 kHz.
constexpr std::array kMpeg1Kbps{32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320};
constexpr std::array kMpeg2Kbps{8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
constexpr std::array kMpeg25Kbps{8, 16, 24, 32, 40, 48, 56, 64};
// flvMp3Rate rounds up into this list, so 8000 becomes 11025 and anything above 48000 becomes
// 48000.
constexpr std::array kFlvMp3Rates{11025, 22050, 44100, 48000};
constexpr std::array kAc3Rates{32000, 44100, 48000};
constexpr std::array kMp2Rates{16000, 22050, 24000, 32000, 44100, 48000};
// h263Size picks the entry whose area is closest to the asked frame's.
constexpr std::array<std::pair<int, int>, 5> kH263Sizes{{{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}}};

// requestedSize and askedSize clamp each side into kMinSide..kMaxSide.
constexpr int kMinSide = 16;
// 7.1: the most channels the AAC, Opus and FLAC encoders arrange by themselves.
constexpr int kMaxChannels = 8;
constexpr int kMaxSide = 4096;
// At or below this video bitrate a long GOP and at most 15 fps keep busy content near its target.
constexpr long long kLowVideoBitrate = 64000;

// The entry of `table` nearest to `value`; a tie goes to the larger entry.
int nearest(std::span<const int> table, int value)
{
    // Every table here is ascending, and the <= lets a later entry at the same distance replace an
    // earlier one: 36 in kMpeg1Kbps is 4 from both 32 and 40 and gives 40. The table must not be
    // empty, since front() is read.
    int best = table.front();
    for (int v : table)
        if (std::abs(v - value) <= std::abs(best - value))
            best = v;
    return best;
}

// The smallest entry not below `value`, or the largest entry.
int nextAtLeast(std::span<const int> table, int value)
{
    // Relies on the table being ascending: in kAc3Rates, 40000 gives 44100 and 96000 falls through
    // to 48000.
    for (int v : table)
        if (v >= value)
            return v;
    return table.back();
}

int outputChannels(const SourceInfo& source)
{
    // More than two channels become stereo, and a source reporting 0 channels still gets 1.
    return std::clamp(source.channels, 1, 2);
}

AVRational sourceFrameRate(const SourceInfo& source)
{
    const double fps = av_q2d(source.frameRate);
    // A rate with no positive denominator, a NaN rate, or one below 1 fps or above 120 fps falls
    // back to 25 fps.
    if (source.frameRate.den <= 0 || !(fps >= 1.0) || fps > 120.0)
        return {25, 1};
    // MPEG-4 part 2 time bases must fit in 16 bits.
    AVRational r;
    // av_reduce gives the closest fraction whose numerator and denominator are both at most 65535;
    // 30000/1001 stays as it is.
    av_reduce(&r.num, &r.den, source.frameRate.num, source.frameRate.den, 65535);
    return r;
}

AVRational capFrameRate(AVRational rate, int maxFps)
{
    // A faster rate becomes exactly maxFps/1, so 29.97 capped at 15 gives 15/1; slower rates pass
    // unchanged.
    return av_q2d(rate) > maxFps ? AVRational{maxFps, 1} : rate;
}

std::pair<int, int> requestedSize(const EditProperties& p, const SourceInfo& source)
{
    // A side of 0 or below takes the source's stored side, before both sides are clamped.
    const int w = p.outputWidth > 0 ? p.outputWidth : source.width;
    const int h = p.outputHeight > 0 ? p.outputHeight : source.height;
    return {std::clamp(w, kMinSide, kMaxSide), std::clamp(h, kMinSide, kMaxSide)};
}

av::PictureSource pictureOf(const SourceInfo& source)
{
    // Fills what is unknown, so later planning always has a size and a format: a zero size takes
    // the stored size, and a missing format becomes 8-bit 4:2:0.
    av::PictureSource p = source.picture;
    if (p.width <= 0 || p.height <= 0) {
        p.width = source.width;
        p.height = source.height;
    }
    if (p.format == AV_PIX_FMT_NONE)
        p.format = AV_PIX_FMT_YUV420P;
    return p;
}

// The size the frame was asked at, with the source's own meaning its upright size.
std::pair<int, int> askedSize(const EditProperties& p, const SourceInfo& source)
{
    if (!asksOwnSize(p.outputWidth, p.outputHeight, source))
        return requestedSize(p, source);
    const av::PictureSource picture = pictureOf(source);
    // A quarter turn either way swaps the sides, so 1920x1080 rotated by 90 is asked as 1080x1920.
    const bool turned = picture.orientation.rotation % 180 != 0;
    return {std::clamp(turned ? picture.height : picture.width, kMinSide, kMaxSide),
            std::clamp(turned ? picture.width : picture.height, kMinSide, kMaxSide)};
}

// A frame of its own size that pictures are fitted into, in the limited range every older codec
// assumes.
av::PictureTarget frameTarget(std::pair<int, int> size, int multiple)
{
    av::PictureTarget t;
    // roundDownTo never goes below the multiple, so a tiny side still gives a frame of at least
    // one multiple.
    t.width = roundDownTo(size.first, multiple);
    t.height = roundDownTo(size.second, multiple);
    t.range = AVCOL_RANGE_MPEG;
    return t;
}

// The frame a user may choose (AVI, FLV, 3GP): the source's own size in square pixels, or the
// chosen frame.
av::PictureTarget chosenFrame(const EditProperties& p, const SourceInfo& source, int multiple)
{
    if (!asksOwnSize(p.outputWidth, p.outputHeight, source))
        return frameTarget(requestedSize(p, source), multiple);
    // Own size leaves the frame at 0 x 0, which fitPicture takes as the pictures' own upright
    // size; only the size multiple and the limited range are set.
    av::PictureTarget t;
    t.sizeMultiple = multiple;
    t.range = AVCOL_RANGE_MPEG;
    return t;
}

// The video of an encoder at a frame rate; fitPicture() sizes it.
VideoPlan videoAt(std::string encoder, AVRational rate)
{
    VideoPlan v;
    v.encoder = std::move(encoder);
    v.frameRate = rate;
    return v;
}

void applyLowBitrateRule(VideoPlan& v)
{
    // Only bitrates at or below 64 kbit/s are changed. At 48 kbit/s and 29.97 fps the rate drops
    // to 15/1 and the GOP becomes int(150.5) = 150 frames, ten seconds; at 12 fps the rate stays
    // and the GOP is 120.
    if (v.bitRate > kLowVideoBitrate)
        return;
    v.frameRate = capFrameRate(v.frameRate, 15);
    v.gopSize = int(10 * av_q2d(v.frameRate) + 0.5);
}

AudioPlan aviAudio(const EditProperties& p, const SourceInfo& source)
{
    const auto catalog = audioCompressorCatalog();
    // When the compressor is unused or its index lies outside the catalog, the audio falls back to
    // 16-bit PCM.
    const bool compressed = p.useAudioCompressor && p.audioCompressor >= 0 && p.audioCompressor < int(catalog.size());
    AudioPlan a;
    a.encoder = compressed ? catalog[size_t(p.audioCompressor)].encoder : "pcm_s16le";
    a.channels = outputChannels(source);
    // Clamped to 8 to 96 kHz; PCM and the other catalog encoders keep this rate, and only the
    // three encoders below snap it further.
    a.sampleRate = std::clamp(source.sampleRate, 8000, 96000);
    const bool stereo = a.channels == 2;
    if (a.encoder == "libmp3lame") {
        a.sampleRate = legalMp3Rate(a.sampleRate);
        // 128 kbit/s is snapped to the rate's table: it stays 128 from 16 kHz up and becomes 64
        // below 16 kHz.
        a.bitRate = clampMp3Kbps(a.sampleRate, 128) * 1000LL;
    } else if (a.encoder == "mp2") {
        // Layer II has no MPEG-2.5 rates: 11025 and 12000 double exactly.
        a.sampleRate = a.sampleRate < 16000 ? std::min(a.sampleRate * 2, 24000) : a.sampleRate;
        // After the doubling, for example 8000 becomes 16000, nearest() picks the Layer II rate,
        // so 40000 gives 44100 and 96000 gives 48000.
        a.sampleRate = nearest(kMp2Rates, a.sampleRate);
        // Stereo gets 160 kbit/s below 32 kHz and 192 at 32 kHz and above; mono always gets 96.
        a.bitRate = (a.sampleRate < 32000 ? (stereo ? 160 : 96) : (stereo ? 192 : 96)) * 1000LL;
    } else if (a.encoder == "ac3") {
        // Rounds up, so 22050 becomes 32000; rates above 48 kHz become 48000.
        a.sampleRate = nextAtLeast(kAc3Rates, a.sampleRate);
        a.bitRate = (stereo ? 192 : 96) * 1000LL;
    }
    return a;
}

OutputPlan planAvi(const JobRequest& r, const SourceInfo& source)
{
    OutputPlan plan;
    plan.muxer = "avi";
    const EditProperties& p = r.properties;
    if (source.hasVideo) {
        const auto catalog = videoCompressorCatalog();
        const AVRational rate = sourceFrameRate(source);
        // The compressor's settings apply only when it is used and its index is valid; otherwise
        // the video is stored uncompressed.
        if (p.useVideoCompressor && p.videoCompressor >= 0 && p.videoCompressor < int(catalog.size())) {
            const VideoCompressorInfo& c = catalog[size_t(p.videoCompressor)];
            VideoPlan v = videoAt(c.encoder, rate);
            v.tag = c.tag ? c.tag : "";
            v.pixelFormat = c.pixelFormat;
            const size_t i = size_t(p.videoCompressor);
            // The job's value at the compressor's catalog index, or the catalog default when the
            // job lists fewer values. Bitrate rate control reads it as kbit/s and Quality as the
            // encoder's quality number; any other rate control ignores it.
            const int value = i < r.compressorValues.size() ? r.compressorValues[i] : c.defaultValue;
            if (c.rateControl == RateControl::Bitrate)
                v.bitRate = value * 1000LL;
            else if (c.rateControl == RateControl::Quality)
                v.quality = value;
            if (v.encoder == "libx264")
                v.options = {{"bf", "0"}};
            // The catalog's size multiple rounds a chosen frame down, or applies to the own-size
            // frame.
            plan.picture = fitPicture(v, source, chosenFrame(p, source, c.sizeMultiple));
            plan.video = v;
        } else {
            // Uncompressed: 24-bit BGR rows written bottom-up, as classic AVI readers expect.
            VideoPlan v = videoAt("rawvideo", rate);
            v.pixelFormat = AV_PIX_FMT_BGR24;
            av::PictureTarget target = chosenFrame(p, source, 1);
            // Together with the muxer option below, the rows are written bottom-up.
            target.flipRows = true;
            plan.picture = fitPicture(v, source, target);
            plan.video = v;
            plan.muxerOptions.emplace_back("flipped_raw_rgb", "1");
        }
    }
    if (source.hasAudio)
        plan.audio = aviAudio(p, source);
    return plan;
}

AudioPlan wmaAudio(const WmvProfile& profile)
{
    AudioPlan a;
    a.encoder = "wmav2";
    a.sampleRate = profile.sampleRate;
    a.channels = profile.channels;
    // wmav2 refuses less than 24 kbit/s at every rate.
    a.bitRate = std::max(profile.audioKbps, 24) * 1000LL;
    return a;
}

const WmvProfile& tableProfile(int index)
{
    const auto table = wmvProfileTable();
    // An index outside the table is a settings failure, reported before any output is made.
    if (index < 0 || index >= int(table.size()))
        throw EngineError("WMV profile " + std::to_string(index) + " does not exist", FailureKind::SettingsError);
    return table[size_t(index)];
}

OutputPlan planWmv(const JobRequest& r, const SourceInfo& source)
{
    // A custom profile given with the job is used instead of the table entry.
    const WmvProfile& profile = r.customProfile ? *r.customProfile : tableProfile(r.properties.wmvProfile);
    OutputPlan plan;
    plan.muxer = "asf";
    // An audio-only profile makes no video, even from a source that has it.
    if (source.hasVideo && !profile.audioOnly) {
        VideoPlan v = videoAt("wmv2", profile.frameRate);
        v.bitRate = profile.videoKbps * 1000LL;
        // The profile's frame with each side rounded down to an even number.
        plan.picture = fitPicture(v, source, frameTarget({profile.width, profile.height}, 2));
        plan.video = v;
    }
    if (source.hasAudio)
        plan.audio = wmaAudio(profile);
    // Packets are fitted to audio blocks only when the output holds no video.
    plan.fitAsfPackets = !plan.video;
    return plan;
}

AudioPlan aacAudio(const SourceInfo& source, int kbps, int maxChannels)
{
    AudioPlan a;
    a.encoder = "aac";
    a.sampleRate = 44100;
    // Clamped to 1..maxChannels; an 8-channel cap lets 5.1 or 7.1 through.
    a.channels = std::clamp(source.channels, 1, maxChannels);
    a.bitRate = kbps * 1000LL;
    return a;
}

OutputPlan planMp4(const JobRequest& r, const SourceInfo& source)
{
    // The m4a suffix is matched case-insensitively. Such a name, or a job with no video clips,
    // makes an audio-only output whose preset number only selects the AAC bitrate.
    const bool m4aName = QFileInfo(r.outputPath).suffix().compare(QLatin1String("m4a"), Qt::CaseInsensitive) == 0;
    const int profile = r.properties.ipodProfile;
    OutputPlan plan;
    if (m4aName || r.videoClips.empty()) {
        const auto kbps = m4aPresetKbps(profile);
        if (!kbps)
            throw EngineError("M4A preset " + std::to_string(profile) + " does not exist");
        // An .m4a name gets the ipod muxer and any other name plain mp4.
        plan.muxer = m4aName ? "ipod" : "mp4";
        plan.coverArt = true;
        // AAC carries surround; the player presets below are stereo.
        if (source.hasAudio)
            plan.audio = aacAudio(source, *kbps, r.properties.encoding.foldToStereo ? 2 : kMaxChannels);
        return plan;
    }
    const auto preset = ipodVideoPreset(profile);
    if (!preset)
        throw EngineError("MP4 preset " + std::to_string(profile) + " does not exist");
    plan.muxer = "mp4";
    if (source.hasVideo) {
        // H.264 presets use x264, the others MPEG-4 part 2, always at the preset's frame rate
        // rather than the source's.
        VideoPlan v = videoAt(preset->h264 ? "libx264" : "mpeg4", preset->frameRate);
        v.bitRate = preset->videoKbps * 1000LL;
        if (preset->h264)
            v.options = {{"profile", preset->width > 320 ? "main" : "baseline"}, {"bf", "0"}};
        plan.picture = fitPicture(v, source, frameTarget({preset->width, preset->height}, 2));
        plan.video = v;
    }
    if (source.hasAudio)
        plan.audio = aacAudio(source, preset->audioKbps, 2);
    plan.everyAudioTrack = true;
    plan.subtitles = SubtitleForm::MovText;
    plan.chapters = true;
    return plan;
}

OutputPlan planFlv(const JobRequest& r, const SourceInfo& source)
{
    const EditProperties& p = r.properties;
    OutputPlan plan;
    plan.muxer = "flv";
    if (source.hasVideo) {
        VideoPlan v = videoAt("flv", sourceFrameRate(source));
        // flvVideoBitrate is taken in bit/s, with a floor of 8000.
        v.bitRate = std::max(p.flvVideoBitrate, 8000);
        applyLowBitrateRule(v);
        plan.picture = fitPicture(v, source, chosenFrame(p, source, 1));
        plan.video = v;
    }
    if (source.hasAudio) {
        AudioPlan a;
        a.encoder = "libmp3lame";
        a.sampleRate = flvMp3Rate(p.flvAudioSampleRate);
        // A channel setting of 0 means mono and any other value stereo.
        a.channels = p.flvAudioChannels == 0 ? 1 : 2;
        // flvAudioBitrate is in bit/s and is divided down to kbit/s before snapping: 100000 at
        // 44.1 kHz gives 96 kbit/s, and at 11025 Hz gives 64.
        a.bitRate = clampMp3Kbps(a.sampleRate, p.flvAudioBitrate / 1000) * 1000LL;
        plan.audio = a;
    }
    return plan;
}

OutputPlan plan3gp(const JobRequest& r, const SourceInfo& source)
{
    const EditProperties& p = r.properties;
    OutputPlan plan;
    plan.muxer = "3gp";
    if (source.hasVideo) {
        // Both 3GP video codecs are capped at 30 fps.
        const AVRational rate = capFrameRate(sourceFrameRate(source), 30);
        VideoPlan v;
        av::PictureTarget target;
        // A codec setting of 1 means H.263; any other value means MPEG-4 part 2.
        if (p.video3gpCodec == 1) {
            const auto asked = askedSize(p, source);
            v = videoAt("h263", rate);
            // H.263 pictures are 11:9; 12:11 pixels make them 4:3, other pictures get bars.
            target = frameTarget(h263Size(asked.first, asked.second), 1);
            target.sampleAspect = {12, 11};
        } else {
            v = videoAt("mpeg4", rate);
            target = chosenFrame(p, source, 1);
        }
        // Bitrate in bit/s with a floor of 8000, as for FLV, before the low-bitrate rule.
        v.bitRate = std::max(p.video3gpBitrate, 8000);
        applyLowBitrateRule(v);
        plan.picture = fitPicture(v, source, target);
        plan.video = v;
    }
    if (source.hasAudio) {
        AudioPlan a;
        if (p.audio3gpCodec == 1) {
            // AMR-NB is 8 kHz mono by definition; the rate setting does not apply.
            a.encoder = "amr";
            a.sampleRate = 8000;
            a.channels = 1;
            a.bitRate = 12200;
        } else {
            a.encoder = "aac";
            // The rate setting is clamped to 8 to 48 kHz and then snapped to the MP3 list, so
            // 20000 gives 22050.
            a.sampleRate = nearest(kMp3Rates, std::clamp(p.audio3gpSampleRate, 8000, 48000));
            a.channels = outputChannels(source);
            // 16 kbit/s per channel at 16 kHz or less and 32 above, so stereo at 44.1 kHz gets
            // 64000.
            a.bitRate = (a.sampleRate <= 16000 ? 16000LL : 32000LL) * a.channels;
        }
        plan.audio = a;
    }
    return plan;
}

OutputPlan planMp3(const JobRequest& r)
{
    OutputPlan plan;
    plan.muxer = "mp3";
    AudioPlan a;
    a.encoder = "libmp3lame";
    // The job's own rate is snapped; a rate of 0 becomes 8000. The source's audio settings are not
    // consulted.
    a.sampleRate = legalMp3Rate(r.sampleRate);
    // Any channel count other than 1 gives stereo.
    a.channels = r.channels == 1 ? 1 : 2;
    a.bitRate = clampMp3Kbps(a.sampleRate, r.kbitPerSecond) * 1000LL;
    plan.audio = a;
    plan.coverArt = true;
    return plan;
}

OutputPlan planWma(const JobRequest& r)
{
    OutputPlan plan;
    plan.muxer = "asf";
    // Always the table profile; a custom profile does not apply here.
    plan.audio = wmaAudio(tableProfile(r.properties.wmvProfile));
    plan.fitAsfPackets = true;
    return plan;
}

OutputPlan planWav(const JobRequest& r)
{
    OutputPlan plan;
    plan.muxer = "wav";
    AudioPlan a;
    // One byte per sample gives unsigned 8-bit PCM, and any other size gives 16-bit.
    a.encoder = r.bytesPerSample == 1 ? "pcm_u8" : "pcm_s16le";
    // A rate of 0 or below means 44.1 kHz; other rates are clamped to 8 to 192 kHz.
    a.sampleRate = std::clamp(r.sampleRate > 0 ? r.sampleRate : 44100, 8000, 192000);
    a.channels = r.channels == 1 ? 1 : 2;
    plan.audio = a;
    return plan;
}

} // namespace

int roundDownTo(int value, int multiple)
{
    // multiple must be positive. roundDownTo(1366, 4) is 1364, and roundDownTo(3, 16) is 16,
    // because the result never drops below the multiple.
    return std::max(multiple, value - value % multiple);
}

bool asksOwnSize(int width, int height, const SourceInfo& source)
{
    // A side of 0 or below counts as no ask. Otherwise the size must match pictureOf's size, or
    // its swapped size for a quarter-turned picture.
    if (width <= 0 || height <= 0)
        return true;
    const av::PictureSource p = pictureOf(source);
    const bool turned = p.orientation.rotation % 180 != 0;
    return (width == p.width && height == p.height) || (turned && width == p.height && height == p.width);
}

av::PictureTarget fitPicture(VideoPlan& video, const SourceInfo& source, av::PictureTarget target)
{
    // The video's format is passed as the wish; the format planPicture settles on may differ and
    // is written back below.
    target.format = video.pixelFormat;
    const av::PictureSource picture = pictureOf(source);
    const av::PicturePlan plan = av::planPicture(picture, target);
    video.width = plan.width;
    video.height = plan.height;
    video.sampleAspect = plan.sampleAspect;
    video.pixelFormat = plan.format;
    video.colorPrimaries = plan.colour.primaries;
    video.colorTransfer = plan.colour.transfer;
    video.colorSpace = plan.colour.matrix;
    video.colorRange = plan.colour.range;
    // Every clip's pictures are made for this frame, which holds the first clip's exactly.
    av::PictureTarget made = target;
    made.width = plan.width;
    made.height = plan.height;
    made.sampleAspect = plan.sampleAspect;
    made.format = plan.format;
    made.range = plan.colour.range;
    // An HDR format is carried on only when the source is HDR and the plan does not tone-map it.
    if (!picture.hdr() || plan.toneMapped)
        made.hdrFormat.reset();
    else
        made.hdrFormat = plan.format;
    return made;
}

int legalMp3Rate(int hertz)
{
    return nearest(kMp3Rates, hertz);
}

int clampMp3Kbps(int sampleRate, int kbps)
{
    // The thresholds match the three bitrate tables: 32 kHz and up, 16 kHz and up, and below that.
    if (sampleRate >= 32000)
        return nearest(kMpeg1Kbps, kbps);
    if (sampleRate >= 16000)
        return nearest(kMpeg2Kbps, kbps);
    return nearest(kMpeg25Kbps, kbps);
}

int flvMp3Rate(int hertz)
{
    return nextAtLeast(kFlvMp3Rates, hertz);
}

std::pair<int, int> h263Size(int width, int height)
{
    // The areas are computed in long long. The strict < keeps the earlier, smaller size when two
    // sizes are equally close.
    const long long area = 1LL * width * height;
    auto best = kH263Sizes.front();
    for (const auto& s : kH263Sizes)
        if (std::llabs(1LL * s.first * s.second - area) < std::llabs(1LL * best.first * best.second - area))
            best = s;
    return best;
}

OutputPlan planOutput(const JobRequest& request, const SourceInfo& source)
{
    OutputPlan plan;
    switch (request.kind) {
    case JobKind::Mp3:
        plan = planMp3(request);
        break;
    case JobKind::Wma:
        plan = planWma(request);
        break;
    case JobKind::Wav:
        plan = planWav(request);
        break;
    case JobKind::File:
        switch (request.properties.outputType) {
        case OutputTypeAvi:
            plan = planAvi(request, source);
            break;
        case OutputTypeWmv:
            plan = planWmv(request, source);
            break;
        case OutputTypeMp4:
            plan = planMp4(request, source);
            break;
        case OutputTypeFlv:
            plan = planFlv(request, source);
            break;
        case OutputType3gp:
            plan = plan3gp(request, source);
            break;
        case OutputTypeHevcMp4:
        case OutputTypeMkv:
        case OutputTypeWebm:
        case OutputTypeFlac:
        case OutputTypeOpus:
            plan = planEncodedOutput(request, source);
            break;
        // Any other file output type is refused here, before anything is opened.
        default:
            throw EngineError("output type " + std::to_string(request.properties.outputType) + " is not supported");
        }
        break;
    }
    // This applies to every plan, including the MP3, WMA and WAV plans, which set audio without
    // looking at the source. Such a plan from a source without audio therefore ends up with
    // neither stream and throws below.
    if (!source.hasAudio)
        plan.audio.reset();
    if (!plan.video && !plan.audio)
        throw EngineError("the sources have no audio or video that this output can hold",
                          FailureKind::UnsupportedStream);
    return plan;
}

} // namespace kdo
