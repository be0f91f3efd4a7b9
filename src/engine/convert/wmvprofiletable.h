#pragma once

// The Windows Media profiles of this engine (wmv2 video + wmav2 audio in ASF) and the small text
// profile files (".prx") that name the same settings.

#include <QString>

extern "C" {
#include <libavutil/rational.h>
}

#include <optional>
#include <span>

namespace kdo {

struct WmvProfile {
    const char* name; // a 26-character family prefix (16 from entry 24 on) that the system strips
    bool audioOnly;
    int width;
    int height;
    AVRational frameRate;
    int videoKbps;
    int audioKbps;
    int sampleRate;
    int channels;
};

// Every thread (constant table).
std::span<const WmvProfile> wmvProfileTable();

// Reads a profile file: "key = value" lines (width, height, fps, video_kbps, audio_kbps,
// sample_rate, channels), '#' comments. Nothing for a missing or malformed file. Any thread.
std::optional<WmvProfile> readProfileFile(const QString& path);

} // namespace kdo
