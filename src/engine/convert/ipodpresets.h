#pragma once

// The MP4 and M4A presets behind iPodProfile: MPEG-4 part 2 presets 0..21, H.264 presets 22..47,
// and the four M4A (AAC only) presets. Each preset is read from its own text, for example
// "320x240/29.97FPS/768K/AAC/256K".

extern "C" {
#include <libavutil/rational.h>
}

#include <optional>

namespace kdo {

struct IpodPreset {
    bool h264 = false;
    int width = 0;
    int height = 0;
    AVRational frameRate{0, 1};
    int videoKbps = 0;
    int audioKbps = 0;
};

// Nothing for a number outside 0..47. Any thread.
std::optional<IpodPreset> ipodVideoPreset(int profile);
// The AAC bitrate of M4A preset 0..3 ("48K", "96K", "128K", "256K"); nothing outside. Any thread.
std::optional<int> m4aPresetKbps(int profile);

} // namespace kdo
