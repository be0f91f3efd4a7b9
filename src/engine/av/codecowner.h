#pragma once

// The owner of each codec context the av layer opens, kept in the context's opaque: libav copies
// the pointer into the contexts of a codec's frame threads, so whatever those threads do can be
// traced back to it.

extern "C" {
struct AVCodecContext;
}

namespace kdo::av {

struct CodecOwner {
    // The thread that opened the codec (a Qt::HANDLE): libav's helper threads log for it.
    void* thread = nullptr;
    // What a custom get_buffer2 takes its memory from; null for none.
    void* bufferSource = nullptr;
};

// Makes the calling thread the owner of `context` (with `bufferSource` for its get_buffer2).
// Set before avcodec_open2; the owner is freed with the context (CodecContextFree). The thread
// that opens the codec.
void setCodecOwner(AVCodecContext* context, void* bufferSource = nullptr);

// The owner of `loggingContext` when it is a codec context the av layer opened, or a frame
// thread's copy of one; null for any other libav object (libav's own codec contexts leave their
// opaque null). Any thread, while the context lives.
const CodecOwner* codecOwner(const void* loggingContext);

} // namespace kdo::av
