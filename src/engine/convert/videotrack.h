#pragma once

// The video of a conversion: source frames made into the pictures the output shows (upright, at
// their aspect, deinterlaced, in the output's colours, by the picture chain where a source needs
// it), placed on the output's constant frame rate by their time (duplicated or dropped as needed),
// or each at its own time where the encoder times pictures one by one, and encoded.

#include "engine/av/avclipreader.h"
#include "engine/av/avencoder.h"
#include "engine/av/picturefilter.h"

#include <memory>
#include <string>

namespace kdo {

class VideoTrack {
public:
    // `target`: the encoder's frame, pixel shape, format and range that each clip's pictures are
    // fitted into. Worker thread, like every member.
    VideoTrack(av::ClipReader& reader, av::Encoder& encoder, const av::PictureTarget& target);

    // Takes one source frame, or ends the track when there is none.
    void step();
    // Drains the encoder; the track then holds nothing more.
    void finish();
    bool done() const { return m_done; }
    // Seconds of output encoded so far.
    double position() const;
    // The picture chain the first clip's pictures took; empty while none was needed or none came.
    const std::string& firstFilters() const { return m_firstFilters; }

private:
    void closeClip();
    void feed(const av::ClipReader::Frame& frame, int64_t index);
    void configure(const av::ClipReader::Frame& frame);
    void flushFilter();
    void drainFilter();
    void place(const AVFrame* picture, int64_t index);
    void fillTo(int64_t index);
    void emitFrame(int64_t duration);
    // The slot where the source frame's showing ends: its own duration, else one frame of the rate.
    int64_t endSlot(const av::ClipReader::Frame& frame, int64_t index) const;

    av::ClipReader& m_reader;
    av::Encoder& m_encoder;
    av::PictureTarget m_target;
    bool m_variable;       // pictures are timed one by one: a slot is a tick, never filled by repeats
    AVRational m_rate;     // slots per second: frames, or ticks of the time base of pictures timed one by one
    int64_t m_frameSlots;  // slots of one frame at the encoder's usual rate
    int64_t m_lastEnd = 0; // where the showing of the last frame fed ends, in slots
    // The chain for the current clip's pictures; none while they pass as they are.
    std::unique_ptr<av::PictureFilter> m_filter;
    bool m_configured = false;
    av::PictureSource m_input; // what the chain was configured for
    std::string m_firstFilters;
    av::FramePtr m_filtered;
    av::FramePtr m_current; // the picture that fills the output's slots until the next one
    bool m_haveFrame = false;
    bool m_unsent = false; // the last picture placed is not encoded yet
    int64_t m_next = 0;
    int64_t m_lastFed = -1;
    int m_clip = -1;
    bool m_done = false;
};

} // namespace kdo
