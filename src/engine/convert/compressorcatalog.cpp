/*
 * Fixed tables of the offered video and audio compressors, handed out as spans over constant
 * storage that callers index by list position.
 */
#include "engine/convert/compressorcatalog.h"

#include <array>

namespace kdo {

namespace {

// Xvid comes first so that it is the default choice; libxvid, libx264, huffyuv and wmv2 refuse odd
// sizes, hence their multiple of 2.
constexpr std::array kVideo{
    VideoCompressorInfo{"Xvid MPEG-4 Codec", "libxvid", "XVID", AV_PIX_FMT_YUV420P, 2, RateControl::Bitrate, 1000},
    VideoCompressorInfo{"MPEG-4 Part 2 Video", "mpeg4", "XVID", AV_PIX_FMT_YUV420P, 1, RateControl::Bitrate, 1000},
    VideoCompressorInfo{"MS-MPEG4 V3 Video", "msmpeg4", "MP43", AV_PIX_FMT_YUV420P, 1, RateControl::Bitrate, 1000},
    VideoCompressorInfo{"Motion JPEG", "mjpeg", "MJPG", AV_PIX_FMT_YUVJ420P, 1, RateControl::Quality, 3},
    VideoCompressorInfo{"H.264 Video (x264)", "libx264", "H264", AV_PIX_FMT_YUV420P, 2, RateControl::Bitrate, 1000},
    VideoCompressorInfo{"HuffYUV Lossless Video", "huffyuv", "HFYU", AV_PIX_FMT_YUV422P, 2, RateControl::Lossless, 0},
    VideoCompressorInfo{"WMV8 Video", "wmv2", "WMV2", AV_PIX_FMT_YUV420P, 2, RateControl::Bitrate, 1000},
};

// Each entry pairs the name shown to the user with the libavcodec encoder used; the order is the
// list order.
constexpr std::array kAudio{
    AudioCompressorInfo{"MPEG Layer-3 (MP3)", "libmp3lame"},
    AudioCompressorInfo{"MPEG Layer-2", "mp2"},
    AudioCompressorInfo{"AC-3 Audio", "ac3"},
    AudioCompressorInfo{"MS ADPCM", "adpcm_ms"},
    AudioCompressorInfo{"IMA ADPCM", "adpcm_ima_wav"},
    AudioCompressorInfo{"PCM 8-bit", "pcm_u8"},
};

} // namespace

// A position in this span is the index CompressorSettings takes; its stored values are keyed by
// encoder name, not by position.
std::span<const VideoCompressorInfo> videoCompressorCatalog()
{
    // The table has static storage, so the span never dangles.
    return kVideo;
}

std::span<const AudioCompressorInfo> audioCompressorCatalog()
{
    return kAudio;
}

} // namespace kdo
