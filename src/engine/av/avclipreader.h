#pragma once

// Demuxes and decodes one kind of stream (video or audio) over a list of clips, each trimmed to its
// span: frames come out in order with their time relative to their clip's begin, and the clip they
// belong to, so the consumer can place them on the output timeline that starts at 0.

#include "engine/av/avdecoder.h"
#include "engine/av/avinput.h"
#include "engine/av/clipspan.h"
#include "engine/av/picturefilter.h"

#include <atomic>
#include <memory>
#include <optional>
#include <vector>

namespace kdo::av {

struct ClipFormat {
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    int width = 0;
    int height = 0;
    AVRational frameRate{0, 1};
    int sampleRate = 0;
    int channels = 0;
    uint64_t channelMask = 0; // the speaker positions; 0 when the source names none
    // Significant bits of the source's integer samples; 0 for float samples (lossy decoders).
    int bitsPerSample = 0;
    // Video: how the pictures are stored and meant to be shown, and an HDR source's levels.
    PictureSource picture;
    HdrMetadata hdr;
};

class ClipReader {
public:
    struct Clip {
        ClipSpan span;
        double offset = 0; // where the clip starts on the output timeline, seconds
        double length = 0; // its length on the output timeline, seconds
        bool hasStream = false;
        // The clip runs to the source's real end: `length` is only what the source expects to hold,
        // and the data decides where the clip ends.
        bool toEnd = false;
    };

    struct Frame {
        AVFrame* frame = nullptr; // owned by the reader, valid until the next call
        int clip = 0;
        double time = 0;                  // seconds after the clip's begin (negative: starts before it)
        const AVStream* stream = nullptr; // the stream it was decoded from
    };

    // Opens every clip once to learn its length and whether it has such a stream; throws
    // EngineError for a file that is not readable media. `ordinal` picks the stream of each
    // source: that entry of its usable streams of the kind, or with -1 the preferred one (the
    // default-marked, else the first). Worker thread, like every member.
    ClipReader(const std::vector<ClipSpan>& clips, AVMediaType type, const std::atomic<bool>* stop, int ordinal = -1);
    ~ClipReader();

    // Whether any clip has a stream of this kind.
    bool present() const { return m_format.has_value(); }
    // The format of the first clip that has the stream.
    const ClipFormat& format() const { return *m_format; }
    const std::vector<Clip>& clips() const { return m_clips; }
    // The whole output span of the clips, seconds.
    double span() const;

    // The next decoded frame that lies (at least partly) inside its clip's span; nothing after the
    // last clip. The video starts with the frame nearest to the clip's begin, earlier ones are
    // dropped; audio frames that straddle the begin come out with a negative time for the consumer
    // to cut. Throws EngineError when a source's data ends before the span it promises (a read
    // error, a header or index promising more than the file holds, a file shrinking while read).
    std::optional<Frame> next();
    // The consumer has all it needs from the current clip: go to the next one.
    void endClip();

private:
    struct Open;
    AVStream* pickStream(const InputFile& input) const;
    void openClip(double seekMargin);
    bool readPacket();
    // Whether the first key frame after a seek came too late: then the seek is repeated further back.
    bool landedLate(const AVFrame* frame, double time);
    // Throws when the current clip's data ended short of what its source promised.
    void checkEnding() const;
    // For a frame without a timestamp: it follows the previous one.
    double frameDuration(const AVFrame* frame) const;

    std::vector<Clip> m_clips;
    AVMediaType m_type;
    const std::atomic<bool>* m_stop;
    int m_ordinal;
    std::optional<ClipFormat> m_format;
    size_t m_current = 0;
    std::unique_ptr<Open> m_open;
    // The first clip's file as the constructor opened it, until the first clip reads it: a file is
    // opened once for both.
    std::unique_ptr<InputFile> m_firstInput;
};

} // namespace kdo::av
