#include "engine/fileserver/picturefit.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// The length of one side of the fitted picture: the canvas's own when within a pixel of it (a
// rounding, not a bar), else the nearest even length.
int fittedSide(double exact, int canvas)
{
    if (std::abs(exact - canvas) <= 1.0)
        return canvas;
    return std::clamp(2 * int(std::lround(exact / 2)), 2, canvas);
}

// Bars on both sides share what is left; the offset is even so the chroma planes start with it.
int centred(int side, int canvas)
{
    return (canvas - side) / 4 * 2;
}

} // namespace

AVColorSpace assumedMatrix(int width, int height)
{
    return width >= 1280 || height > 576 ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
}

PictureFit fitPicture(const AVFrame& source, int canvasWidth, int canvasHeight)
{
    const AVRational sar = source.sample_aspect_ratio;
    const double aspect = sar.num > 0 && sar.den > 0 ? av_q2d(sar) : 1.0;
    const double displayedWidth = source.width * aspect;
    const double scale = std::min(canvasWidth / displayedWidth, double(canvasHeight) / source.height);
    PictureFit fit;
    fit.sourceWidth = source.width;
    fit.sourceHeight = source.height;
    fit.width = fittedSide(displayedWidth * scale, canvasWidth);
    fit.height = fittedSide(source.height * scale, canvasHeight);
    fit.x = centred(fit.width, canvasWidth);
    fit.y = centred(fit.height, canvasHeight);
    const bool tagged = source.colorspace != AVCOL_SPC_UNSPECIFIED && source.colorspace != AVCOL_SPC_RGB
                     && source.colorspace != AVCOL_SPC_RESERVED;
    fit.sourceMatrix = tagged ? source.colorspace : assumedMatrix(source.width, source.height);
    fit.sourceFullRange = source.color_range == AVCOL_RANGE_JPEG;
    // BT.601's two tags (525 and 625 lines) share one matrix.
    const auto same = [](AVColorSpace a, AVColorSpace b) {
        const auto norm = [](AVColorSpace m) { return m == AVCOL_SPC_BT470BG ? AVCOL_SPC_SMPTE170M : m; };
        return norm(a) == norm(b);
    };
    fit.direct = source.width == canvasWidth && source.height == canvasHeight && fit.width == canvasWidth
              && fit.height == canvasHeight && !fit.sourceFullRange
              && same(fit.sourceMatrix, assumedMatrix(canvasWidth, canvasHeight));
    return fit;
}

} // namespace kdo
