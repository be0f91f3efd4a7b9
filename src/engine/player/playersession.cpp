/*
 * Holds the shared state of one playback and builds its clock and both queues, with the frame
 * queue kFramesAhead deep; cancel stops all of them together. The frame hand-off, the stream ends,
 * the first error and the statistics sit behind one mutex. The cancel flag, worker count and
 * picture box are atomics that are read without it.
 */
#include "engine/player/playersession.h"

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

// Beyond this distance from the sound, viewers notice that picture and sound are apart.
constexpr double kSyncToleranceSeconds = 0.040;
// Frames decoded ahead of the one on screen.
constexpr size_t kFramesAhead = 6;

} // namespace

PlaybackSession::PlaybackSession(int generation, int holds, size_t pcmCapacityBytes)
    : m_generation(generation)
    , m_clock(holds)
    , m_pcm(pcmCapacityBytes)
    , m_frames(kFramesAhead)
{
}

void PlaybackSession::cancel()
{
    // The flag is set before the waits are woken, so a worker that wakes already sees the playback
    // cancelled.
    m_cancelled = true;
    m_clock.cancel();
    m_pcm.cancel();
    m_frames.cancel();
}

void PlaybackSession::setPictureBox(QSize size, bool keepAspect)
{
    m_pictureWidth = size.width();
    m_pictureHeight = size.height();
    m_keepAspect = keepAspect;
}

QSize PlaybackSession::pictureSize() const
{
    return {m_pictureWidth, m_pictureHeight};
}

bool PlaybackSession::keepsAspect() const
{
    return m_keepAspect;
}

bool PlaybackSession::offerFrame(const QImage& image, double seconds)
{
    std::lock_guard lock(m_mutex);
    // A non-null image means the GUI has not yet taken the last offer, which is now replaced
    // unseen.
    if (!m_frame.image.isNull()) {
        ++m_stats.droppedFrames;
        ++m_stats.unseenFrames;
    }
    m_frame = {image, seconds};
    // True only on the first offer since the last takeFrame, so the GUI gets one delivery per take
    // however many frames arrive.
    return !std::exchange(m_framePending, true);
}

PlaybackSession::TimedFrame PlaybackSession::takeFrame()
{
    std::lock_guard lock(m_mutex);
    m_framePending = false;
    return std::exchange(m_frame, TimedFrame{});
}

void PlaybackSession::workerStarted()
{
    ++m_workers;
}

void PlaybackSession::workerEnded()
{
    --m_workers;
}

void PlaybackSession::videoEnded(double endSeconds)
{
    std::lock_guard lock(m_mutex);
    m_videoDone = true;
    m_end = std::max(m_end, endSeconds);
}

void PlaybackSession::audioEnded(double endSeconds)
{
    std::lock_guard lock(m_mutex);
    m_audioDone = true;
    m_end = std::max(m_end, endSeconds);
}

bool PlaybackSession::playedOut() const
{
    double end = 0;
    {
        std::lock_guard lock(m_mutex);
        if (!m_videoDone || !m_audioDone)
            return false;
        end = m_end;
    }
    // A clock that is paused or not yet released never counts as played out.
    return m_clock.running() && m_clock.now() >= end;
}

void PlaybackSession::fail(const QString& error)
{
    {
        std::lock_guard lock(m_mutex);
        // Only the first failure is kept; an empty message becomes a generic one so that failed()
        // still reports it.
        if (m_error.isEmpty())
            m_error = error.isEmpty() ? QStringLiteral("playback failed") : error;
    }
    cancel();
}

bool PlaybackSession::failed() const
{
    std::lock_guard lock(m_mutex);
    return !m_error.isEmpty();
}

QString PlaybackSession::error() const
{
    std::lock_guard lock(m_mutex);
    return m_error;
}

void PlaybackSession::countPresented(double frameSeconds, std::optional<double> drift)
{
    std::lock_guard lock(m_mutex);
    // The post-increment yields 0 only for the first presented frame, whose time is recorded.
    if (m_stats.presentedFrames++ == 0)
        m_stats.firstFrameSeconds = frameSeconds;
    if (drift) {
        const double d = std::abs(*drift);
        ++m_stats.driftSamples;
        m_driftSum += d;
        // Drifts count by magnitude: samples 0.01 and -0.05 give mean 0.03, max 0.05 and one frame
        // out of sync.
        m_stats.driftMeanSeconds = m_driftSum / m_stats.driftSamples;
        m_stats.driftMaxSeconds = std::max(m_stats.driftMaxSeconds, d);
        if (d > kSyncToleranceSeconds)
            ++m_stats.framesOutOfSync;
    }
}

void PlaybackSession::countDropped()
{
    std::lock_guard lock(m_mutex);
    ++m_stats.droppedFrames;
}

PlaybackStats PlaybackSession::stats() const
{
    std::lock_guard lock(m_mutex);
    return m_stats;
}

} // namespace kdo
