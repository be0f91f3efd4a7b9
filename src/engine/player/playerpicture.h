#pragma once

// The preview's picture chain: turns the decoded frames of the clips upright, deinterlaced and
// into SDR before they are scaled for the preview box, each keeping its time on the playback
// timeline. The frames of a source that needs none of that pass as they are, without filters.

#include "engine/av/av.h"
#include "engine/av/picturefilter.h"

#include <deque>
#include <memory>
#include <optional>

namespace kdo {

class PlayerPicture {
public:
    struct Picture {
        av::FramePtr frame;
        double time = 0; // seconds on the playback timeline
    };

    // Takes a decoded frame of `stream` shown at `time`; a frame of another stream than the last
    // one's first lets the pictures of the last come out. Video thread, like every member.
    void send(const AVFrame* frame, const AVStream* stream, double time);
    // The input ended: the pictures the filters hold come out.
    void finish();
    // The next picture ready, in order; nothing until more is sent.
    std::optional<Picture> receive();

private:
    void start(const AVFrame* first, const AVStream* stream);
    void drain();

    const AVStream* m_stream = nullptr;
    std::unique_ptr<av::PictureFilter> m_filter; // null: frames pass as they are
    std::deque<double> m_times;                  // of the frames inside the filters, in order
    std::deque<Picture> m_ready;
};

} // namespace kdo
