#include "engine/convert/audiotrack.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kdo {

AudioTrack::AudioTrack(av::ClipReader& reader, av::AudioSink& sink)
    : m_reader(reader)
    , m_sink(sink)
    , m_queue(sink)
{
}

double AudioTrack::position() const
{
    return double(m_queue.samplesOut()) / m_sink.sampleRate();
}

void AudioTrack::step()
{
    const auto f = m_reader.next();
    if (!f) {
        closeClip();
        m_done = true;
        return;
    }
    const AVFrame* frame = f->frame;
    const int rate = frame->sample_rate;
    if (f->clip != m_clip) {
        closeClip();
        m_clip = f->clip;
        const auto& clip = m_reader.clips()[size_t(f->clip)];
        m_samplesLeft = clip.toEnd ? std::numeric_limits<int64_t>::max() : std::llround(clip.length * rate);
        // Audio that starts after the clip's begin (a stream starting later than the picture)
        // keeps its place behind silence, as a player would hear it.
        if (f->time > 0)
            m_queue.endSegment(std::llround((clip.offset + f->time) * m_sink.sampleRate()));
        m_samplesLeft -= std::llround(std::max(0.0, f->time) * rate);
    }
    // Cut the first frame at the exact sample of the begin; count samples from there on.
    const int skip = f->time < 0 ? int(std::min<int64_t>(std::llround(-f->time * rate), frame->nb_samples)) : 0;
    const int count = int(std::min<int64_t>(frame->nb_samples - skip, m_samplesLeft));
    m_queue.push(frame, skip, count);
    m_samplesLeft -= count;
    if (m_samplesLeft <= 0) {
        closeClip();
        m_reader.endClip();
    }
}

// Silence fills a clip that ends early only when another clip follows, so that one starts at its own
// time; the output never runs on past the data read.
void AudioTrack::closeClip()
{
    if (m_clip < 0)
        return;
    const auto& clips = m_reader.clips();
    const auto& clip = clips[size_t(m_clip)];
    const bool another = size_t(m_clip) + 1 < clips.size() && !clip.toEnd;
    m_queue.endSegment(another ? std::llround((clip.offset + clip.length) * m_sink.sampleRate()) : 0);
    m_clip = -1;
}

void AudioTrack::finish()
{
    m_queue.finish();
    m_done = true;
}

} // namespace kdo
