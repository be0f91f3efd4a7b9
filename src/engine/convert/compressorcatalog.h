#pragma once

// The AVI compressors this engine offers: what each list entry encodes with. The names are what the
// user sees; the system picks its default video compressor by "xvid" and its audio one by "mp3".

extern "C" {
#include <libavutil/pixfmt.h>
}

#include <span>

namespace kdo {

// How the user-set value of a video compressor (Configure) is applied.
enum class RateControl { Bitrate, Quality, Lossless };

struct VideoCompressorInfo {
    const char* name;
    const char* encoder; // libavcodec encoder name
    const char* tag;     // AVI fourcc, null for the encoder's default
    AVPixelFormat pixelFormat;
    int sizeMultiple; // width and height are rounded down to this
    RateControl rateControl;
    int defaultValue; // kbit/s for Bitrate, qscale (2 best .. 31) for Quality
};

struct AudioCompressorInfo {
    const char* name;
    const char* encoder;
};

// Every thread (constant tables).
std::span<const VideoCompressorInfo> videoCompressorCatalog();
std::span<const AudioCompressorInfo> audioCompressorCatalog();

} // namespace kdo
