#pragma once

// What an encoder is opened with: codec, sizes, rates, bitrate and private options.

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

#include <string>
#include <utility>
#include <vector>

namespace kdo {

using OptionList = std::vector<std::pair<std::string, std::string>>;

// The time base of pictures timed one by one: fine enough for any source's timestamps.
inline constexpr AVRational kVariableTimeBase{1, 90000};

struct VideoPlan {
    std::string encoder;
    std::string tag; // fourcc, empty for the muxer's default
    AVPixelFormat pixelFormat = AV_PIX_FMT_YUV420P;
    int width = 0;
    int height = 0;
    AVRational frameRate{25, 1};
    // Each picture keeps its own time (in kVariableTimeBase) and duration instead of a slot of
    // `frameRate`, which then only tells the encoder the usual rate.
    bool variableTiming = false;
    long long bitRate = 0; // 0: not bitrate-controlled
    int quality = 0;       // fixed qscale when > 0
    int gopSize = 0;       // 0: the encoder's default
    int maxBFrames = 0;    // -1: the encoder's default
    AVRational sampleAspect{1, 1};
    // The colour the pictures are in, written to the stream's headers.
    AVColorPrimaries colorPrimaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic colorTransfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace colorSpace = AVCOL_SPC_UNSPECIFIED;
    AVColorRange colorRange = AVCOL_RANGE_UNSPECIFIED;
    OptionList options;
};

struct AudioPlan {
    std::string encoder; // "amr" for the opencore-amrnb encoder
    int sampleRate = 44100;
    int channels = 2;
    long long bitRate = 0;
    int compressionLevel = -1; // -1: the encoder's default
    // Above 16, 32-bit samples holding this many significant bits (at most 24) where the encoder
    // takes them; otherwise the encoder's first sample format.
    int bitsPerSample = 0;
};

} // namespace kdo
