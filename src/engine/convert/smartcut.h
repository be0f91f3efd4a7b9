#pragma once

// A cut of a kept picture that starts on the marked frame and ends on the frame before the end mark
// without encoding the whole span: whole groups of pictures between the marks are copied as they
// are; the pictures from the begin mark to the first copied key frame, and from the last key frame
// before the end mark to it, are decoded and encoded with the source's codec, profile, level, size,
// pixel format and colour tags, their parameter sets inside their packets. Where the source cannot
// be cut so safely, the cut says why (CutRefused) and the job encodes the whole span instead.

#include "engine/av/avoutput.h"
#include "engine/convert/nalunits.h"
#include "engine/convert/packetsource.h"
#include "engine/videoedit.h"

#include <QString>

#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kdo {

// Why a cut around the marks cannot be made safely; the job then encodes the span.
class CutRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The span of a cut, in seconds after the input's start; the end may be infinite (to the end).
struct CutMarks {
    double begin = 0;
    double end = 0;
};

class SmartCutTrack {
public:
    // Reads ahead from the begin mark to the first group of pictures it can copy. Throws
    // CutRefused when the source cannot be cut so (no whole group between the marks, an open group,
    // a profile or pixel format the encoder cannot match), EngineError when it cannot be read.
    // Worker thread, like every member.
    SmartCutTrack(PacketSource& packets, const AVStream* from, const CutMarks& marks);
    ~SmartCutTrack();

    // The output's time 0: the first output frame's time, seconds after the input's start.
    double origin() const;
    // Writes into `to` (added by addCopiedStream as a cut stream) of `output`; before the first step.
    void start(AVStream* to, av::OutputFile& output);

    // Copies or encodes the next group of pictures, or ends the track after the end mark. Throws
    // CutRefused when a group turns out not to join safely.
    void step();
    void finish() {}
    bool done() const { return m_done; }
    // Seconds of output written so far.
    double position() const;
    // Packets written so far.
    long long packets() const { return m_written; }

    // Decodes the finished `file` across each join of copied and encoded pictures; throws
    // CutRefused when a frame there is missing, doubled or damaged.
    void verify(const QString& file) const;

private:
    struct Group;
    enum class Place { Before, Inside, Partial, After };

    bool readGroup();
    void seekToBegin();
    void prepare();
    Place placeOf(const Group& group) const;
    bool clean(const Group& group) const;
    bool leadingInSpan(const Group& group) const;
    void copy(Group& group);
    void encode(Group& group);
    void write(av::PacketPtr packet);
    av::PacketPtr withParameterSets(const AVPacket* packet) const;

    PacketSource& m_packets;
    const AVStream* m_from;
    AVRational m_timeBase;
    std::optional<nal::Config> m_config; // H.264 and H.265 only
    int64_t m_low = 0;                   // a frame at or after this is inside the span (source time base)
    int64_t m_high = 0;                  // a frame at or after this is past it
    int64_t m_frame = 1;                 // one frame's duration
    int64_t m_origin = 0;
    int m_delay = 0; // the decoding delay the output's decoding times allow for
    std::deque<std::unique_ptr<Group>> m_groups;
    std::unique_ptr<Group> m_reading;
    bool m_ended = false;
    bool m_lastCopied = false;
    bool m_done = false;
    AVStream* m_to = nullptr;
    av::OutputFile* m_output = nullptr;
    std::vector<int64_t> m_dtsWindow;
    int64_t m_lastDts = AV_NOPTS_VALUE;
    long long m_written = 0;
    double m_position = 0;
    // What verify() checks: the output times of every picture written and where the joins lie, in
    // the source's time base.
    std::vector<int64_t> m_writtenTimes;
    std::optional<int64_t> m_firstCopyEnd; // after the head: just past the first copied key frame
    std::optional<int64_t> m_tailStart;    // before the end mark: the first encoded picture after the copied ones
};

} // namespace kdo
