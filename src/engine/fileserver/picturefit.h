#pragma once

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

namespace kdo {

// Where a source picture goes on the writer's output canvas, and the colour conversion it needs.
struct PictureFit {
    int sourceWidth = 0;
    int sourceHeight = 0;
    // The picture's place on the canvas; even unless it spans an odd canvas side, so the chroma
    // planes line up.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    AVColorSpace sourceMatrix = AVCOL_SPC_UNSPECIFIED; // the source's matrix, guessed when untagged
    bool sourceFullRange = false;
    // The source picture is the output picture as it stands: same size, square, same colour.
    bool direct = false;

    bool operator==(const PictureFit&) const = default;
};

// The matrix a picture of this size is meant in when nothing says otherwise, as players guess it:
// BT.709 from 1280 wide or 577 high, BT.601 below. Any thread.
AVColorSpace assumedMatrix(int width, int height);

// The place and colour conversion of `source` (its size, sample aspect, matrix and range) on a
// canvas of `canvasWidth` x `canvasHeight` square pixels in the matrix assumedMatrix gives for that
// size, limited range: the largest picture of the source's displayed aspect that fits, centred.
// Any thread.
PictureFit fitPicture(const AVFrame& source, int canvasWidth, int canvasHeight);

} // namespace kdo
