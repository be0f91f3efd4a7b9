/*
 * Turns a decoded frame into an RGB32 QImage: sizeIn works out the target size from the frame's
 * displayed width and the box, rgbConversionOf reads the matrix and range of the samples, and
 * scale reuses one cached libswscale context, telling it the colour details again only when the
 * context or the conversion changed.
 */
#include "engine/player/picturescaler.h"

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/pixdesc.h>
}

namespace kdo {

QSize PictureScaler::sizeIn(const AVFrame* frame, QSize box, bool keepAspect)
{
    const AVRational sar = frame->sample_aspect_ratio;
    // Displayed width is the pixels times the sample aspect ratio, e.g. 720 wide at 64:45 gives
    // 1024; a zero or negative ratio counts as square pixels.
    const double width = sar.num > 0 && sar.den > 0 ? frame->width * av_q2d(sar) : frame->width;
    const double height = frame->height;
    // A box under 2 on either side counts as empty: the frame's own displayed size, at least 1
    // wide.
    if (box.width() < 2 || box.height() < 2)
        return {std::max(1, int(std::lround(width))), frame->height};
    if (!keepAspect)
        return box;
    // The smaller factor fits both sides: 1024x576 into 640x480 gives min(0.625, 0.833), so
    // 640x360; the clamps keep rounding inside the box.
    const double factor = std::min(box.width() / width, box.height() / height);
    return {std::clamp(int(std::lround(width * factor)), 1, box.width()),
            std::clamp(int(std::lround(height * factor)), 1, box.height())};
}

QImage PictureScaler::scale(const AVFrame* frame, QSize box, bool keepAspect)
{
    const QSize size = sizeIn(frame, box, keepAspect);
    // sws_getCachedContext takes the released context and either returns it as is or frees it and
    // returns a new one with default colour details, so the old pointer tells which happened.
    SwsContext* previous = m_sws.get();
    m_sws.reset(av::checkAlloc(sws_getCachedContext(m_sws.release(), frame->width, frame->height,
                                                    AVPixelFormat(frame->format), size.width(), size.height(),
                                                    AV_PIX_FMT_RGB32, SWS_BILINEAR, nullptr, nullptr, nullptr),
                               "sws_getCachedContext"));
    const RgbConversion conversion = rgbConversionOf(frame);
    if (m_sws.get() != previous || !(conversion == m_conversion)) {
        // The scaler takes every picture for BT.601 of limited range unless told otherwise.
        if (conversion.yuv)
            sws_setColorspaceDetails(m_sws.get(), sws_getCoefficients(conversion.matrix), conversion.fullRange,
                                     sws_getCoefficients(SWS_CS_DEFAULT), 1, 0, 1 << 16, 1 << 16);
        m_conversion = conversion;
    }
    // A fresh image per frame: the GUI may still hold the previous one.
    QImage image(size, QImage::Format_RGB32);
    uint8_t* planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    av::check(sws_scale(m_sws.get(), frame->data, frame->linesize, 0, frame->height, planes, strides), "scale");
    return image;
}

PictureScaler::RgbConversion PictureScaler::rgbConversionOf(const AVFrame* frame)
{
    const auto format = AVPixelFormat(frame->format);
    const AVPixFmtDescriptor* description = av_pix_fmt_desc_get(format);
    RgbConversion c;
    c.yuv = description && !(description->flags & AV_PIX_FMT_FLAG_RGB) && description->nb_components >= 3;
    const bool tagged = frame->colorspace != AVCOL_SPC_UNSPECIFIED && frame->colorspace != AVCOL_SPC_RGB
                     && frame->colorspace != AVCOL_SPC_RESERVED;
    // Untagged pictures are taken as players take them: BT.709 when HD, BT.601 otherwise.
    const bool hd = frame->width >= 1280 || frame->height > 576;
    c.matrix = tagged ? frame->colorspace : hd ? AVCOL_SPC_BT709 : AVCOL_SPC_SMPTE170M;
    c.fullRange = frame->color_range == AVCOL_RANGE_JPEG || format == AV_PIX_FMT_YUVJ420P
               || format == AV_PIX_FMT_YUVJ422P || format == AV_PIX_FMT_YUVJ444P;
    return c;
}

} // namespace kdo
