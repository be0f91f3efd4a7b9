#pragma once

#include <QString>

namespace kdo {

// How the output got a kind of stream from its source.
enum class StreamRoute {
    Encoded,        // decoded and encoded again
    Copied,         // its packets went into the output unchanged
    CutAroundMarks, // copied between the first and last key frame of the span, encoded around the marks
};

// What a conversion made of its source, as plain facts for the log. A field left empty or 0 is not
// known (the job ended before it was planned) or not there (no picture, no sound).
struct PlanFacts {
    QString container;   // the muxer's name
    int sourceWidth = 0; // the source's picture as stored
    int sourceHeight = 0;
    QString videoCodec;      // the encoder; empty: the output has no picture
    qint64 videoBitRate = 0; // bit/s; 0: quality-controlled
    int width = 0;
    int height = 0;
    QString pictureFilters; // the picture chain; empty: the frames pass as they are
    QString audioCodec;     // the encoder; empty: the output has no sound
    qint64 audioBitRate = 0;
    int sampleRate = 0;
    int channels = 0;
    int audioTracks = 0;
    int subtitleTracks = 0;
    bool chapters = false;
    bool coverArt = false;
    // How the picture and the sound were made, and why an encoded one was not kept: empty when the
    // stream was copied or nothing was asked of it.
    StreamRoute videoRoute = StreamRoute::Encoded;
    QString videoWhy = {};
    StreamRoute audioRoute = StreamRoute::Encoded; // of the first audio track
    QString audioWhy = {};
};

} // namespace kdo
