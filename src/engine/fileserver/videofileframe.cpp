#include "engine/fileserver/videofileframe.h"

#include "engine/engineerror.h"

#include <cstring>
#include <memory>

extern "C" {
#include <libavutil/imgutils.h>
}

namespace kdo {

namespace {

constexpr char magic[4] = {'K', 'D', 'O', 'F'};
constexpr int maxSide = 16384;

qint32 readInt(const char* p)
{
    qint32 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void writeInt(char* p, qint32 v) { std::memcpy(p, &v, sizeof v); }

void releaseArray(void* opaque, uint8_t*) { delete static_cast<QByteArray*>(opaque); }

} // namespace

qsizetype VideoFileFrame::byteSize(int width, int height)
{
    const qsizetype chroma = qsizetype((width + 1) / 2) * ((height + 1) / 2);
    return headerSize + qsizetype(width) * height + 2 * chroma;
}

QByteArray VideoFileFrame::allocate(int width, int height)
{
    QByteArray frame(byteSize(width, height), Qt::Uninitialized);
    char* p = frame.data();
    std::memcpy(p, magic, sizeof magic);
    writeInt(p + 4, width);
    writeInt(p + 8, height);
    writeInt(p + 12, 0);
    return frame;
}

void VideoFileFrame::readSize(const QByteArray& frame, int& width, int& height)
{
    if (frame.size() < headerSize || std::memcmp(frame.constData(), magic, sizeof magic) != 0)
        throw EngineError("WriteVideoFrame: the array is not a frame of the file server");
    width = readInt(frame.constData() + 4);
    height = readInt(frame.constData() + 8);
    if (width <= 0 || height <= 0 || width > maxSide || height > maxSide || readInt(frame.constData() + 12) != 0
        || frame.size() != byteSize(width, height))
        throw EngineError("WriteVideoFrame: the frame array is damaged");
}

void VideoFileFrame::writablePlanes(QByteArray& frame, uint8_t* planes[4], int linesizes[4])
{
    int width = 0;
    int height = 0;
    readSize(frame, width, height);
    auto* base = reinterpret_cast<uint8_t*>(frame.data()) + headerSize;
    av_image_fill_arrays(planes, linesizes, base, AV_PIX_FMT_YUV420P, width, height, 1);
}

void VideoFileFrame::wrap(const QByteArray& frame, AVFrame* picture)
{
    int width = 0;
    int height = 0;
    readSize(frame, width, height);
    av_frame_unref(picture);
    // The buffer owns a shallow copy of the array: the pixels stay alive while an encoder holds
    // the picture, and nothing is copied. Encoders only read their input.
    auto holder = std::make_unique<QByteArray>(frame);
    auto* data = reinterpret_cast<uint8_t*>(const_cast<char*>(holder->constData()));
    av_image_fill_arrays(picture->data, picture->linesize, data + headerSize, AV_PIX_FMT_YUV420P, width, height, 1);
    picture->buf[0] = av_buffer_create(data, int(holder->size()), releaseArray, holder.get(), AV_BUFFER_FLAG_READONLY);
    if (!picture->buf[0])
        throw EngineError("WriteVideoFrame: out of memory");
    holder.release();
    picture->width = width;
    picture->height = height;
    picture->format = AV_PIX_FMT_YUV420P;
}

} // namespace kdo
