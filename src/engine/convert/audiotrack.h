#pragma once

// The audio of a conversion: each clip cut to the exact sample at its begin and after its length,
// converted and queued into the sink's frames, the output running on from 0 without gaps.

#include "engine/av/avaudioqueue.h"
#include "engine/av/avclipreader.h"

namespace kdo {

class AudioTrack {
public:
    // Worker thread, like every member.
    AudioTrack(av::ClipReader& reader, av::AudioSink& sink);

    // Takes one source frame, or ends the track when there is none.
    void step();
    // Encodes the remainder and drains the encoder.
    void finish();
    bool done() const { return m_done; }
    // Seconds of output produced so far.
    double position() const;

private:
    void closeClip();

    av::ClipReader& m_reader;
    av::AudioSink& m_sink;
    av::AudioQueue m_queue;
    int m_clip = -1;
    int64_t m_samplesLeft = 0; // of the current clip, at the source's rate
    bool m_done = false;
};

} // namespace kdo
