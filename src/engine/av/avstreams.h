#pragma once

// Which streams of an input a conversion can use, and which one an output that holds a single
// stream of a kind takes.

#include "engine/av/av.h"

#include <vector>

namespace kdo::av {

// The streams of `type` in file order that can be converted: a decoder exists, a picture has a
// size, a sound has a rate and channels. Attached pictures (cover art) are no video. Any thread.
std::vector<AVStream*> usableStreams(const AVFormatContext* input, AVMediaType type);

// The stream an output with room for one stream of `type` takes: the first usable one marked as
// the default, else the first usable one; null when there is none. Any thread.
AVStream* preferredStream(const AVFormatContext* input, AVMediaType type);

// The attached picture (cover art) of `input`, or null. Any thread.
AVStream* coverPicture(const AVFormatContext* input);

} // namespace kdo::av
