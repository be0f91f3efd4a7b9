#pragma once

#include <QByteArray>

extern "C" {
#include <libavutil/frame.h>
}

namespace kdo {

// The frame arrays the file server hands out and takes back: a 16-byte header ("KDOF", width,
// height, 0) followed by the three planes of a yuv420p picture packed without padding. The
// header lets the writer take frames of any size, whatever size it was told to produce.
class VideoFileFrame {
public:
    static constexpr int headerSize = 16;

    // Bytes of a frame array of this size. Any thread.
    static qsizetype byteSize(int width, int height);
    // An uninitialised frame array of this size with its header written. Any thread.
    static QByteArray allocate(int width, int height);
    // Points `planes` at the picture inside a frame array made by allocate, for filling it. Any thread.
    static void writablePlanes(QByteArray& frame, uint8_t* planes[4], int linesizes[4]);
    // Points `picture` at the planes of `frame`, holding a reference to the array so encoders may
    // keep the picture after the call; throws EngineError for a malformed array. Any thread.
    static void wrap(const QByteArray& frame, AVFrame* picture);

    // The size a frame array declares; throws EngineError unless the array is well formed. Any thread.
    static void readSize(const QByteArray& frame, int& width, int& height);
};

} // namespace kdo
