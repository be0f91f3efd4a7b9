/*
 * Decodes audio on the playback's audio thread and lays it on one timeline counted in sample
 * frames: each decoded frame is resampled to the device format and placed at its clip's offset
 * plus its time, with silence pushed into gaps and overlaps or anything past the clip's end cut.
 * m_written is the timeline position; once 100 ms is queued the clock's hold is released, and run
 * releases it on any other exit too.
 */
#include "engine/player/playeraudio.h"

#include "engine/av/avclipreader.h"
#include "engine/av/avresampler.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// Timestamps jitter by a few milliseconds; only larger gaps and overlaps are mended.
constexpr double kToleranceSeconds = 0.020;
// The clock starts once this much audio waits, so the device does not starve at the start.
constexpr double kPrimeSeconds = 0.100;

} // namespace

PlayerAudio::PlayerAudio(std::shared_ptr<PlaybackSession> session, std::vector<ClipSpan> clips,
                         std::optional<PcmFormat> format)
    : m_session(std::move(session))
    , m_clips(std::move(clips))
    , m_format(format.value_or(PcmFormat{}))
    , m_audible(format.has_value())
{
}

void PlayerAudio::run()
{
    try {
        av::ClipReader reader(m_clips, AVMEDIA_TYPE_AUDIO, m_session->cancelFlag());
        if (m_audible) {
            decode(reader);
            m_session->pcm().finish();
            m_session->audioEnded(double(m_written) / m_format.sampleRate);
        } else {
            // Without a device nothing is decoded; the reader's span, or 0 without audio, still
            // tells the session when the sound ends.
            m_session->audioEnded(reader.present() ? reader.span() : 0.0);
        }
    } catch (const std::exception& e) {
        // Errors after a cancel come from the cancel and are not reported.
        if (!m_session->cancelled())
            m_session->fail(QString::fromUtf8(e.what()));
    }
    // Released on every path, failure and cancel included, so the clock never waits on a hold this
    // thread will not drop.
    if (m_audible && !m_released)
        m_session->clock().release();
}

void PlayerAudio::decode(av::ClipReader& reader)
{
    const double rate = m_format.sampleRate;
    // At 48000 Hz the tolerance is 960 frames.
    const auto tolerance = int64_t(kToleranceSeconds * rate);
    av::ChannelLayout layout;
    layout.setDefault(m_format.channels);
    av::Resampler resampler(layout.get(), m_format.sampleFormat, m_format.sampleRate);
    while (auto f = reader.next()) {
        if (m_session->cancelled())
            return;
        const av::ClipReader::Clip& clip = reader.clips()[size_t(f->clip)];
        const int produced = resampler.convert(f->frame, m_converted);
        // A frame at 1.5 s in a clip at offset 10 s starts at 552000 frames at 48000 Hz; limit is
        // the clip's end on the same scale.
        const auto start = int64_t(std::llround((clip.offset + f->time) * rate));
        const auto limit = int64_t(std::llround((clip.offset + clip.length) * rate));
        int64_t skip = 0;
        // A gap wider than the tolerance is filled with silence up to the frame's start, or only
        // to the clip's end when the frame starts past it; a refused push ends decoding.
        if (start - m_written > tolerance && !pushSilence(std::min(start, limit) - m_written))
            return;
        // Small overlaps are played over, but a frame starting before its clip (negative time) has
        // every overlapping sample cut.
        const int64_t overlap = m_written - start;
        if (overlap > tolerance || (f->time < 0 && overlap > 0))
            skip = std::min<int64_t>(overlap, produced);
        // Never writes past the clip's end; a count of zero or less sends nothing.
        const int64_t count = std::min<int64_t>(produced - skip, limit - m_written);
        if (count > 0 && !push(m_converted.data() + skip * m_format.bytesPerFrame(), count))
            return;
        if (!m_released && m_written >= int64_t(kPrimeSeconds * rate)) {
            m_released = true;
            m_session->clock().release();
        }
    }
}

bool PlayerAudio::pushSilence(int64_t frames)
{
    // Silence of signed formats is all zero bytes; unsigned 8-bit centres on 0x80. A long gap goes
    // in slices, so the queue stays bounded.
    if (frames <= 0)
        return true;
    const uint8_t fill = m_format.sampleFormat == AV_SAMPLE_FMT_U8 ? 0x80 : 0;
    // Slices of a tenth of a second, 4800 frames at 48000 Hz, so one slice-sized buffer serves the
    // whole gap.
    const int64_t slice = std::max(1, m_format.sampleRate / 10);
    const std::vector<uint8_t> silence(size_t(std::min(frames, slice)) * size_t(m_format.bytesPerFrame()), fill);
    for (int64_t left = frames; left > 0; left -= slice)
        if (!push(silence.data(), std::min(left, slice)))
            return false;
    return true;
}

bool PlayerAudio::push(const uint8_t* data, int64_t frames)
{
    if (!m_session->pcm().push(data, size_t(frames) * size_t(m_format.bytesPerFrame())))
        return false;
    m_written += frames;
    return true;
}

} // namespace kdo
