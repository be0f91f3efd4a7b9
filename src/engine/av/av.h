#pragma once

// Owned libav objects and the libav error boundary: every libav object lives in one of these
// pointers, and every failing libav call becomes an EngineError carrying its av_err2str text.

#include "engine/av/codecowner.h"
#include "engine/engineerror.h"

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavfilter/avfilter.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace kdo::av {

// The context's owner goes after it: its threads are joined by then.
struct CodecContextFree {
    void operator()(AVCodecContext* c) const
    {
        auto* owner = static_cast<CodecOwner*>(c->opaque);
        avcodec_free_context(&c);
        delete owner;
    }
};
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketFree {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct InputClose {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct SwsFree {
    void operator()(SwsContext* s) const { sws_freeContext(s); }
};
struct SwrFree {
    void operator()(SwrContext* s) const { swr_free(&s); }
};
struct FifoFree {
    void operator()(AVAudioFifo* f) const { av_audio_fifo_free(f); }
};
struct FilterGraphFree {
    void operator()(AVFilterGraph* g) const { avfilter_graph_free(&g); }
};
struct DictionaryFree {
    void operator()(AVDictionary* d) const { av_dict_free(&d); }
};
// An output context owns its AVIOContext once opened; the trailer is never written here.
struct OutputFree {
    void operator()(AVFormatContext* f) const
    {
        if (f->pb && !(f->oformat->flags & AVFMT_NOFILE))
            avio_closep(&f->pb);
        avformat_free_context(f);
    }
};

using CodecContextPtr = std::unique_ptr<AVCodecContext, CodecContextFree>;
using FramePtr = std::unique_ptr<AVFrame, FrameFree>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFree>;
using InputPtr = std::unique_ptr<AVFormatContext, InputClose>;
using OutputPtr = std::unique_ptr<AVFormatContext, OutputFree>;
using SwsPtr = std::unique_ptr<SwsContext, SwsFree>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFree>;
using FifoPtr = std::unique_ptr<AVAudioFifo, FifoFree>;
using FilterGraphPtr = std::unique_ptr<AVFilterGraph, FilterGraphFree>;
// An option dictionary; calls that take AVDictionary** get it through release() and reset().
using DictionaryPtr = std::unique_ptr<AVDictionary, DictionaryFree>;

inline std::string errorText(int code)
{
    char buf[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, buf, sizeof buf);
    return buf;
}

// The kind of a failed libav call: the disk's own errors whatever the call, else the side of the
// job the call works on (`side`: the source, the output, or Unknown for the work in between).
inline FailureKind failureKind(int code, FailureKind side)
{
    switch (code) {
    case AVERROR(ENOSPC):
    case AVERROR(EDQUOT):
        return FailureKind::DiskFull;
    case AVERROR(EFBIG):
        return FailureKind::FileTooLarge;
    case AVERROR(ENAMETOOLONG):
        return FailureKind::NameTooLong;
    case AVERROR(EIO):
        return FailureKind::DiskError;
    case AVERROR(EEXIST):
        return side == FailureKind::OutputNotWritable ? FailureKind::NameTaken : side;
    default:
        return side;
    }
}

// The errno a libav code stands for (AVERROR(e) is -e), or 0 for libav's own codes, which are
// tags far beyond the largest errno. Any thread.
inline int systemErrorOf(int code)
{
    constexpr int kLargestErrno = 4095;
    return code < 0 && code >= -kLargestErrno ? AVUNERROR(code) : 0;
}

// The error of a failed libav call: "<what>: <libav text>", of the code's kind, carrying the code.
// Any thread.
inline EngineError libavError(int code, const std::string& what, FailureKind side = FailureKind::Unknown)
{
    return EngineError(what + ": " + errorText(code), failureKind(code, side), {code, systemErrorOf(code)});
}

// Throws libavError for a negative libav result; returns it otherwise.
inline int check(int result, const char* what, FailureKind side = FailureKind::Unknown)
{
    if (result < 0)
        throw libavError(result, what, side);
    return result;
}

// Throws EngineError(what) for a null allocation result.
template <typename T>
T* checkAlloc(T* p, const char* what)
{
    if (!p)
        throw EngineError(std::string(what) + ": out of memory");
    return p;
}

inline FramePtr makeFrame()
{
    return FramePtr(checkAlloc(av_frame_alloc(), "av_frame_alloc"));
}
inline PacketPtr makePacket()
{
    return PacketPtr(checkAlloc(av_packet_alloc(), "av_packet_alloc"));
}

// An owned channel layout: a custom one holds an allocated channel map.
class ChannelLayout {
public:
    ChannelLayout() = default;
    ~ChannelLayout() { av_channel_layout_uninit(&m_layout); }
    ChannelLayout(const ChannelLayout&) = delete;
    ChannelLayout& operator=(const ChannelLayout&) = delete;

    // The default layout of `channels` channels. Owner thread, like every member.
    void setDefault(int channels)
    {
        av_channel_layout_uninit(&m_layout);
        av_channel_layout_default(&m_layout, channels);
    }
    // A copy of `other`; throws EngineError.
    void assign(const AVChannelLayout& other)
    {
        av_channel_layout_uninit(&m_layout);
        check(av_channel_layout_copy(&m_layout, &other), "channel layout");
    }
    // A copy of `other`, or the default layout of its channel count when it names no channels (a
    // stream that only says how many it has); throws EngineError.
    void assignKnown(const AVChannelLayout& other)
    {
        if (other.order == AV_CHANNEL_ORDER_UNSPEC)
            setDefault(other.nb_channels);
        else
            assign(other);
    }
    const AVChannelLayout& get() const { return m_layout; }

private:
    AVChannelLayout m_layout{};
};

// A dictionary holding `options` in order. Any thread.
template <typename Options>
DictionaryPtr makeDictionary(const Options& options)
{
    AVDictionary* dict = nullptr;
    for (const auto& [key, value] : options)
        check(av_dict_set(&dict, key.c_str(), value.c_str(), 0), "option dictionary");
    return DictionaryPtr(dict);
}

// What a send/receive step came to: a value, "again" (feed more input) or the end of the stream.
enum class Step { Ok, Again, End };

// Turns EAGAIN and EOF into states and every other negative result into an EngineError.
inline Step step(int result, const char* what)
{
    if (result == AVERROR(EAGAIN))
        return Step::Again;
    if (result == AVERROR_EOF)
        return Step::End;
    check(result, what);
    return Step::Ok;
}

} // namespace kdo::av
