#pragma once

// How a video stream's frames are timed. A phone's clip or two clips of different rates joined
// together show frames at several rates; their average is none of them, so an output of one
// constant rate takes the rate most frames keep, and an output that can hold variable timing
// keeps each frame's own time.

#include "engine/av/avinput.h"

#include <vector>

namespace kdo::av {

struct FrameTiming {
    AVRational dominantRate{0, 1}; // the rate most frames keep; 0/1 when unknown
    bool variable = false;         // a good share of the frames keeps another rate
};

// The timing of frames shown at `times` (seconds, in any order), whose timestamps count in
// steps of `tick` seconds. Pure; any thread.
FrameTiming frameTimingOf(std::vector<double> times, double tick);

// The timing of the first frames of `stream`, read on from where `input` stands (its streams'
// discard settings are put back after); unknown when the stream gives too few timestamps.
// Owner thread of `input`.
FrameTiming scanFrameTiming(InputFile& input, const AVStream* stream);

} // namespace kdo::av
