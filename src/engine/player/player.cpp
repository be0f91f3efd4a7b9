/*
 * Runs each playback as a Playback: a session shared with three worker threads (video decoding,
 * frame timing, audio decoding) and, when a device opened, an audio output fed on the GUI thread.
 * A timer on the GUI thread feeds the device, reports the position and notices failure or the end,
 * while the presenter thread hands each timed frame over by a queued call. Stopping cancels the
 * playback and moves it to m_retired, where its threads are joined only after they have returned,
 * so the GUI thread does not block on them.
 */
#include "engine/player/player.h"

#include "engine/player/playeraudio.h"
#include "engine/player/playeraudioout.h"
#include "engine/player/playerpresenter.h"
#include "engine/player/playervideo.h"
#include "engine/player/previewsurface.h"

namespace kdo {

namespace {

// Position reports while playing: about six a second, so that even a GUI thread delayed by a busy
// machine reports more than four.
constexpr qint64 kReportIntervalMs = 150;
// The GUI side's beat: with sound it keeps the device fed; without, it only reports and checks
// for the end.
constexpr int kAudioTickMs = 10;
// Silent ticks also keep the timer alive while retired playbacks wait to be joined.
constexpr int kSilentTickMs = 25;
// Decoded audio waiting for the device, at most.
constexpr double kQueueSeconds = 0.5;
constexpr size_t kSilentQueueBytes = 4096;

} // namespace

struct ClipPlayer::Playback {
    std::shared_ptr<PlaybackSession> session;
    std::unique_ptr<PlayerAudioOutput> audio;
    std::vector<std::thread> threads;

    // Cancelling first lets every worker return, so the joins end; resetting m_current or clearing
    // m_retired waits here.
    ~Playback()
    {
        session->cancel();
        for (std::thread& t : threads)
            t.join();
    }
};

ClipPlayer::ClipPlayer(QObject* parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ClipPlayer::tick);
}

ClipPlayer::~ClipPlayer()
{
    // Each Playback's destructor cancels and joins, so no worker, whose lambdas capture this,
    // outlives the player.
    m_current.reset();
    m_retired.clear();
    // Never reparented by a caller: nobody else will delete it.
    if (m_surface && !m_surface->parent())
        delete m_surface.data();
}

void ClipPlayer::play(const std::vector<ClipSpan>& videoClips, const std::vector<ClipSpan>& audioClips, Start start)
{
    retire();
    surface()->clear();
    for (PreviewSurface* view : views())
        view->clear();
    m_paused = false;
    m_lastError.clear();
    m_lastStats = {};

    auto playback = std::make_unique<Playback>();
    // The device's format is needed before the audio thread starts, and whether a device opened
    // decides how many workers the clock waits for.
    if (!audioClips.empty())
        playback->audio = PlayerAudioOutput::open();
    const bool withSound = playback->audio != nullptr;
    std::optional<PcmFormat> sound;
    if (withSound)
        sound = playback->audio->format();
    // At 48000 Hz stereo Int16 (4 bytes a frame) the queue holds 24000 frames, 96000 bytes.
    const size_t queueBytes = sound ? size_t(kQueueSeconds * sound->sampleRate) * size_t(sound->bytesPerFrame())
                                    : kSilentQueueBytes;
    // The generation is raised for each playback, so deliverFrame drops a frame still queued by an
    // earlier session.
    playback->session = std::make_shared<PlaybackSession>(++m_generation, withSound ? 2 : 1, queueBytes);
    const std::shared_ptr<PlaybackSession> session = playback->session;
    m_current = std::move(playback);
    // The session gets the current picture box before any worker starts making frames.
    updatePictureBox();

    startWorker(*m_current, [session, videoClips] { PlayerVideo(session, videoClips).run(); });
    const bool paused = start == Start::Paused;
    startWorker(*m_current, [this, session, paused] {
        PlayerPresenter(
            session,
            [this, session] {
            // The presenter thread never touches widgets: it queues deliverFrame onto this
            // object's thread with its own session, so a stale one can be told apart.
            QMetaObject::invokeMethod(
                this, [this, session] { deliverFrame(session); }, Qt::QueuedConnection);
            },
            paused)
            .run();
    });
    startWorker(*m_current, [session, audioClips, sound] { PlayerAudio(session, audioClips, sound).run(); });

    m_sinceReport.invalidate();
    m_timer.start(m_current->audio ? kAudioTickMs : kSilentTickMs);
    // m_paused is still false here, so pause() goes through and stops the clock and the device
    // too.
    if (paused)
        pause();
}

void ClipPlayer::startWorker(Playback& playback, std::function<void()> work)
{
    const std::shared_ptr<PlaybackSession> session = playback.session;
    // Counted before the thread exists, so workersRunning cannot read zero before the thread's
    // first step.
    session->workerStarted();
    playback.threads.emplace_back([session, work = std::move(work)] {
        work();
        session->workerEnded();
    });
}

void ClipPlayer::pause()
{
    if (!m_current || m_paused)
        return;
    m_paused = true;
    m_current->session->clock().pause();
    if (m_current->audio)
        m_current->audio->pause();
}

void ClipPlayer::resume()
{
    if (!m_current || !m_paused)
        return;
    m_paused = false;
    if (m_current->audio)
        m_current->audio->resume();
    m_current->session->clock().resume();
    // An invalid timer makes the next tick report at once.
    m_sinceReport.invalidate();
}

