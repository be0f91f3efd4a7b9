#pragma once

// A decoder for one input stream, multi-threaded like the ffmpeg command line's.

#include "engine/av/av.h"

namespace kdo::av {

class Decoder {
public:
    // Where a decoder gets the memory of its pictures (AVCodecContext::get_buffer2); called on the
    // decoder's own threads, so it must be thread-safe.
    using GetBuffer = int (*)(AVCodecContext* context, AVFrame* frame, int flags);

    // Opens the decoder of `stream` with `threads` threads (0: as many as suit the codec) and, when
    // given and the decoder takes outside memory, pictures from `getBuffer`, which finds
    // `bufferSource` in the context's CodecOwner; throws EngineError. Any thread; then used on
    // that thread only.
    explicit Decoder(const AVStream* stream, int threads = 0, GetBuffer getBuffer = nullptr,
                     void* bufferSource = nullptr);

    // Feeds one packet; null starts the drain. A refused packet (corrupt data) is skipped, not
    // fatal. Owner thread.
    void send(const AVPacket* packet);
    // Feeds one packet as send() does, but a packet refused for any reason but a lack of memory is
    // skipped too and its code returned (0: taken), for the caller to stand in for it. Owner thread.
    int sendOrRefuse(const AVPacket* packet);
    // The next decoded frame into `frame`: Ok, Again (send more) or End (drained). Owner thread.
    Step receive(AVFrame* frame);
    // Forgets buffered data after a seek. Owner thread.
    void flush();

    AVCodecContext* context() const { return m_context.get(); }

private:
    CodecContextPtr m_context;
};

} // namespace kdo::av
