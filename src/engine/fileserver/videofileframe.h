#pragma once

#include <QByteArray>
#include <QMutex>

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

namespace kdo {

// The frame arrays the file server hands out and takes back: a 64-byte header ("KDOF", width,
// height, 0, then the byte offset of each of the three planes from the array's start and each
// plane's line size, then the picture's sample aspect and colour) followed by the planes of a
// yuv420p picture. The header lets the writer take frames of any size and shape, whatever size it
// was told to produce, and lets the reader hand out the very memory a decoder wrote its picture
// into, with the decoder's line padding and alignment, instead of a packed copy of it. An array
// whose aspect and colour fields are zero (as older arrays have them) has square pixels and an
// unspecified colour.
class VideoFileFrame {
public:
    static constexpr int headerSize = 64;

    // Bytes of a packed frame array of this size. Any thread.
    static qsizetype byteSize(int width, int height);
    // An uninitialised packed frame array of this size with its header written. Any thread.
    static QByteArray allocate(int width, int height);
    // Points `planes` at the picture inside a frame array made by allocate, for filling it. Any thread.
    static void writablePlanes(QByteArray& frame, uint8_t* planes[4], int linesizes[4]);
    // Points `picture` at the planes of `frame`, holding a reference to the array so encoders may
    // keep the picture after the call, and gives it the array's sample aspect and colour; throws
    // EngineError for a malformed array. Any thread.
    static void wrap(const QByteArray& frame, AVFrame* picture);
    // Records the sample aspect and colour (primaries, transfer, matrix, range) of `look` in the
    // header of a frame array made by allocate. Any thread.
    static void describe(QByteArray& frame, const AVFrame& look);

    // The size a frame array declares; throws EngineError unless the array is well formed. Any thread.
    static void readSize(const QByteArray& frame, int& width, int& height);

    // A decoder's get_buffer2 that places yuv420p pictures inside frame arrays (read-only to
    // libav, so a decoder never draws into a picture once it was handed out) and leaves other
    // formats to libav. The arrays come from the FrameArrayPool that is the decoder's buffer
    // source (see av::Decoder), else are made afresh. Thread-safe: decoder threads call it.
    static int getBuffer(AVCodecContext* context, AVFrame* picture, int flags);
    // The frame array a decoded yuv420p picture lives in, its header now describing the picture
    // (its size, planes, sample aspect and colour): nothing is copied. A null array when the picture's memory did not come from getBuffer. The
    // thread that owns `picture`.
    static QByteArray adopt(const AVFrame* picture);
};

// The frame arrays of one decoder's pictures, kept after use for its next pictures. A fresh array
// per picture would be memory the C library may just have handed back to the system, which the
// decoder then faults in page by page, hundreds of pages per picture. An array comes back when
// libav lets go of its picture and is handed out again only once no copy of it is left (the
// writer and its encoder may hold the picture longer). Any thread: decoder threads take and give.
class FrameArrayPool final : public std::enable_shared_from_this<FrameArrayPool> {
public:
    // At most this many arrays wait for reuse; more come back only when a stream holds more
    // pictures at once, and are let go.
    static constexpr std::size_t kKept = 16;

    // An array of `bytes` that nothing else holds, a kept one when there is one.
    std::unique_ptr<QByteArray> take(qsizetype bytes);
    // Keeps `array` for a later take (or lets it go when enough are kept).
    void give(std::unique_ptr<QByteArray> array);

private:
    QMutex m_mutex;
    std::vector<std::unique_ptr<QByteArray>> m_kept; // guarded by m_mutex
};

} // namespace kdo
