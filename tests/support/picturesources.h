#pragma once

#include <QString>
#include <QStringList>

namespace kdo::test {

// Sources whose picture is stored differently from how it is shown, made with the ffmpeg command
// line, and judges that look at a picture as a viewer would. Clips are 1.2 s, small, video only.
//
// Every still picture (all kinds but Interlaced) is, as it should be shown: a mid-grey field with
// a white top-left quarter and a black box inside the bottom-right quarter, so orientation shows
// in the quarters' brightness, bars in the crop around the grey, and levels in the black and white.

enum class PictureKind {
    Plain,      // 320x240 H.264 MP4, square pixels, progressive, BT.601 limited, upright
    Rotated,    // stored 320x180 H.264 MP4 with a display matrix: shown 180x320 upright
    Anamorphic, // 360x240 MPEG-2 program stream with sample aspect 32:27: shown 16:9
    Interlaced, // 320x240 MPEG-2 of woven moving fields, top field first, flagged interlaced
    Pq,         // 320x180 10-bit HEVC MP4, BT.2020 PQ, with mastering display and light level data
    Hlg,        // 320x180 10-bit HEVC MP4, BT.2020 HLG
    FullRange,  // 320x180 H.264 MP4, BT.709 full range
    Hd709,      // 1280x720 H.264 MP4 of pure red, BT.709 limited (the matrix shows in the luma)
    // Codecs that store RGB, whose pictures every YUV output converts with a matrix of its own.
    RgbCinepak, // 160x120 Cinepak AVI of pure red
    RgbPng,     // 320x240 PNG in QuickTime
    RgbRleHd,   // 1280x720 QuickTime RLE of pure red
    // 8-bit H.264 whose only colour tag is an HDR transfer: no matrix, no primaries.
    HlgAlone, // 320x180 MP4, HLG
    PqAlone,  // 320x180 MP4, PQ
    Sliver,   // 320x240 H.264 MP4 whose pixels claim a shape of 1000:1
};

const char* pictureKindName(PictureKind kind);

// Writes the clip of `kind` into `folder` (once; later calls return the same file). Records a test
// failure and returns an empty path when ffmpeg fails.
QString makePictureSource(PictureKind kind, const QString& folder);

struct PictureProbe {
    bool ok = false;
    QString codec;
    int width = 0; // stored
    int height = 0;
    int rotation = 0;   // of the display matrix, counter-clockwise, 0 when none
    int shownWidth = 0; // after the rotation
    int shownHeight = 0;
    double sampleAspect = 1.0;
    double displayAspect = 0; // shown width x sample aspect / shown height
    QString pixelFormat;
    QString fieldOrder; // "progressive", "tt", ... or empty
    QString primaries, transfer, matrix, range;
    QStringList sideData; // side_data_type of each stream side data
};

// ffprobe's view of the first video stream of `path`.
PictureProbe probePicture(const QString& path);
// The side_data_type of each side data of the first decoded video frame (HDR levels travel there).
QStringList firstFrameSideData(const QString& path);

// The mean luma (0..255) of each quarter of the picture as a player shows it (display matrix
// applied), at 0.5 s.
struct Quarters {
    int topLeft = 0, topRight = 0, bottomLeft = 0, bottomRight = 0;
};
Quarters quarterLumas(const QString& path);

// The picture inside black bars (ffmpeg's cropdetect over the clip), in stored pixels.
struct PictureArea {
    int width = 0;
    int height = 0;
};
PictureArea pictureArea(const QString& path);

// ffmpeg idet's multi-frame verdict over the clip: frames seen as interlaced and as progressive.
struct FieldVerdict {
    int interlaced = 0;
    int progressive = 0;
};
FieldVerdict detectFields(const QString& path);

// signalstats over the clip, in 8-bit code values of the stored range: the lowest and highest
// luma and the mean.
struct Levels {
    int low = 0;
    int high = 0;
    double mean = 0;
};
Levels measureLevels(const QString& path);

// Test expectations on a converted file: its picture stands upright (the fixtures' bright corner at
// the top left) and is not combed. Any thread.
void expectUpright(const QString& path);
void expectProgressive(const QString& path);

} // namespace kdo::test
