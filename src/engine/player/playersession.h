#pragma once

// What the threads of one playback share: its generation, clock, audio and frame queues, the latest
// frame on its way to the GUI, how far each stream got, the first error, and the frame statistics.

#include "engine/player/playerclock.h"
#include "engine/player/playerframequeue.h"
#include "engine/player/playerpcmqueue.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <atomic>
#include <mutex>
#include <optional>

namespace kdo {

struct PlaybackStats {
    int presentedFrames = 0;
    int droppedFrames = 0;       // decoded but too late to show
    int unseenFrames = 0;        // of those: replaced by a newer frame before the GUI took them
    int driftSamples = 0;        // frames shown while audio was heard
    double driftMeanSeconds = 0; // mean |frame time - heard audio time| over those frames
    double driftMaxSeconds = 0;
    int framesOutOfSync = 0;       // shown more than 40 ms from the heard audio
    double firstFrameSeconds = -1; // timeline time of the first frame shown
};

class PlaybackSession {
public:
    // `holds`: how many workers must be ready before the clock starts. Any thread.
    PlaybackSession(int generation, int holds, size_t pcmCapacityBytes);

    // The parts, each safe to use from any thread.
    int generation() const { return m_generation; }
    PlayerClock& clock() { return m_clock; }
    PcmQueue& pcm() { return m_pcm; }
    FrameQueue& frames() { return m_frames; }

    // Ends the playback: every wait of every worker returns. Any thread.
    void cancel();
    bool cancelled() const { return m_cancelled; }
    // The flag libav's blocking reads watch.
    const std::atomic<bool>* cancelFlag() const { return &m_cancelled; }

    // The box the picture is scaled into, and whether the picture keeps its shape in it. Set on
    // the GUI thread, read by the video thread.
    void setPictureBox(QSize size, bool keepAspect);
    QSize pictureSize() const;
    bool keepsAspect() const;

    struct TimedFrame {
        QImage image;
        double seconds = 0; // on the timeline
    };
    // The presenting thread offers the frame to show now; true when a delivery must be posted (none
    // is pending). A newer offer replaces an untaken one, which counts as dropped. GUI thread: takes it.
    bool offerFrame(const QImage& image, double seconds);
    TimedFrame takeFrame();

    // A worker has started, or has returned. Any thread.
    void workerStarted();
    void workerEnded();
    bool workersRunning() const { return m_workers > 0; }

    // A stream has played out to `endSeconds` on the timeline. Worker threads.
    void videoEnded(double endSeconds);
    void audioEnded(double endSeconds);
    // Both streams are done and the timeline has reached the later end. Any thread.
    bool playedOut() const;

    // The first failure ends the playback. Any thread.
    void fail(const QString& error);
    bool failed() const;
    QString error() const;

    // Frame statistics: a frame reached the screen (GUI thread; `drift`: its time minus the heard
    // audio time), or came too late to show (video threads).
    void countPresented(double frameSeconds, std::optional<double> drift);
    void countDropped();
    PlaybackStats stats() const;

private:
    const int m_generation;
    PlayerClock m_clock;
    PcmQueue m_pcm;
    FrameQueue m_frames;
    std::atomic<bool> m_cancelled{false};
    std::atomic<int> m_workers{0};
    std::atomic<int> m_pictureWidth{0};
    std::atomic<int> m_pictureHeight{0};
    std::atomic<bool> m_keepAspect{true};

    mutable std::mutex m_mutex;
    TimedFrame m_frame;
    bool m_framePending = false;
    bool m_videoDone = false;
    bool m_audioDone = false;
    double m_end = 0;
    QString m_error;
    PlaybackStats m_stats;
    double m_driftSum = 0;
};

} // namespace kdo
