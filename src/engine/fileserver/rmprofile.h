#pragma once

#include <QString>

namespace kdo {

// One RealMedia output profile of the file server: the encoders, their bitrates and the highest
// frame rate. The frame size comes from the caller (SetVideoFormat) and is only rounded and capped.
struct RMProfile {
    enum class Video { Rv10, Rv20 };
    enum class Audio { Real144, Ac3 };

    Video video;
    int videoKbps;
    int maxFrameRate;
    Audio audio;
    int sampleRate; // real_144 is always 8000 Hz mono
    int channels;
    int audioKbps; // real_144 is always 8 kbit/s
};

// The profile table; index 0 is the smallest. Any thread.
int rmProfileCount();
// Throws EngineError for an index outside the table. Any thread.
const RMProfile& rmProfile(int index);
// The name shown in the settings list, built from the profile's own values. Any thread.
QString rmProfileName(int index);

} // namespace kdo
