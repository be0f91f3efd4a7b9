#pragma once

// The quick probe behind GetFileDuration, GetVideoWidth and GetVideoHeight.

#include <QString>

#include <chrono>

namespace kdo::av {

struct ProbeResult {
    double duration = 0; // seconds
    int width = 0;       // of the upright picture: its display rotation applied
    int height = 0;
    double frameRate = 0; // frames per second of the picture; 0 without one
    // Why the file gave no length, in words for the user; empty when it gave one.
    QString problem;
};

// Opens `path`, reads its stream information and decodes a first frame of each audio and video
// stream, all within `timeout`. A missing, empty, non-media or undecodable file, or one that takes
// too long, gives all zeros and says why in `problem`; a stream that does not decode contributes
// nothing. Never throws.
// Any thread.
ProbeResult probeMedia(const QString& path, std::chrono::milliseconds timeout);

} // namespace kdo::av
