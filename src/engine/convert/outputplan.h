#pragma once

// Turns a conversion request and its source into the concrete output: container, encoders, sizes,
// rates and bitrates, each adapted to what the codec and container accept.

#include "engine/av/encoderplan.h"
#include "engine/av/picturefilter.h"
#include "engine/convert/jobrequest.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libavutil/rational.h>
}

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kdo {

struct SourceInfo {
    bool hasVideo = false;
    int width = 0; // as stored
    int height = 0;
    AVRational frameRate{0, 1}; // the rate most frames keep
    // The frames keep several rates: an output that can hold variable timing keeps each frame's.
    bool variableFrameRate = false;
    // How the pictures are stored and meant to be shown (size 0: square, upright, untagged
    // pictures of width x height), and an HDR source's levels.
    av::PictureSource picture;
    av::HdrMetadata hdr;
    bool hasAudio = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // of integer samples; 0 for float or unknown
};

// How an output holds the source's subtitle tracks.
enum class SubtitleForm {
    None,     // not at all
    Matroska, // text as SRT, or ASS where the source's is ASS or SSA; pictures copied as they are
    WebVtt,   // text as WebVTT; no pictures
    MovText,  // text as MP4 timed text; no pictures
};

struct OutputPlan {
    std::string muxer;
    std::optional<VideoPlan> video;
    // The frame, pixel shape, format and range the video's pictures are fitted into.
    av::PictureTarget picture;
    // The plan of the source's preferred audio track, or, with everyAudioTrack, of its first.
    std::optional<AudioPlan> audio;
    OptionList muxerOptions;
    // ASF: size packets to whole audio blocks once the audio encoder is open.
    bool fitAsfPackets = false;
    // Every audio track of the source is kept, each planned like `audio` for its own channels.
    bool everyAudioTrack = false;
    SubtitleForm subtitles = SubtitleForm::None;
    // The source's chapters are kept (Matroska, WebM, MP4).
    bool chapters = false;
    // The source's cover picture is kept as an attached picture.
    bool coverArt = false;
};

// Throws EngineError for settings no output can be made from (an unknown preset or profile).
// Any thread.
OutputPlan planOutput(const JobRequest& request, const SourceInfo& source);

// Adaptations, exposed for their tests. Any thread.
int legalMp3Rate(int hertz);
int clampMp3Kbps(int sampleRate, int kbps);
int flvMp3Rate(int hertz);
std::pair<int, int> h263Size(int width, int height);
int roundDownTo(int value, int multiple);

// Sizes `video` for the source's pictures: at their own upright size when `target` has no frame
// (0 x 0), else fitted inside its frame; in `video`'s pixel format (`target`'s HDR format where
// it keeps HDR), with the colour tags the pictures will have. Returns the target every clip's
// pictures are then made for. Any thread.
av::PictureTarget fitPicture(VideoPlan& video, const SourceInfo& source, av::PictureTarget target);
// Whether a frame size asked for is the source's own: none, or the size the source is stored or
// shown at. Any thread.
bool asksOwnSize(int width, int height, const SourceInfo& source);

} // namespace kdo
