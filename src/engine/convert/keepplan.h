#pragma once

// Which streams of a source a conversion copies into its output as they are, and why the others
// are encoded: pure decisions over plain facts, made before the output is opened.

#include "engine/convert/outputplan.h"

extern "C" {
#include <libavcodec/codec_id.h>
#include <libavutil/avutil.h>
}

#include <QString>

#include <optional>

namespace kdo {

// Why a stream is encoded rather than copied.
enum class EncodeReason {
    None,          // it is copied
    FormatEncodes, // the format names exact codecs, rates and sizes
    KeepOff,       // the format's "Keep streams that already fit" is off
    SeveralClips,  // the job joins clips, or takes its picture and sound from different files
    CodecNotHeld,  // the format does not offer the source's codec
    FrameSize,     // another frame size is asked
    Turn,          // the picture must be turned upright and the container cannot say so
    Deinterlace,   // the picture is interlaced
    ToneMap,       // an HDR picture is to become SDR
    FoldChannels,  // fewer channels are asked
    Resample,      // another sampling rate is asked
    BitRate,       // the source's bit rate is more than 10 % above the one chosen
    CutCodec,      // the span is cut and the codec cannot be cut around the marks
    CutPackets,    // the span is cut and the sound's packets are too long to cut within 20 ms
    CutUnsafe,     // the cut around the marks was found unsafe while it was made
};

// One source stream as the decision sees it; plain data.
struct KeepSource {
    AVCodecID codec = AV_CODEC_ID_NONE;
    // Picture: interlaced, as its stream or its first picture says.
    bool interlaced = false;
    // Sound: bit/s (0: unknown) and the longest packet in seconds (0: unknown).
    long long bitRate = 0;
    double packetSeconds = 0;
    int sampleRate = 0;
    int channels = 0;
};

// What the job does with its clips; plain data.
struct KeepSpan {
    bool oneClip = true;  // one clip, the same file and span for the picture and the sound
    bool trimmed = false; // it begins after the source's start or ends before its end
};

struct StreamKeep {
    // Copied; for a cut picture, copied between key frames and encoded around the marks.
    bool copy = false;
    EncodeReason reason = EncodeReason::None;
};

// Why no stream of the job can be kept, whatever it is: the format encodes, the choice is off, the
// job joins clips; none when its streams' own facts decide. Any thread.
std::optional<EncodeReason> keepRefusal(const JobRequest& request, const KeepSpan& span);
// Whether the format of `request` offers to keep `codec` as a stream of `type`. Any thread.
bool formatOffers(const JobRequest& request, AVMediaType type, AVCodecID codec);
// The picture of `source` (its stored facts in `info`) for the plan of `request`. Any thread.
StreamKeep keepVideo(const JobRequest& request, const SourceInfo& info, const KeepSource& source, const KeepSpan& span);
// One sound track of `source` for its own plan `audio` of `request`. Any thread.
StreamKeep keepAudio(const JobRequest& request, const AudioPlan& audio, const KeepSource& source, const KeepSpan& span);

// Why a stream was encoded, in words for the log; empty for a copied one. Any thread.
QString encodeReasonText(EncodeReason reason);

// A cut sound track is cut at the packet boundary nearest each mark: packets up to this long keep
// it within 20 ms of the picture.
inline constexpr double kLongestCutPacket = 0.025;

} // namespace kdo
