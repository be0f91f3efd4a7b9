#pragma once

// The packets of the copied streams of one source, read once: each stream takes its own in file
// order while the packets of the others wait in their queues, so that one demuxer serves every
// copied track however the muxer asks for them.

#include "engine/av/avinput.h"

#include <atomic>
#include <deque>
#include <map>
#include <vector>

namespace kdo {

class PacketSource {
public:
    // Reads `input` (opened by the caller, which keeps it) for `streams`, its stream indexes;
    // every other stream is skipped. Worker thread, like every member.
    PacketSource(av::InputFile& input, const std::vector<int>& streams, const std::atomic<bool>* stop);

    // Reads on from the key frame at or before `seconds` after the input's start, forgetting what
    // was queued. False when the file cannot seek; it is then read from where it is.
    bool seek(double seconds);
    // Stops reading stream `index`: its queued packets go, and no more are kept.
    void forget(int index);
    // The next packet of stream `index` (one of those read), or null at the end of the file or on
    // a stop. Throws EngineError when the file cannot be read on or a packet was cut short.
    av::PacketPtr next(int index);

    av::InputFile& input() const { return m_input; }
    // Whether the job was stopped: the packets then end early.
    bool stopped() const { return m_stop && *m_stop; }
    // The job's stop flag, for other reads of the same source; may be null.
    const std::atomic<bool>* stopFlag() const { return m_stop; }
    // The input's start, in `timeBase`.
    int64_t startIn(AVRational timeBase) const;

private:
    av::InputFile& m_input;
    const std::atomic<bool>* m_stop;
    std::map<int, std::deque<av::PacketPtr>> m_queues;
    bool m_ended = false;
};

} // namespace kdo
