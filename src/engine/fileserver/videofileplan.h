#pragma once

#include <QString>

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/rational.h>
}

namespace kdo {

// What the writer was told before OpenOutput, in the order the setters arrive.
struct VideoFileSettings {
    int inputChannels = 0; // SetAudioInput; 0 when the source has no audio
    int inputSampleRate = 0;
    int frameWidth = 0; // SetVideoFormat; 0 x 0 when the source has no picture
    int frameHeight = 0;
    double frameRate = 0;
    int mpegAudioKbps = 128; // SetMPEGAudio
    int mpegSampleRate = 44100;
    int mpegChannels = 2;
    int mpegType = 0; // SetMPEGVideo; 0 until called
    int mpegVideoKbps = 0;
    int mpegWidth = 0;
    int mpegHeight = 0;
    double mpegFrameRate = 0;
    int rmProfile = 0; // SetRMProfile: list index + 1; 0 until called
};

// The concrete output after every adaptation the codecs and containers need.
struct VideoFilePlan {
    const char* muxer = nullptr;
    AVCodecID videoCodec = AV_CODEC_ID_NONE; // NONE: no video stream (the source has none)
    int width = 0;
    int height = 0;
    AVRational frameRate{0, 1};
    int64_t videoBitRate = 0;
    int64_t maxRate = 0; // 0: no VBV constraint
    int bufferSize = 0;  // VBV buffer in bits
    int gopSize = 12;
    AVCodecID audioCodec = AV_CODEC_ID_NONE; // NONE: no audio stream (the source has none)
    int sampleRate = 0;
    int channels = 0;
    int64_t audioBitRate = 0;
};

// The source frame rate given as a double, as an exact fraction (29.97 -> 30000/1001); throws
// EngineError for a rate that is not positive. Any thread.
AVRational frameRateFraction(double frameRate);

// The MPEG-1 (type 1) or MPEG-2 (type 2) program stream for these settings, audio only for a
// source without a picture; throws EngineError for settings that cannot be adapted (no
// SetMPEGVideo, a type other than 1 or 2, sizes or bitrates that are not positive, a missing frame
// format, a source with neither picture nor audio). Any thread.
VideoFilePlan planMpeg(const VideoFileSettings& settings);
// The RealMedia file for these settings, audio only for a source without a picture; throws
// EngineError without a valid profile or frame format. Any thread.
VideoFilePlan planRealMedia(const VideoFileSettings& settings);

} // namespace kdo
