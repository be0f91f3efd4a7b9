#include "engine/fileserver/videofileplan.h"

#include "engine/engineerror.h"
#include "engine/fileserver/rmprofile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace kdo {

namespace {

// mp2 (Layer II) takes no rate below 16 kHz; the two lowest list rates are doubled exactly.
int mpegSampleRate(int rate)
{
    if (rate <= 0)
        throw EngineError("MPEG audio: the sample rate must be positive");
    if (rate == 11025 || rate == 12000)
        return rate * 2;
    constexpr std::array legal{16000, 22050, 24000, 32000, 44100, 48000};
    for (int r : legal)
        if (r >= rate)
            return r;
    return legal.back();
}

// The Layer II bitrate tables as players accept them: the smallest legal entry at or above the
// request, or the largest.
int mpegAudioKbps(int kbps, int rate, int channels)
{
    if (kbps <= 0)
        throw EngineError("MPEG audio: the bitrate must be positive");
    constexpr std::array lsf{8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160};
    constexpr std::array mono{32, 48, 56, 64, 80, 96, 112, 128, 160, 192};
    constexpr std::array stereo{64, 96, 112, 128, 160, 192, 224, 256, 320, 384};
    std::span<const int> legal = rate < 32000  ? std::span<const int>(lsf)
                               : channels == 1 ? std::span<const int>(mono)
                                               : std::span<const int>(stereo);
    for (int k : legal)
        if (k >= kbps)
            return k;
    return legal.back();
}

// MPEG-1 and MPEG-2 video take only the rates of their frame-rate table: the nearest one.
AVRational mpegFrameRate(double fps)
{
    if (!(fps > 0))
        throw EngineError("MPEG video: the frame rate must be positive");
    constexpr std::array<AVRational, 8> legal{
        {{24000, 1001}, {24, 1}, {25, 1}, {30000, 1001}, {30, 1}, {50, 1}, {60000, 1001}, {60, 1}}};
    return *std::min_element(legal.begin(), legal.end(), [fps](AVRational a, AVRational b) {
        return std::abs(av_q2d(a) - fps) < std::abs(av_q2d(b) - fps);
    });
}

bool hasAudioInput(const VideoFileSettings& s)
{
    return s.inputChannels > 0 && s.inputSampleRate > 0;
}

// A frame size of 0 x 0 says that the source has no picture; its frame rate still sets the scale
// of the positions.
bool hasVideoInput(const VideoFileSettings& s)
{
    return s.frameWidth != 0 || s.frameHeight != 0;
}

// True when the output has a video stream; false for a source with audio and no picture.
bool requireFrameFormat(const VideoFileSettings& s)
{
    if (!(s.frameRate > 0) || (hasVideoInput(s) && (s.frameWidth <= 0 || s.frameHeight <= 0)))
        throw EngineError("SetVideoFormat was not given a valid frame format");
    if (!hasVideoInput(s) && !hasAudioInput(s))
        throw EngineError("The source has neither video nor audio");
    return hasVideoInput(s);
}

// Scales a size down into 1280x720 keeping its shape, then rounds it down to the codec's multiple.
void fitRealMediaSize(int& width, int& height, int multiple)
{
    const double scale = std::min({1.0, 1280.0 / width, 720.0 / height});
    width = std::max(multiple, int(width * scale) / multiple * multiple);
    height = std::max(multiple, int(height * scale) / multiple * multiple);
}

} // namespace

AVRational frameRateFraction(double frameRate)
{
    if (!(frameRate > 0) || frameRate > 1000)
        throw EngineError("The frame rate " + std::to_string(frameRate) + " is not usable");
    // NTSC rates come back as 1001 fractions; others become the nearest fraction.
    const double ntsc = frameRate * 1001.0 / 1000.0;
    if (std::abs(ntsc - std::round(ntsc)) < 1e-3 && std::abs(frameRate - std::round(frameRate)) > 1e-3)
        return AVRational{int(std::lround(ntsc)) * 1000, 1001};
    return av_d2q(frameRate, 100000);
}

VideoFilePlan planMpeg(const VideoFileSettings& s)
{
    if (s.mpegType != 1 && s.mpegType != 2)
        throw EngineError("MPEG output needs SetMPEGVideo with type 1 or 2");
    VideoFilePlan p;
    const bool mpeg1 = s.mpegType == 1;
    p.muxer = mpeg1 ? "mpeg" : "vob";
    if (requireFrameFormat(s)) {
        if (s.mpegVideoKbps <= 0 || s.mpegWidth <= 0 || s.mpegHeight <= 0)
            throw EngineError("MPEG video: bitrate and size must be positive");
        p.videoCodec = mpeg1 ? AV_CODEC_ID_MPEG1VIDEO : AV_CODEC_ID_MPEG2VIDEO;
        // Both standards stop below 4096 pixels a side.
        p.width = std::min(s.mpegWidth, 4095);
        p.height = std::min(s.mpegHeight, 4095);
        p.frameRate = mpegFrameRate(s.mpegFrameRate);
        p.videoBitRate = int64_t(s.mpegVideoKbps) * 1000;
        // A declared VBV keeps the sequence header's bitrate true and silences the muxer's warning.
        p.maxRate = p.videoBitRate;
        p.bufferSize = mpeg1 ? 327680 : 1835008;
    }
    if (hasAudioInput(s)) {
        p.audioCodec = AV_CODEC_ID_MP2;
        p.channels = s.mpegChannels <= 1 ? 1 : 2;
        p.sampleRate = mpegSampleRate(s.mpegSampleRate);
        p.audioBitRate = int64_t(mpegAudioKbps(s.mpegAudioKbps, p.sampleRate, p.channels)) * 1000;
    }
    return p;
}

VideoFilePlan planRealMedia(const VideoFileSettings& s)
{
    const RMProfile& profile = rmProfile(s.rmProfile - 1);
    VideoFilePlan p;
    p.muxer = "rm";
    if (requireFrameFormat(s)) {
        const bool rv10 = profile.video == RMProfile::Video::Rv10;
        p.videoCodec = rv10 ? AV_CODEC_ID_RV10 : AV_CODEC_ID_RV20;
        p.width = s.frameWidth;
        p.height = s.frameHeight;
        fitRealMediaSize(p.width, p.height, rv10 ? 16 : 4);
        // The container stores whole frame rates only: 29.97 would become 29 and break timestamps.
        const int fps = std::clamp(int(std::lround(s.frameRate)), 1, profile.maxFrameRate);
        p.frameRate = AVRational{fps, 1};
        p.videoBitRate = int64_t(profile.videoKbps) * 1000;
        // The muxer refuses packets above 64 KB; a VBV of at most 60 KB keeps key frames below that.
        p.maxRate = 2 * p.videoBitRate;
        p.bufferSize = int(std::min<int64_t>(2 * p.videoBitRate, 480000));
        p.gopSize = profile.videoKbps <= 64 ? 10 * fps : 12;
    }
    if (hasAudioInput(s)) {
        if (profile.audio == RMProfile::Audio::Real144) {
            p.audioCodec = AV_CODEC_ID_RA_144;
            p.sampleRate = 8000;
            p.channels = 1;
            p.audioBitRate = 8000;
        } else {
            p.audioCodec = AV_CODEC_ID_AC3;
            p.sampleRate = profile.sampleRate;
            p.channels = profile.channels;
            p.audioBitRate = int64_t(profile.audioKbps) * 1000;
        }
    }
    return p;
}

} // namespace kdo
