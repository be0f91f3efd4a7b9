/*
 * Opens video and audio encoders from a plan, binds each to a new stream of an output file, and
 * then turns frames into packets written there. openVideoEncoder and openAudioEncoder fill a codec
 * context made by allocContext and pass it to openAndBind. openAndBind takes the library's
 * sole-instance lock when it has one, opens the codec under the library gate, copies the
 * parameters and side data to a new stream and hands everything to an Encoder. Encoder::send
 * passes each frame in under the gate, and writePackets drains every ready packet. For video it
 * fills in the duration remembered by pts, and it rescales timestamps to the stream's time base
 * before writing.
 */
#include "engine/av/avencoder.h"

#include "engine/av/encoderlibraries.h"

#include <algorithm>
#include <cstring>
#include <iterator>

extern "C" {
#include <libavutil/opt.h>
}

namespace kdo::av {

namespace {

// Throws rather than returning null, so no caller ever holds a null codec.
const AVCodec* findEncoder(const std::string& name)
{
    const AVCodec* codec = avcodec_find_encoder_by_name(name.c_str());
    if (!codec)
        throw EngineError("no encoder " + name + " in this FFmpeg build");
    return codec;
}

CodecContextPtr allocContext(const AVCodec* codec, const OutputFile& output)
{
    CodecContextPtr ctx(checkAlloc(avcodec_alloc_context3(codec), "avcodec_alloc_context3"));
    // 0 lets libavcodec pick the thread count.
    ctx->thread_count = 0;
    setCodecOwner(ctx.get());
    // This must be set before avcodec_open2. With the flag the encoder puts its headers in
    // extradata, which avcodec_parameters_from_context later copies to the stream.
    if (output.needsGlobalHeader())
        ctx->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    return ctx;
}

std::unique_ptr<Encoder> openAndBind(OutputFile& output, CodecContextPtr ctx, const AVCodec* codec,
                                     const OptionList& options, const std::string& tag)
{
    // Taken before the open and given to the encoder, which frees its context before it lets go.
    std::unique_lock<std::mutex> soleInstance;
    // Null for a library whose instances may run side by side, which leaves the lock empty.
    if (std::mutex* lock = soleInstanceLock(codec->name))
        soleInstance = std::unique_lock(*lock);
    DictionaryPtr dict = makeDictionary(withLibraryOptions(codec->name, options));
    // avcodec_open2 replaces the dictionary with the entries it did not use. Taking it back
    // afterwards frees those, even when check throws below.
    AVDictionary* raw = dict.release();
    int rc = 0;
    {
        // The gate is held only around the open itself.
        const OpenHold hold(libraryGate(codec->name));
        rc = avcodec_open2(ctx.get(), codec, &raw);
    }
    dict.reset(raw);
    check(rc, ("open encoder " + std::string(codec->name)).c_str());
    AVStream* st = output.addStream();
    check(avcodec_parameters_from_context(st->codecpar, ctx.get()), "stream parameters");
    // A tag is applied only when it has exactly four characters; otherwise the muxer's default tag
    // stays.
    if (tag.size() == 4)
        st->codecpar->codec_tag = MKTAG(tag[0], tag[1], tag[2], tag[3]);
    // Starts as the encoder's time base; the muxer may change it when the header is written, which
    // is why writePackets rescales every packet.
    st->time_base = ctx->time_base;
    // The encoder's buffer size (CPB properties) tells muxers such as MPEG's the VBV to honour.
    for (int i = 0; i < ctx->nb_coded_side_data; ++i) {
        const AVPacketSideData& data = ctx->coded_side_data[i];
        uint8_t* copy = checkAlloc(av_stream_new_side_data(st, data.type, data.size), "av_stream_new_side_data");
        std::memcpy(copy, data.data, data.size);
    }
    // The lock moves into the Encoder, so the sole instance stays held for as long as the encoder
    // lives.
    return std::make_unique<Encoder>(output, std::move(ctx), st, std::move(soleInstance));
}

bool takesSampleFormat(const AVCodec* codec, AVSampleFormat format)
{
    // The list ends at AV_SAMPLE_FMT_NONE; a codec that lists no formats answers false.
    for (const AVSampleFormat* f = codec->sample_fmts; f && *f != AV_SAMPLE_FMT_NONE; ++f)
        if (*f == format)
            return true;
    return false;
}

// The speaker arrangement of each channel count that AAC, Opus and FLAC all know by themselves
// (Opus's surround mapping takes only these; AAC needs no program config element for most):
// 3.0, quad, 5.0 and 5.1 with back speakers, 6.1, 7.1.
uint64_t standardLayout(int channels)
{
    constexpr uint64_t kLayouts[] = {AV_CH_LAYOUT_MONO,    AV_CH_LAYOUT_STEREO,       AV_CH_LAYOUT_SURROUND,
                                     AV_CH_LAYOUT_QUAD,    AV_CH_LAYOUT_5POINT0_BACK, AV_CH_LAYOUT_5POINT1_BACK,
                                     AV_CH_LAYOUT_6POINT1, AV_CH_LAYOUT_7POINT1};
    // For example, 6 channels picks index 5, 5.1 with back speakers. A count of 0, or of 9 and
    // above, gives 0, which openAudioEncoder takes as having no standard layout.
    return channels >= 1 && channels <= int(std::size(kLayouts)) ? kLayouts[channels - 1] : 0;
}

} // namespace

Encoder::Encoder(OutputFile& output, CodecContextPtr context, AVStream* stream,
                 std::unique_lock<std::mutex> soleInstance)
    : m_output(output)
    , m_soleInstance(std::move(soleInstance))
    , m_context(std::move(context))
    , m_stream(stream)
    , m_packet(makePacket())
    , m_gate(libraryGate(m_context->codec->name))
{
}

void Encoder::send(const AVFrame* frame)
{
    // Video encoders give their packets no duration: each picture's is kept until its packet comes.
    if (frame && m_context->codec_type == AVMEDIA_TYPE_VIDEO && frame->pkt_duration > 0)
        m_durations[frame->pts] = frame->pkt_duration;
    int rc = 0;
    {
        const EncodeHold hold(m_gate);
        rc = avcodec_send_frame(m_context.get(), frame);
    }
    // EOF means the encoder was already drained by an earlier null frame, so there is nothing to
    // write.
    if (rc == AVERROR_EOF)
        return;
    check(rc, "encode");
    // Packets are written after every send. With a null frame the loop runs until the encoder
    // reports its end.
    writePackets();
}

int Encoder::receivePacket()
{
    // Receiving holds the gate, just as sending does.
    const EncodeHold hold(m_gate);
    return avcodec_receive_packet(m_context.get(), m_packet.get());
}

void Encoder::writePackets()
{
    // step turns the code into Ok, Again or End and throws on any other error; the loop stops at
    // Again or End.
    while (step(receivePacket(), "encode") == Step::Ok) {
        // Without a duration the MP4 edit list ends at the last packet's start and drops its frame.
        if (m_context->codec_type == AVMEDIA_TYPE_VIDEO) {
            const auto duration = m_durations.find(m_packet->pts);
            if (m_packet->duration == 0)
                m_packet->duration = duration != m_durations.end() ? duration->second : 1;
            // The entry is dropped whether or not it was used, so the map holds only pictures
            // whose packets are still to come.
            if (duration != m_durations.end())
                m_durations.erase(duration);
        }
        m_packet->stream_index = m_stream->index;
        // For example, pts 50 at 1/25 becomes 25600 in a stream time base of 1/12800.
        av_packet_rescale_ts(m_packet.get(), m_context->time_base, m_stream->time_base);
        m_output.write(m_packet.get());
    }
}

std::unique_ptr<Encoder> openVideoEncoder(OutputFile& output, const VideoPlan& plan)
{
    const AVCodec* codec = findEncoder(plan.encoder);
    CodecContextPtr ctx = allocContext(codec, output);
    ctx->width = plan.width;
    ctx->height = plan.height;
    ctx->pix_fmt = plan.pixelFormat;
    // A fixed rate ticks once per frame: 30000/1001 gives a time base of 1001/30000.
    ctx->time_base = plan.variableTiming ? kVariableTimeBase : av_inv_q(plan.frameRate);
    ctx->framerate = plan.frameRate;
    ctx->sample_aspect_ratio = plan.sampleAspect;
    // A negative count here, or a non-positive value below, keeps the encoder's own default.
    if (plan.maxBFrames >= 0)
        ctx->max_b_frames = plan.maxBFrames;
    if (plan.bitRate > 0)
        ctx->bit_rate = plan.bitRate;
    if (plan.quality > 0) {
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        // The plan's quality is a qscale value, and libavcodec wants lambda, so quality 4 becomes
        // 4 × FF_QP2LAMBDA.
        ctx->global_quality = plan.quality * FF_QP2LAMBDA;
    }
    if (plan.gopSize > 0)
        ctx->gop_size = plan.gopSize;
    ctx->color_primaries = plan.colorPrimaries;
    ctx->color_trc = plan.colorTransfer;
    ctx->colorspace = plan.colorSpace;
    ctx->color_range = plan.colorRange;
    // YUVJ420P is full range by definition, so it overrides the plan's range.
    if (plan.pixelFormat == AV_PIX_FMT_YUVJ420P)
        ctx->color_range = AVCOL_RANGE_JPEG;
    auto encoder = openAndBind(output, std::move(ctx), codec, plan.options, plan.tag);
    // The stream has its own aspect field apart from codecpar, which the parameter copy already
    // filled.
    encoder->stream()->sample_aspect_ratio = plan.sampleAspect;
    return encoder;
}

std::unique_ptr<Encoder> openAudioEncoder(OutputFile& output, const AudioPlan& plan)
{
    const AVCodec* codec = findEncoder(plan.encoder);
    CodecContextPtr ctx = allocContext(codec, output);
    // Starts from the first format the codec lists, or S16 when it lists none.
    ctx->sample_fmt = codec->sample_fmts ? codec->sample_fmts[0] : AV_SAMPLE_FMT_S16;
    // For example, a 24-bit plan with a codec that takes S32 gets S32 and 24 raw bits; a 32-bit
    // plan is capped at 24.
    if (plan.bitsPerSample > 16 && takesSampleFormat(codec, AV_SAMPLE_FMT_S32)) {
        ctx->sample_fmt = AV_SAMPLE_FMT_S32;
        ctx->bits_per_raw_sample = std::min(plan.bitsPerSample, 24);
    }
    ctx->sample_rate = plan.sampleRate;
    if (const uint64_t layout = standardLayout(plan.channels))
        check(av_channel_layout_from_mask(&ctx->ch_layout, layout), "channel layout");
    else
        av_channel_layout_default(&ctx->ch_layout, plan.channels);
    // One tick per sample: 48000 Hz gives 1/48000.
    ctx->time_base = {1, plan.sampleRate};
    if (plan.bitRate > 0)
        ctx->bit_rate = plan.bitRate;
    if (plan.compressionLevel >= 0)
        ctx->compression_level = plan.compressionLevel;
    // Audio passes no user options and no tag.
    return openAndBind(output, std::move(ctx), codec, {}, {});
}

} // namespace kdo::av
