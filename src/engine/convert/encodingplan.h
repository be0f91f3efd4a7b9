#pragma once

// Plans of the outputs that take their codecs and rate control from EncodingSettings: H.265 MP4,
// Matroska, WebM, FLAC and Opus.

#include "engine/convert/outputplan.h"

namespace kdo {

// Throws EngineError for a codec the container cannot hold. Any thread.
OutputPlan planEncodedOutput(const JobRequest& request, const SourceInfo& source);

// The encoder's private options for a codec, rate control and speed, exposed for their tests.
// Any thread.
OptionList videoEncoderOptions(VideoCodec codec, const EncodingSettings& settings);

} // namespace kdo
