#pragma once

// The few facts of H.264 and H.265 bitstreams a cut around the marks needs: which packets are
// instantaneous decoder refreshes, the parameter sets a stream's configuration holds, and the
// length-prefixed form MP4 and Matroska store units in. Pure functions on bytes.

#include <cstdint>

extern "C" {
#include <libavcodec/codec_id.h>
}

#include <optional>
#include <span>
#include <vector>

namespace kdo::nal {

using Bytes = std::vector<uint8_t>;

// A stream's decoder configuration: how long the length before each unit of a packet is (0: the
// units come with start codes instead) and the parameter sets it holds, as units without either.
struct Config {
    int lengthSize = 0;
    std::vector<Bytes> parameterSets;
};

// The configuration in `extradata` of an H.264 (avcC) or H.265 (hvcC) stream, or the start-code
// form's parameter sets. None when it cannot be read. Any thread.
std::optional<Config> readConfig(AVCodecID codec, std::span<const uint8_t> extradata);

// The units of a packet in the configuration's form, without lengths or start codes. Any thread.
std::vector<std::span<const uint8_t>> units(std::span<const uint8_t> packet, int lengthSize);

// Whether the packet holds an instantaneous decoder refresh: no picture after it refers to one
// before it. Any thread.
bool isRefresh(AVCodecID codec, std::span<const uint8_t> packet, int lengthSize);

// Whether an H.264 stream whose configuration holds `config` codes only whole frames (its first
// sequence parameter set's frame_mbs_only_flag): no field pictures, no MBAFF. None when it cannot be
// read. Any thread.
std::optional<bool> h264FramesOnly(const Config& config);

// `units` written in the form of `lengthSize` (0: with start codes). Any thread.
Bytes join(const std::vector<std::span<const uint8_t>>& units, int lengthSize);

} // namespace kdo::nal
