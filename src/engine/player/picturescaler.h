#pragma once

// Scales decoded pictures into RGB images for the preview: into a box, keeping the picture's
// displayed shape or filling the box, in the colours its matrix and range mean.

#include "engine/av/av.h"

#include <QImage>
#include <QSize>

namespace kdo {

class PictureScaler {
public:
    // The size `frame` takes in `box` (its own displayed size when the box is empty). Any thread.
    static QSize sizeIn(const AVFrame* frame, QSize box, bool keepAspect);
    // A new image of `frame` at that size; throws EngineError when libav fails. One thread at a
    // time, the one that made the scaler.
    QImage scale(const AVFrame* frame, QSize box, bool keepAspect);

private:
    // How a picture's samples become RGB: its matrix and range.
    struct RgbConversion {
        bool yuv = false;
        int matrix = AVCOL_SPC_UNSPECIFIED;
        bool fullRange = false;

        bool operator==(const RgbConversion&) const = default;
    };
    static RgbConversion rgbConversionOf(const AVFrame* frame);

    av::SwsPtr m_sws;
    RgbConversion m_conversion; // what m_sws was told
};

} // namespace kdo
