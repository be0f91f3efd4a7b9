#pragma once

// The picture as it is meant to be shown: upright (the display rotation applied to the pixels), at
// its displayed aspect (fitted inside a frame with black bars, never stretched), progressive
// (interlaced frames deinterlaced) and in the right colours (matrix and range converted, HDR tone
// mapped for 8-bit targets). A pure plan says which filters a source needs for a target; the
// filter graph runs it. A plain source that needs nothing gets an empty plan and no graph.

#include "engine/av/av.h"

extern "C" {
#include <libavutil/mastering_display_metadata.h>
}

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace kdo::av {

// How a stream's pictures are turned for display.
struct Orientation {
    int rotation = 0;      // degrees counter-clockwise: 0, 90, 180 or 270
    bool mirrored = false; // after the rotation the picture is mirrored left to right

    bool operator==(const Orientation&) const = default;
};

// The orientation a display matrix describes (rounded to quarter turns). Any thread.
Orientation orientationFromMatrix(const int32_t matrix[9]);
// The orientation of a video stream: its display matrix side data, else an old "rotate" tag
// (degrees clockwise), else upright. Any thread.
Orientation streamOrientation(const AVStream* stream);

struct PictureColour {
    AVColorPrimaries primaries = AVCOL_PRI_UNSPECIFIED;
    AVColorTransferCharacteristic transfer = AVCOL_TRC_UNSPECIFIED;
    AVColorSpace matrix = AVCOL_SPC_UNSPECIFIED;
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;

    bool operator==(const PictureColour&) const = default;
};

// What the decoder delivers, as stored: size before rotation, pixel shape, fields, colour.
struct PictureSource {
    int width = 0;
    int height = 0;
    AVPixelFormat format = AV_PIX_FMT_NONE;
    AVRational sampleAspect{0, 1}; // 0/1: unknown, taken as square
    Orientation orientation;
    bool interlaced = false;
    PictureColour colour;

    // Whether the transfer is PQ or HLG.
    bool hdr() const;
};

// The source described from its stream's parameters and side data. Any thread.
PictureSource describeStream(const AVStream* stream);
// `source` completed by what a decoded frame says: fields, and the pixel shape, format and colour
// tags its stream left open. Any thread.
PictureSource adoptFrame(PictureSource source, const AVFrame* frame);

// The HDR10 levels a source carries: its mastering display and its content light level.
struct HdrMetadata {
    std::optional<AVMasteringDisplayMetadata> mastering;
    std::optional<AVContentLightMetadata> light;
};

// From a stream's side data (MP4 mdcv/clli boxes, Matroska colour elements). Any thread.
HdrMetadata streamHdrMetadata(const AVStream* stream);
// From a decoded frame's side data (HEVC SEI messages); fills what `known` lacks. Any thread.
HdrMetadata frameHdrMetadata(HdrMetadata known, const AVFrame* frame);

struct PictureTarget {
    AVPixelFormat format = AV_PIX_FMT_YUV420P;
    // The frame the picture is fitted into with black bars; 0 x 0: the upright source's own size.
    int width = 0;
    int height = 0;
    AVRational sampleAspect{1, 1}; // the pixel shape of that frame
    // Own size only: keep the source's pixel shape (the container carries it); otherwise the width
    // is scaled to square pixels.
    bool keepSampleAspect = false;
    int sizeMultiple = 2; // own size only: sides rounded down to this multiple
    // An HDR source stays HDR in this format (10-bit) instead of being tone-mapped to SDR BT.709.
    std::optional<AVPixelFormat> hdrFormat;
    // The output range; unspecified keeps the source's.
    AVColorRange range = AVCOL_RANGE_UNSPECIFIED;
    bool flipRows = false; // rows bottom-up (classic uncompressed AVI)
};

struct PicturePlan {
    std::string filters; // a libavfilter description; empty: the frames pass as they are
    int width = 0;
    int height = 0;
    AVRational sampleAspect{1, 1};
    AVPixelFormat format = AV_PIX_FMT_NONE;
    PictureColour colour; // what the output frames are and the encoder is tagged with
    bool toneMapped = false;

    bool passThrough() const { return filters.empty(); }
};

// The filters that turn `source` into `target`. Pure; any thread.
PicturePlan planPicture(const PictureSource& source, const PictureTarget& target);

// A running plan: frames of the source in, pictures of the plan out, timestamps kept (in
// `timeBase`). Owner thread, like every member.
class PictureFilter {
public:
    // Builds the graph; throws EngineError when libavfilter refuses it. `plan` must not pass
    // through.
    PictureFilter(const PictureSource& source, const PicturePlan& plan, AVRational timeBase);

    // Feeds one frame (not taken over); null ends the input so the held frames come out.
    void send(const AVFrame* frame);
    // The next picture into `frame`: Ok, Again (send more) or End (all sent and drained).
    Step receive(AVFrame* frame);

private:
    FilterGraphPtr m_graph;
    AVFilterContext* m_source = nullptr;
    AVFilterContext* m_sink = nullptr;
    FramePtr m_input;
    AVRational m_timeBase;
};

} // namespace kdo::av
