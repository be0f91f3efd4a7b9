#pragma once

// The facts of a source stream that decide whether it is kept: its codec and, for sound, its bit
// rate and packet length, measured from its first packets where the container does not say them.

#include "engine/convert/keepplan.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <QString>

#include <atomic>

namespace kdo {

// `stream` of `file`, which is opened again only for a sound whose bit rate or packet length its
// header leaves open. Throws EngineError when that file cannot be read. Worker thread.
KeepSource describeKeepSource(const AVStream* stream, const QString& file, const std::atomic<bool>* stop);

} // namespace kdo
