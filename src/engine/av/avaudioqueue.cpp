/*
 * Converts decoded audio to the sink's format and hands it over in frames of the sink's size.
 * push() feeds samples through a resampler into a FIFO; the resampler is remade whenever the input
 * format changes. Priming samples are dropped from the FIFO front, and encodeWholeFrames() sends
 * full frames stamped with a running sample count. endSegment() pads each segment with silence to
 * a given length, and finish() sends the remainder and then a null frame.
 */
#include "engine/av/avaudioqueue.h"

#include <algorithm>

namespace kdo::av {

namespace {
// Chunk size for sinks that take frames of any size (PCM).
constexpr int kAnySizeChunk = 4096;
} // namespace

// m_sent starts at priming minus lead, so samplesOut() starts at zero. For example, with a priming
// of 1024 and no lead, m_sent and m_toDrop are both 1024.
AudioQueue::AudioQueue(AudioSink& sink)
    : m_sink(sink)
    , m_edges(sink.decodedEdges())
    , m_frameSize(sink.frameSize() > 0 ? sink.frameSize() : kAnySizeChunk)
    , m_resampler(sink.channelLayout(), sink.sampleFormat(), sink.sampleRate())
    , m_fifo(checkAlloc(av_audio_fifo_alloc(sink.sampleFormat(), sink.channelLayout().nb_channels, m_frameSize * 2),
                        "av_audio_fifo_alloc"))
    , m_frame(makeFrame())
    , m_sent(m_edges.audiblePriming - m_edges.unheardLead)
    , m_toDrop(m_edges.audiblePriming)
{
    // One buffer sized for a whole frame is allocated here and reused by every sendFrame().
    m_frame->format = sink.sampleFormat();
    m_frame->sample_rate = sink.sampleRate();
    check(av_channel_layout_copy(&m_frame->ch_layout, &sink.channelLayout()), "channel layout");
    m_frame->nb_samples = m_frameSize;
    check(av_frame_get_buffer(m_frame.get(), 0), "audio frame");
    if (m_edges.unheardLead > 0)
        writeSilence(m_edges.unheardLead);
}

AudioQueue::~AudioQueue()
{
    // The allocator puts every plane in one block at m_scratch[0], so the block goes first and
    // then the pointer array.
    if (m_scratch)
        av_freep(&m_scratch[0]);
    av_freep(&m_scratch);
}

uint8_t** AudioQueue::scratch(int samples)
{
    // The buffer only grows; a request no larger than the current size reuses it.
    if (samples > m_scratchSamples) {
        if (m_scratch)
            av_freep(&m_scratch[0]);
        av_freep(&m_scratch);
        check(av_samples_alloc_array_and_samples(&m_scratch, nullptr, m_sink.channelLayout().nb_channels, samples,
                                                 m_sink.sampleFormat(), 0),
              "audio buffer");
        m_scratchSamples = samples;
    }
    return m_scratch;
}

void AudioQueue::configureResampler(const AVFrame* frame)
{
    if (m_resampler.fits(frame))
        return;
    // The old resampler is drained first, so samples it still holds go out in the old format
    // before the new one takes over.
    drainResampler();
    m_resampler.remake(frame);
}

void AudioQueue::push(const AVFrame* frame, int offset, int count)
{
    if (count <= 0)
        return;
    configureResampler(frame);
    const auto format = AVSampleFormat(frame->format);
    const int bytes = av_get_bytes_per_sample(format);
    const uint8_t* input[AV_NUM_DATA_POINTERS] = {};
    // Planar audio offsets every plane. Packed audio is interleaved, so an offset of 10 in stereo
    // s16 skips 10 × 2 × 2 = 40 bytes.
    if (av_sample_fmt_is_planar(format)) {
        for (int c = 0; c < frame->ch_layout.nb_channels && c < AV_NUM_DATA_POINTERS; ++c)
            input[c] = frame->extended_data[c] + size_t(offset) * bytes;
    } else {
        input[0] = frame->extended_data[0] + size_t(offset) * bytes * frame->ch_layout.nb_channels;
    }
    writeConverted(input, count);
    encodeWholeFrames();
}

void AudioQueue::writeConverted(const uint8_t** input, int count)
{
    // With null input this gives room for what the resampler still buffers, which is how
    // drainResampler() flushes it.
    const int room = swr_get_out_samples(m_resampler.get(), count);
    if (room <= 0)
        return;
    uint8_t** out = scratch(room);
    const int produced = check(swr_convert(m_resampler.get(), out, room, input, count), "resample");
    if (produced > 0)
        check(av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(out), produced), "audio queue");
    // Priming is dropped after each write, before any frame is read.
    dropPrimed();
}

