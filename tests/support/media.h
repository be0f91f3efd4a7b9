#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace kdo::test {

// Test media made and judged with the ffmpeg and ffprobe command-line tools.

// Runs `ffmpeg -y -v error <args>`; records a test failure and returns false when it fails.
bool runFfmpeg(const QStringList& args);

struct ClipSpec {
    double seconds = 3.0;
    int width = 320;
    int height = 240;
    QString frameRate = QStringLiteral("25"); // as ffmpeg takes it: "25", "30000/1001"
    bool video = true;
    bool audio = true;
    int sampleRate = 44100;
    int channels = 2;
    // ffmpeg output options choosing the codecs; empty picks mpeg4 + mp3 (AVI) by extension.
    QStringList codecArgs;
};

// Writes a clip of a moving test pattern and a tone to `path` (its extension picks the container).
bool makeClip(const QString& path, const ClipSpec& clip = {});

struct ProbedStream {
    QString type;  // "video" or "audio"
    QString codec; // codec_name
    QString tag;   // codec_tag_string
    int width = 0;
    int height = 0;
    double frameRate = 0; // avg_frame_rate
    int sampleRate = 0;
    int channels = 0;
    QString sampleFormat;     // sample_fmt
    int bitsPerRawSample = 0; // 0 when ffprobe gives none
    double duration = 0;      // the stream's duration, 0 when the container gives none
};

struct Probed {
    bool ok = false;     // ffprobe read the file
    QString formatName;  // format_name
    double duration = 0; // the container's duration in seconds
    std::vector<ProbedStream> streams;

    const ProbedStream* first(const QString& type) const;
    int count(const QString& type) const;
};

Probed probe(const QString& path);

struct Decoded {
    bool ok = false; // ffmpeg exited 0 and reported no error
    QString errors;  // what it said at level "error"
    int videoFrames = 0;
    double seconds = 0; // the decoded duration (the longest stream)
};

// Decodes every stream of `path` to the null muxer.
Decoded decodeFully(const QString& path);

struct StreamSpan {
    double start = 0; // seconds on the file's timeline (see DecodedSpans)
    double end = 0;
};

// Where the first video and the first audio stream of a file lie, from their decoded frames
// rather than from what the container states: each from its first frame's time to the end of its
// last (a picture's own duration, else one frame of its rate; a sound frame's samples), on a
// timeline that starts at the earliest decoded frame of the two, where a player starts showing or
// sounding anything.
struct DecodedSpans {
    bool ok = false; // ffprobe decoded the file
    std::optional<StreamSpan> video;
    std::optional<StreamSpan> audio;
    double frameRate = 0; // the video's average rate; 0 without video
};

// Any thread.
DecodedSpans decodedSpans(const QString& path);

// The mean luma of each decoded frame of the first video stream of `path`, in order.
std::vector<int> frameLumas(const QString& path);

// Every packet of every stream of `path` as ffmpeg's framemd5 lists it (stream, times, size and
// the hash of its data), in file order: equal for two files whose streams hold the same coded
// data, whatever identifiers or dates their containers carry. Empty when ffmpeg cannot read it.
QString packetHashes(const QString& path);

} // namespace kdo::test
