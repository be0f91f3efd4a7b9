#pragma once

#include <QString>

#include <vector>

namespace kdo::test {

// Sources for judging audio against picture, and the judge, on the ffmpeg command line: the
// picture turns bright at each odd second and dark at each even one, the audio clicks at each whole
// second, so in a file in sync every click falls on an edge of the picture.

// The container and codecs of a sync source.
enum class SyncContainer {
    Mp4,    // H.264 + AAC
    Wmv,    // Windows Media Video 8 + WMA 2 in ASF
    Wma,    // WMA 2 alone in ASF: no picture
    Avi,    // MPEG-4 part 2 + 16-bit PCM at 48 kHz, the audio's delay in its stream header's start
    MpegPs, // MPEG-1 video + MPEG audio layer II in an MPEG-1 program stream
};

struct SyncSourceShape {
    SyncContainer container = SyncContainer::Mp4;
    double seconds = 4.0;
    // The audio stream starts this long after the picture, as in files from some cameras.
    double audioDelay = 0.3;
    // Frames at irregular times (every fifth frame missing, as a phone drops them under load),
    // flagged variable-rate in an MP4.
    bool variableRate = false;
};

// Writes a file of `shape` to `path`, whose extension suits its container. Any thread.
bool makeSyncSource(const QString& path, const SyncSourceShape& shape = {});

struct SyncTimes {
    bool ok = false;
    std::vector<double> edges;  // seconds of the player's timeline where the picture changes
    std::vector<double> clicks; // seconds where a click starts
};

// Decodes `path` as a player would (both streams on the file's timeline, which starts at 0 for
// its earliest stream) and finds the picture's edges and the audio's clicks, to a millisecond.
// Any thread.
SyncTimes measureSync(const QString& path);

// The largest distance between a click and the picture edge nearest to it, in seconds; infinity
// when a click or an edge has no partner within half a second (the streams lost each other).
// Any thread.
double worstSyncOffset(const SyncTimes& times);

} // namespace kdo::test
