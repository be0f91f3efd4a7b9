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

// Whether any stream of `file` has data that ends after `seconds` (from the file's start): a
// container's length that one stream falls short of may belong to another (a subtitle far past
// the picture), while a file cut short ends all its streams together. Reads on from a seek there;
// `stop` interrupts. Any thread.
bool dataRunsPast(const QString& file, double seconds, const std::atomic<bool>* stop);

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
        // Where the clip's source starts presenting (its first picture or sound), seconds on its
        // container's clock: the time the clip's begin and every frame's time count from.
        double origin = 0;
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
    // The consumer has all it needs from the current clip: go to the next one. Throws EngineError
    // when too many of the clip's audio packets were damaged.
    void endClip();

    // Audio packets read so far, and those of them a decoder refused as damaged: each of those
    // came out as silence of its length. More than 1 % damaged fails the reading.
    long long packetsRead() const { return m_packetsRead; }
    long long damagedPackets() const { return m_damagedPackets; }

private:
    struct Open;
    AVStream* pickStream(const InputFile& input) const;
    void openClip(double seekMargin);
    bool readPacket();
    // Whether the first key frame after a seek came too late: then the seek is repeated further back.
    bool landedLate(const AVFrame* frame, double time);
    // Nothing has decoded since a seek (no key frame yet): where the seek landed may decode nothing.
    bool landedNowhere() const;
    // Opens the clip again with a seek further before its begin, or from its start.
    void seekFurtherBack();
    // Throws when the current clip's data ended short of what its source promised.
    void checkEnding() const;
    // For a frame without a timestamp: it follows the previous one.
    double frameDuration(const AVFrame* frame) const;
    // Stands in for an audio packet the decoder refused with `code`: its silence comes out next.
    void standIn(const AVPacket* packet, int code);
    // Throws when more of the clip's audio packets are damaged than a listener forgives: of those
    // read, or at once of those the stream holds in all.
    void checkDamage() const;

    std::vector<Clip> m_clips;
    AVMediaType m_type;
    const std::atomic<bool>* m_stop;
    int m_ordinal;
    std::optional<ClipFormat> m_format;
    size_t m_current = 0;
    std::unique_ptr<Open> m_open;
    long long m_packetsRead = 0;
    long long m_damagedPackets = 0;
};

} // namespace kdo::av