void AudioQueue::drainResampler()
{
    if (m_resampler.get())
        writeConverted(nullptr, 0);
}

void AudioQueue::writeSilence(int count)
{
    uint8_t** out = scratch(count);
    av_samples_set_silence(out, 0, count, m_sink.channelLayout().nb_channels, m_sink.sampleFormat());
    check(av_audio_fifo_write(m_fifo.get(), reinterpret_cast<void**>(out), count), "audio queue");
    dropPrimed();
}

void AudioQueue::dropPrimed()
{
    // At most what the FIFO holds is dropped; the rest of m_toDrop waits for later writes.
    const int n = int(std::min<int64_t>(m_toDrop, av_audio_fifo_size(m_fifo.get())));
    if (n <= 0)
        return;
    check(av_audio_fifo_drain(m_fifo.get(), n), "audio queue");
    m_toDrop -= n;
}

void AudioQueue::endSegment(int64_t totalSamples)
{
    drainResampler();
    m_resampler.reset();
    // Silence tops the segment up to totalSamples in chunks. For example, 2500 missing samples
    // with a frame size of 1024 become chunks of 1024, 1024 and 452.
    int64_t missing = totalSamples - samplesOut();
    while (missing > 0) {
        const int n = int(std::min<int64_t>(missing, m_frameSize));
        writeSilence(n);
        missing -= n;
        encodeWholeFrames();
    }
    encodeWholeFrames();
}

void AudioQueue::encodeWholeFrames()
{
    while (av_audio_fifo_size(m_fifo.get()) >= m_frameSize)
        sendFrame(m_frameSize);
}

void AudioQueue::sendFrame(int samples)
{
    check(av_frame_make_writable(m_frame.get()), "audio frame");
    m_frame->nb_samples = samples;
    check(av_audio_fifo_read(m_fifo.get(), reinterpret_cast<void**>(m_frame->data), samples), "audio queue");
    // pts counts samples.
    m_frame->pts = m_sent;
    m_sent += samples;
    m_sink.send(m_frame.get());
}

void AudioQueue::finish()
{
    drainResampler();
    encodeWholeFrames();
    int rest = av_audio_fifo_size(m_fifo.get());
    const bool anySize = m_sink.frameSize() == 0 || m_sink.acceptsShortLastFrame();
    if (rest > 0 && m_sink.frameSize() > 0 && m_edges.audibleEndPadding) {
        // Decoders that play the padding of the last frame hear the output end up to a frame after
        // its sound: the sound past the last whole frame goes out only when it fills at least half
        // of one, so the output ends within about half a frame of the sound. An encoder of whole
        // frames ends its last one on the output's clock; one that takes a short last frame (AAC,
        // LAME) drains a frame's delay after the samples it was given, in frames counted from them.
        const int64_t given = m_sent - (m_edges.audiblePriming - m_edges.unheardLead);
        const int64_t clock = anySize ? given : m_sent;
        // For example, with a frame size of 1024, a clock of 3000 and 500 samples left: 3500 mod
        // 1024 = 428. Since 428 ≤ 500 and 856 < 1024, rest drops to 72.
        const int over = int(((clock + rest) % m_frameSize + m_frameSize) % m_frameSize);
        if (over <= rest && 2 * over < m_frameSize)
            rest -= over;
    }
    if (rest > 0) {
        // Encoders of whole frames get the short remainder padded with silence.
        if (!anySize)
            writeSilence(m_frameSize - rest);
        sendFrame(anySize ? rest : m_frameSize);
    }
    m_sink.send(nullptr);
}

int64_t AudioQueue::samplesOut() const
{
    // Sent samples plus queued samples, less the priming still to drop.
    return m_sent + av_audio_fifo_size(m_fifo.get()) - m_toDrop;
}

} // namespace kdo::av
