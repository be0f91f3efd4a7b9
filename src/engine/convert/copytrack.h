#pragma once

// A track copied from its source: the packets of one source stream go into the output unchanged,
// only their times moved onto the output's timeline. A whole source keeps every packet; a cut one
// keeps the packets whose middle lies inside the span, so that it begins and ends at the packet
// boundary nearest each mark.

#include "engine/av/avoutput.h"
#include "engine/convert/packetsource.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kdo {

// The part of a source a copied track takes, in seconds after the input's start.
struct CopySpan {
    bool whole = true; // every packet, whatever its time
    double begin = 0;
    double end = std::numeric_limits<double>::infinity();
    // Where the output's time 0 lies on the source; none: at the first packet kept.
    std::optional<double> origin;
};

// Adds an output stream that holds the packets of `source` as they are: its parameters, pixel
// shape, time base, tags and side data (display matrix, HDR levels). A cut stream no longer starts
// at its encoder's start, so it drops the encoder's delay. Call before the header is written.
// Throws EngineError. Worker thread.
AVStream* addCopiedStream(av::OutputFile& output, const AVStream* source, bool cut);

class CopyTrack {
public:
    // Copies the packets of `from` (a stream `packets` reads) into `to`. Worker thread, like
    // every member.
    CopyTrack(PacketSource& packets, const AVStream* from, AVStream* to, av::OutputFile& output, const CopySpan& span);

    // Copies one packet, or ends the track at the span's end.
    void step();
    void finish() {}
    bool done() const { return m_done; }
    // Seconds of output written so far.
    double position() const { return m_position; }
    // Packets written so far.
    long long packets() const { return m_written; }

private:
    bool inSpan(const AVPacket* packet) const;
    // Throws when the data ended short of what the source promised.
    void checkEnding() const;

    PacketSource& m_packets;
    const AVStream* m_from;
    AVStream* m_to;
    av::OutputFile& m_output;
    CopySpan m_span;
    std::optional<int64_t> m_origin; // in the source's time base
    double m_position = 0;
    long long m_written = 0;
    double m_lastEnd = 0; // seconds after the input's start where the data read so far ends
    bool m_done = false;
};

} // namespace kdo
