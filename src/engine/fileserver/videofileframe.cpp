#include "engine/fileserver/videofileframe.h"

#include "engine/av/codecowner.h"
#include "engine/engineerror.h"

#include <QMutexLocker>

#include <cstdint>
#include <cstring>
#include <memory>
#include <new>

extern "C" {
#include <libavutil/imgutils.h>
}

namespace kdo {

namespace {

constexpr char magic[4] = {'K', 'D', 'O', 'F'};
constexpr int maxSide = 16384;
constexpr int planeCount = 3;
// Byte positions of the header's fields.
constexpr int widthAt = 4;
constexpr int heightAt = 8;
constexpr int reservedAt = 12;
constexpr int offsetsAt = 16;
constexpr int linesizesAt = offsetsAt + 4 * planeCount;
constexpr int aspectAt = linesizesAt + 4 * planeCount; // numerator, then denominator
// One byte each for primaries, transfer, matrix and range, holding the libav value plus one: the
// zero of an older array's header then reads as unspecified.
constexpr int colourAt = aspectAt + 8;
constexpr int colourFields = 4;
static_assert(colourAt + colourFields <= VideoFileFrame::headerSize);
// Decoded planes start on this boundary, the widest libav's SIMD code asks for.
constexpr std::intptr_t planeAlign = 64;
// Bytes a decoder may touch past a plane's last line, as libav's own allocator leaves them.
constexpr qsizetype planeSlack = 16 + planeAlign;

// How a picture is meant to be seen, as its header stores it.
struct Look {
    qint32 aspectNum = 0; // 0: square pixels
    qint32 aspectDen = 0;
    uint8_t colour[colourFields]{};
};

// Where the three planes of a picture lie inside its frame array, and how it is meant to be seen.
struct Layout {
    int width = 0;
    int height = 0;
    qint64 offsets[planeCount]{};
    qint64 linesizes[planeCount]{};
    Look look;
};

int planeWidth(int plane, int width)
{
    return plane == 0 ? width : (width + 1) / 2;
}
int planeHeight(int plane, int height)
{
    return plane == 0 ? height : (height + 1) / 2;
}

qint32 readInt(const char* p)
{
    qint32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void writeInt(char* p, qint64 v)
{
    const auto narrow = qint32(v);
    std::memcpy(p, &narrow, sizeof narrow);
}

// Whether every line of every plane lies after the header and inside `size` bytes.
bool fits(const Layout& layout, qsizetype size)
{
    if (layout.width <= 0 || layout.height <= 0 || layout.width > maxSide || layout.height > maxSide)
        return false;
    for (int i = 0; i < planeCount; ++i) {
        const qint64 columns = planeWidth(i, layout.width);
        const qint64 rows = planeHeight(i, layout.height);
        const qint64 line = layout.linesizes[i];
        const qint64 start = layout.offsets[i];
        if (line < columns || line > INT32_MAX || start < VideoFileFrame::headerSize || start > INT32_MAX
            || start + line * (rows - 1) + columns > size)
            return false;
    }
    return true;
}

uint8_t storedColour(int value, int unspecified, int count)
{
    return value == unspecified || value < 0 || value >= count || value >= 255 ? 0 : uint8_t(value + 1);
}

int colourValue(uint8_t stored, int unspecified, int count)
{
    return stored == 0 || stored > count ? unspecified : stored - 1;
}

Look lookOf(const AVFrame& frame)
{
    Look look;
    const AVRational sar = frame.sample_aspect_ratio;
    if (sar.num > 0 && sar.den > 0) {
        look.aspectNum = sar.num;
        look.aspectDen = sar.den;
    }
    look.colour[0] = storedColour(frame.color_primaries, AVCOL_PRI_UNSPECIFIED, AVCOL_PRI_NB);
    look.colour[1] = storedColour(frame.color_trc, AVCOL_TRC_UNSPECIFIED, AVCOL_TRC_NB);
    look.colour[2] = storedColour(frame.colorspace, AVCOL_SPC_UNSPECIFIED, AVCOL_SPC_NB);
    look.colour[3] = storedColour(frame.color_range, AVCOL_RANGE_UNSPECIFIED, AVCOL_RANGE_NB);
    return look;
}

void applyLook(const Look& look, AVFrame* frame)
{
    frame->sample_aspect_ratio = look.aspectNum > 0 && look.aspectDen > 0 ? AVRational{look.aspectNum, look.aspectDen}
                                                                          : AVRational{0, 1};
    frame->color_primaries = AVColorPrimaries(colourValue(look.colour[0], AVCOL_PRI_UNSPECIFIED, AVCOL_PRI_NB));
    frame->color_trc = AVColorTransferCharacteristic(colourValue(look.colour[1], AVCOL_TRC_UNSPECIFIED, AVCOL_TRC_NB));
    frame->colorspace = AVColorSpace(colourValue(look.colour[2], AVCOL_SPC_UNSPECIFIED, AVCOL_SPC_NB));
    frame->color_range = AVColorRange(colourValue(look.colour[3], AVCOL_RANGE_UNSPECIFIED, AVCOL_RANGE_NB));
}

void writeHeader(char* p, const Layout& layout)
{
    std::memset(p, 0, VideoFileFrame::headerSize);
    std::memcpy(p, magic, sizeof magic);
    writeInt(p + widthAt, layout.width);
    writeInt(p + heightAt, layout.height);
    for (int i = 0; i < planeCount; ++i) {
        writeInt(p + offsetsAt + 4 * i, layout.offsets[i]);
        writeInt(p + linesizesAt + 4 * i, layout.linesizes[i]);
    }
    writeInt(p + aspectAt, layout.look.aspectNum);
    writeInt(p + aspectAt + 4, layout.look.aspectDen);
    std::memcpy(p + colourAt, layout.look.colour, colourFields);
}

Layout readLayout(const QByteArray& frame)
{
    if (frame.size() < VideoFileFrame::headerSize || std::memcmp(frame.constData(), magic, sizeof magic) != 0)
        throw EngineError("WriteVideoFrame: the array is not a frame of the file server");
    const char* p = frame.constData();
    Layout layout;
    layout.width = readInt(p + widthAt);
    layout.height = readInt(p + heightAt);
    for (int i = 0; i < planeCount; ++i) {
        layout.offsets[i] = readInt(p + offsetsAt + 4 * i);
        layout.linesizes[i] = readInt(p + linesizesAt + 4 * i);
    }
    layout.look.aspectNum = readInt(p + aspectAt);
    layout.look.aspectDen = readInt(p + aspectAt + 4);
    std::memcpy(layout.look.colour, p + colourAt, colourFields);
    if (readInt(p + reservedAt) != 0 || !fits(layout, frame.size()))
        throw EngineError("WriteVideoFrame: the frame array is damaged");
    return layout;
}

Layout packedLayout(int width, int height)
{
    Layout layout;
    layout.width = width;
    layout.height = height;
    qint64 offset = VideoFileFrame::headerSize;
    for (int i = 0; i < planeCount; ++i) {
        layout.offsets[i] = offset;
        layout.linesizes[i] = planeWidth(i, width);
        offset += layout.linesizes[i] * planeHeight(i, height);
    }
    return layout;
}

void pointAt(const Layout& layout, uint8_t* base, uint8_t* planes[4], int linesizes[4])
{
    for (int i = 0; i < planeCount; ++i) {
        planes[i] = base + layout.offsets[i];
        linesizes[i] = int(layout.linesizes[i]);
    }
    planes[3] = nullptr;
    linesizes[3] = 0;
}

void releaseArray(void* opaque, uint8_t*)
{
    delete static_cast<QByteArray*>(opaque);
}

// Line sizes of a yuv420p picture `width` wide that each meet the decoder's alignment, found the
// way libav's own allocator finds them; false when there are none.
bool alignedLinesizes(int width, const int lineAlign[4], int linesizes[4])
{
    for (; width <= 2 * maxSide; width += width & -width) {
        if (av_image_fill_linesizes(linesizes, AV_PIX_FMT_YUV420P, width) < 0)
            return false;
        bool aligned = true;
        for (int i = 0; i < planeCount; ++i)
            aligned = aligned && (lineAlign[i] <= 0 || linesizes[i] % lineAlign[i] == 0);
        if (aligned)
            return true;
    }
    return false;
}

qint64 alignUp(qint64 offset, std::intptr_t base)
{
    const qint64 address = qint64(base) + offset;
    return offset + (planeAlign - address % planeAlign) % planeAlign;
}

// A decoder's picture's frame array, and the pool it goes back to when libav lets go of it
// (none: it is freed). The picture's opaque and its buffer's both point to it.
struct DecodedArray {
    std::unique_ptr<QByteArray> array;
    std::shared_ptr<FrameArrayPool> pool;
};

void releaseDecodedArray(void* opaque, uint8_t*)
{
    std::unique_ptr<DecodedArray> decoded(static_cast<DecodedArray*>(opaque));
    if (decoded->pool)
        decoded->pool->give(std::move(decoded->array));
}

// A frame array holding a decoder's picture of the padded size `width` x `height`, its planes
// aligned in memory, from `pool` when given; points `picture` at them. False when it cannot be
// made.
bool allocateForDecoder(AVFrame* picture, int width, int height, const int lineAlign[4], FrameArrayPool* pool) noexcept
{
    int linesizes[4] = {};
    if (width <= 0 || height <= 0 || height > 2 * maxSide || !alignedLinesizes(width, lineAlign, linesizes))
        return false;
    qint64 bytes = VideoFileFrame::headerSize + planeAlign;
    for (int i = 0; i < planeCount; ++i)
        bytes += qint64(linesizes[i]) * planeHeight(i, height) + planeSlack + planeAlign;
    try {
        auto holder = std::make_unique<DecodedArray>();
        holder->pool = pool ? pool->shared_from_this() : nullptr;
        holder->array = pool ? pool->take(qsizetype(bytes))
                             : std::make_unique<QByteArray>(qsizetype(bytes), Qt::Uninitialized);
        auto* base = reinterpret_cast<uint8_t*>(holder->array->data());
        Layout layout;
        qint64 offset = VideoFileFrame::headerSize;
        for (int i = 0; i < planeCount; ++i) {
            layout.offsets[i] = alignUp(offset, std::intptr_t(base));
            layout.linesizes[i] = linesizes[i];
            offset = layout.offsets[i] + qint64(linesizes[i]) * planeHeight(i, height) + planeSlack;
        }
        pointAt(layout, base, picture->data, picture->linesize);
        picture->buf[0] = av_buffer_create(base, std::size_t(holder->array->size()), releaseDecodedArray, holder.get(),
                                           AV_BUFFER_FLAG_READONLY);
        if (!picture->buf[0])
            return false;
        picture->opaque = holder.release();
        picture->extended_data = picture->data;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

} // namespace

qsizetype VideoFileFrame::byteSize(int width, int height)
{
    const qsizetype chroma = qsizetype((width + 1) / 2) * ((height + 1) / 2);
    return headerSize + qsizetype(width) * height + 2 * chroma;
}

QByteArray VideoFileFrame::allocate(int width, int height)
{
    QByteArray frame(byteSize(width, height), Qt::Uninitialized);
    writeHeader(frame.data(), packedLayout(width, height));
    return frame;
}

void VideoFileFrame::readSize(const QByteArray& frame, int& width, int& height)
{
    const Layout layout = readLayout(frame);
    width = layout.width;
    height = layout.height;
}

void VideoFileFrame::writablePlanes(QByteArray& frame, uint8_t* planes[4], int linesizes[4])
{
    const Layout layout = readLayout(frame);
    pointAt(layout, reinterpret_cast<uint8_t*>(frame.data()), planes, linesizes);
}

void VideoFileFrame::wrap(const QByteArray& frame, AVFrame* picture)
{
    const Layout layout = readLayout(frame);
    av_frame_unref(picture);
    // The buffer owns a shallow copy of the array: the pixels stay alive while an encoder holds
    // the picture, and nothing is copied. Encoders only read their input.
    auto holder = std::make_unique<QByteArray>(frame);
    auto* data = reinterpret_cast<uint8_t*>(const_cast<char*>(holder->constData()));
    pointAt(layout, data, picture->data, picture->linesize);
    picture->buf[0] = av_buffer_create(data, std::size_t(holder->size()), releaseArray, holder.get(),
                                       AV_BUFFER_FLAG_READONLY);
    if (!picture->buf[0])
        throw EngineError("WriteVideoFrame: out of memory");
    holder.release();
    picture->width = layout.width;
    picture->height = layout.height;
    picture->format = AV_PIX_FMT_YUV420P;
    applyLook(layout.look, picture);
}

void VideoFileFrame::describe(QByteArray& frame, const AVFrame& look)
{
    Layout layout = readLayout(frame);
    layout.look = lookOf(look);
    writeHeader(frame.data(), layout);
}

int VideoFileFrame::getBuffer(AVCodecContext* context, AVFrame* picture, int flags)
{
    if (picture->format == AV_PIX_FMT_YUV420P && !context->hw_frames_ctx) {
        int width = picture->width;
        int height = picture->height;
        int lineAlign[AV_NUM_DATA_POINTERS] = {};
        avcodec_align_dimensions2(context, &width, &height, lineAlign);
        // Frame threads work on copies of the context, which share its owner.
        const auto* owner = static_cast<const av::CodecOwner*>(context->opaque);
        auto* pool = owner ? static_cast<FrameArrayPool*>(owner->bufferSource) : nullptr;
        if (allocateForDecoder(picture, width, height, lineAlign, pool))
            return 0;
    }
    return avcodec_default_get_buffer2(context, picture, flags);
}

QByteArray VideoFileFrame::adopt(const AVFrame* picture)
{
    // Only getBuffer makes a buffer whose opaque is the picture's opaque: both are its DecodedArray.
    if (picture->format != AV_PIX_FMT_YUV420P || !picture->opaque || !picture->buf[0] || picture->buf[1]
        || av_buffer_get_opaque(picture->buf[0]) != picture->opaque)
        return {};
    QByteArray* array = static_cast<DecodedArray*>(picture->opaque)->array.get();
    const char* base = array->constData();
    Layout layout;
    layout.width = picture->width;
    layout.height = picture->height;
    layout.look = lookOf(*picture);
    for (int i = 0; i < planeCount; ++i) {
        layout.offsets[i] = reinterpret_cast<const char*>(picture->data[i]) - base;
        layout.linesizes[i] = picture->linesize[i];
    }
    if (!fits(layout, array->size()))
        return {};
    char header[headerSize];
    writeHeader(header, layout);
    if (std::memcmp(base, header, headerSize) != 0) {
        // An array handed out before describes that picture; writing into it would copy it.
        if (!array->isDetached())
            return {};
        std::memcpy(array->data(), header, headerSize);
    }
    return *array;
}

std::unique_ptr<QByteArray> FrameArrayPool::take(qsizetype bytes)
{
    {
        QMutexLocker lock(&m_mutex);
        for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
            if ((*kept)->size() == bytes && (*kept)->isDetached()) {
                std::unique_ptr<QByteArray> array = std::move(*kept);
                m_kept.erase(kept);
                return array;
            }
        }
    }
    return std::make_unique<QByteArray>(bytes, Qt::Uninitialized);
}

void FrameArrayPool::give(std::unique_ptr<QByteArray> array)
{
    QMutexLocker lock(&m_mutex);
    if (m_kept.size() < kKept)
        m_kept.push_back(std::move(array));
}

} // namespace kdo
