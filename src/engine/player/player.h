#pragma once

// Playback of a clip list in a PreviewSurface, with sound through the default audio device.
// Each playback decodes video and audio on a thread each and times its frames on a third; the GUI
// thread only copies sound into the device, puts finished frames on screen and reports. Each playback has a generation number:
// nothing of a stopped playback (a frame, a report, its end) reaches a later one.

#include "engine/av/clipspan.h"
#include "engine/player/playersession.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <memory>
#include <thread>
#include <vector>

namespace kdo {

class PlayerAudioOutput;
class PreviewSurface;

class ClipPlayer : public QObject {
    Q_OBJECT
public:
    // GUI thread, like every member.
    explicit ClipPlayer(QObject* parent = nullptr);
    // Stops the playback and waits for its threads.
    ~ClipPlayer() override;

    // How a playback starts: playing, or paused with its first frame on screen.
    enum class Start { Playing, Paused };

    // Plays the spans in order, from the first one's begin; a playback already running stops first.
    // Without an audio device, or without audio in the clips, it plays silently on the system clock.
    void play(const std::vector<ClipSpan>& videoClips, const std::vector<ClipSpan>& audioClips,
              Start start = Start::Playing);
    // Harmless when nothing plays, or when already paused (pause) or playing (resume).
    void pause();
    void resume();
    // Ends the playback at once, without completed(); the views made by addView() go black.
    // Harmless when nothing plays.
    void stop();

    // Ends the playback, as stop() does, and shows `frame` in every view until the next frame.
    void showStill(const QImage& frame);
    // The box frames are made for: the largest view on screen.
    QSize pictureBox() const;
    bool keepsAspect() const { return m_keepAspect; }

    // Letterbox the picture (true) or stretch it over the whole surface.
    void setKeepAspect(bool keep);
    // The widget frames are shown in. Made on first use without a parent: whoever places it
    // parents it; otherwise the player deletes it.
    PreviewSurface* surface();
    // Another widget that shows the same frames, for a second view of the playback; the caller
    // owns it. Frames are made for the largest view on screen.
    PreviewSurface* addView();

    // A playback is loaded (playing or paused).
    bool isActive() const { return m_current != nullptr; }
    bool isPaused() const { return m_paused; }
    // Frame statistics of the current or last playback.
    PlaybackStats stats() const;
    // Why the last playback ended early; empty when it did not fail.
    QString lastError() const { return m_lastError; }

signals:
    // Seconds since the start of the played span, at least four times a second while playing.
    void playing(double seconds);
    // The played span has played out, or the playback could not go on.
    void completed();
    // A frame is now on screen: its time in seconds since the start of the played span.
    void frameShown(double seconds);

private:
    struct Playback;

    void startWorker(Playback& playback, std::function<void()> work);
    void tick();
    void report();
    void deliverFrame(const std::shared_ptr<PlaybackSession>& session);
    void updatePictureBox();
    void watchView(PreviewSurface* view);
    std::vector<PreviewSurface*> views() const;
    // The current playback leaves the stage; its threads are joined once they have returned.
    void retire();
    void joinReturned();

    QPointer<PreviewSurface> m_surface;
    std::vector<QPointer<PreviewSurface>> m_extraViews;
    bool m_keepAspect = true;
    int m_generation = 0;
    std::unique_ptr<Playback> m_current;
    std::vector<std::unique_ptr<Playback>> m_retired;
    bool m_paused = false;
    QTimer m_timer;
    QElapsedTimer m_sinceReport;
    PlaybackStats m_lastStats;
    QString m_lastError;
};

} // namespace kdo
