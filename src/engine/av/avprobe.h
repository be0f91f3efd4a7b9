#pragma once

// The quick probe behind GetFileDuration, GetVideoWidth and GetVideoHeight.

#include "engine/av/avinput.h"

#include <QString>

namespace kdo::av {

struct ProbeResult {
    double duration = 0; // seconds
    int width = 0;       // of the upright picture: its display rotation applied
    int height = 0;
    // Why the file gave no length, in words for the user; empty when it gave one.
    QString problem;
};

// Opens `path`, reads its stream information and decodes a first frame of each audio and video
// stream, all within `budget` (work, not wall-clock time: a readable file is never refused because
// the machine is busy). A missing, empty, non-media or undecodable file, or one whose reading
// spends the budget, gives all zeros and says why in `problem`; a stream that does not decode
// contributes nothing. Never throws.
// Any thread.
ProbeResult probeMedia(const QString& path, const WorkBudget& budget);

} // namespace kdo::av
