#pragma once

// The video of a conversion: source frames placed on the output's constant frame rate by their time
// (duplicated or dropped as needed), scaled to the encoder's size and pixel format, encoded.

#include "engine/av/avclipreader.h"
#include "engine/av/avencoder.h"

namespace kdo {

class VideoTrack {
public:
    // `bottomUp`: the muxer wants RGB rows in bottom-up order. Worker thread, like every member.
    VideoTrack(av::ClipReader& reader, av::Encoder& encoder, bool bottomUp);

    // Takes one source frame, or ends the track when there is none.
    void step();
    // Drains the encoder; the track then holds nothing more.
    void finish();
    bool done() const { return m_done; }
    // Seconds of output encoded so far.
    double position() const;

private:
    void closeClip();
    void place(const AVFrame* source, int64_t index);
    void fillTo(int64_t index);
    void convert(const AVFrame* source);
    void emitFrame();

    av::ClipReader& m_reader;
    av::Encoder& m_encoder;
    bool m_bottomUp;
    AVRational m_rate;
    av::SwsPtr m_sws;
    av::FramePtr m_scaled;
    av::FramePtr m_converted;
    bool m_haveFrame = false;
    bool m_unsent = false; // the last picture placed is not encoded yet
    int64_t m_next = 0;
    int m_clip = -1;
    bool m_done = false;
};

} // namespace kdo