// The main surface is hidden by whoever shows it; the other views would keep the last picture.
void ClipPlayer::stop()
{
    retire();
    m_paused = false;
    for (const QPointer<PreviewSurface>& view : m_extraViews)
        if (view)
            view->clear();
}

void ClipPlayer::setKeepAspect(bool keep)
{
    m_keepAspect = keep;
    surface()->setKeepAspect(keep);
    for (PreviewSurface* view : views())
        view->setKeepAspect(keep);
    updatePictureBox();
}

PreviewSurface* ClipPlayer::surface()
{
    if (!m_surface) {
        m_surface = new PreviewSurface;
        watchView(m_surface);
    }
    return m_surface;
}

PreviewSurface* ClipPlayer::addView()
{
    auto* view = new PreviewSurface;
    // A new view starts with the picture the primary surface shows now.
    if (m_surface)
        view->showFrame(m_surface->frame());
    watchView(view);
    m_extraViews.emplace_back(view);
    return view;
}

void ClipPlayer::watchView(PreviewSurface* view)
{
    view->setKeepAspect(m_keepAspect);
    connect(view, &PreviewSurface::resized, this, &ClipPlayer::updatePictureBox);
}

// The primary surface first, then the other views that still exist.
std::vector<PreviewSurface*> ClipPlayer::views() const
{
    std::vector<PreviewSurface*> out;
    if (m_surface)
        out.push_back(m_surface);
    for (const QPointer<PreviewSurface>& view : m_extraViews)
        if (view)
            out.push_back(view);
    return out;
}

PlaybackStats ClipPlayer::stats() const
{
    return m_current ? m_current->session->stats() : m_lastStats;
}

void ClipPlayer::showStill(const QImage& frame)
{
    retire();
    m_paused = false;
    surface()->showFrame(frame);
    for (PreviewSurface* view : views())
        view->showFrame(frame);
}

// Frames are made for the largest view on screen; a smaller one scales them down as it paints.
QSize ClipPlayer::pictureBox() const
{
    if (!m_surface)
        return {};
    QSize box = m_surface->size();
    for (PreviewSurface* view : views())
        if (view->isVisible() && qint64(view->width()) * view->height() > qint64(box.width()) * box.height())
            box = view->size();
    return box;
}

void ClipPlayer::updatePictureBox()
{
    // Views their owners deleted have null QPointers and are dropped here.
    std::erase_if(m_extraViews, [](const QPointer<PreviewSurface>& view) { return view.isNull(); });
    if (!m_current || !m_surface)
        return;
    m_current->session->setPictureBox(pictureBox(), m_keepAspect);
}

void ClipPlayer::tick()
{
    // Retired playbacks whose threads have returned are joined on each tick; with none left and
    // nothing playing, the timer stops.
    joinReturned();
    if (!m_current) {
        if (m_retired.empty())
            m_timer.stop();
        return;
    }
    PlaybackSession& session = *m_current->session;
    if (m_current->audio)
        m_current->audio->feed(session);
    // A failure is checked before the end, and its error is saved before retire, which drops the
    // session.
    if (session.failed()) {
        m_lastError = session.error();
        retire();
        emit completed();
        return;
    }
    if (session.playedOut()) {
        retire();
        emit completed();
        return;
    }
    report();
}

void ClipPlayer::report()
{
    PlayerClock& clock = m_current->session->clock();
    // Reports only while the clock runs, at most one per 150 ms; an invalid timer means report
    // now.
    if (!clock.running() || (m_sinceReport.isValid() && m_sinceReport.elapsed() < kReportIntervalMs))
        return;
    m_sinceReport.start();
    emit playing(clock.now());
}

void ClipPlayer::deliverFrame(const std::shared_ptr<PlaybackSession>& session)
{
    // A frame from a retired session is dropped; the current one may also have nothing to take,
    // giving a null image.
    if (!m_current || session->generation() != m_generation || !m_surface)
        return;
    const PlaybackSession::TimedFrame frame = session->takeFrame();
    if (frame.image.isNull())
        return;
    for (PreviewSurface* view : views())
        view->showFrame(frame.image);
    const std::optional<double> heard = session->clock().heard();
    // Picture minus heard position: positive when the picture is ahead of the sound, none while
    // the clock follows no device.
    session->countPresented(frame.seconds, heard ? std::optional<double>(frame.seconds - *heard) : std::nullopt);
    emit frameShown(frame.seconds);
}

void ClipPlayer::retire()
{
    if (!m_current)
        return;
    // Saved before cancelling, so stats() still answers once the playback is gone.
    m_lastStats = m_current->session->stats();
    m_current->session->cancel();
    // The device stops at once, while the threads may still be finishing.
    m_current->audio.reset();
    m_retired.push_back(std::move(m_current));
    joinReturned();
    // The timer keeps ticking so the retired threads get joined later, even when nothing plays.
    if (!m_retired.empty() && !m_timer.isActive())
        m_timer.start(kSilentTickMs);
}

void ClipPlayer::joinReturned()
{
    // Erasing destroys the Playback, whose destructor joins; every worker has already ended its
    // work, so the joins are short.
    std::erase_if(m_retired, [](const std::unique_ptr<Playback>& p) { return !p->session->workersRunning(); });
}

} // namespace kdo
