#pragma once

// Whether a file is whole at its end, told cheaply by decoding only its last seconds.

#include "engine/av/avinput.h"

#include <QString>

namespace kdo::av {

// Whether every audio and video stream of the file decodes up to the end its header or index
// states: the packets from a few seconds before that end are read and decoded, and the last
// frame of each stream must reach it within half a second. A file cut short whose header still
// states its whole length (an MP4 index at the front, a FLAC stream header) fails, at the cost of
// decoding a few seconds of it; so does a file that cannot be opened or whose reading spends
// `budget`. A cover picture is no stream of sound or picture. Never throws. Any thread.
bool decodesToStatedEnd(const QString& path, const WorkBudget& budget);

} // namespace kdo::av
