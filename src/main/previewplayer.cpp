#include "main/previewplayer.h"

#include "engine/videoedit.h"
#include "main/frametimes.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/progressdisplay.h"
#include "core/progressscale.h"
#include "main/skinbinding.h"
#include "core/trimmarks.h"
#include "platform/pump.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace kdo {

namespace {

const QString kBar = QStringLiteral("bar");
const QString kFormat = QStringLiteral("format");

constexpr double kPreviewStep = 30.0;
constexpr double kIdleStep = 1.4;
constexpr int kStepPause = 100;
constexpr qint64 kMsPerSecond = 1000;
// The frame rate a frame step assumes for a source that tells none (sound only).
constexpr double kFallbackFrameRate = 25.0;

// Seconds from the engine in milliseconds, cut down; a NaN or a negative time counts as 0.
qint64 wholeMs(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    return qint64(std::min(std::floor(seconds * kMsPerSecond), 1e15));
}

} // namespace

PreviewPlayer::PreviewPlayer(QObject* parent, MainState& state, Services services)
    : QObject(parent)
    , m_state(state)
    , m_services(std::move(services))
{
    connect(&m_services.videoEdit, &DVideoEdit::OnPlaying, this,
            [this](double iCurrent) { m_services.guard([this, iCurrent] { VideoEdit1Playing(iCurrent); }); });
    connect(&m_services.videoEdit, &DVideoEdit::OnFrameShown, this,
            [this](double iFrame) { m_services.guard([this, iFrame] { VideoEdit1FrameShown(iFrame); }); });
    // The end of a playback ends the preview; the slider goes back to the start.
    connect(&m_services.videoEdit, &DVideoEdit::OnComplete, this, [this] {
        m_services.guard([this] {
            if (!m_state.previewActive || m_state.converting)
                return;
            m_state.progressValue = 0;
            stopPreview();
        });
    });
    m_services.jobList.LV()->viewport()->installEventFilter(this);
    // The pane takes the frame-step keys once it is clicked; Tab passes it by.
    m_services.VideoEdit1->setFocusPolicy(Qt::ClickFocus);
    m_services.VideoEdit1->installEventFilter(this);
}

// Double-clicks anywhere in the list count, below the last row too.
bool PreviewPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_services.VideoEdit1) {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        bool stepped = false;
        m_services.guard([&] { stepped = stepKey(key->key(), key->modifiers()); });
        return stepped;
    }
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_services.guard([this] { LVDblClick(); });
    return QObject::eventFilter(watched, event);
}

qint64 PreviewPlayer::rowLength(int row) const
{
    return lengthMs(m_state.jobTable[std::size_t(row)]);
}

qint64 PreviewPlayer::positionIn(int row) const
{
    const int slider = m_services.skin.bar().getPosition();
    return slider == m_positionSlider && row == m_positionRow ? m_positionMs : sliderToMs(slider, rowLength(row));
}

int PreviewPlayer::shownRow() const
{
    const int row = m_state.previewActive ? m_state.previewRow : m_services.jobList.selectedRow();
    return row >= 0 && row < m_services.jobList.rowCount() ? row : -1;
}

const Timerec& PreviewPlayer::job(int row) const
{
    return m_state.jobTable[std::size_t(row)];
}

qint64 PreviewPlayer::positionMs() const
{
    const int row = shownRow();
    return row >= 0 ? positionIn(row) : 0;
}

int PreviewPlayer::sliderPosition() const
{
    return m_services.skin.bar().getPosition();
}

// The slider and "time" show a time of the row, which stays the position while the slider stands there.
void PreviewPlayer::showPosition(qint64 ms, int row)
{
    m_state.progressValue = msToSlider(ms, rowLength(row));
    m_positionMs = ms;
    m_positionSlider = m_state.progressValue;
    m_positionRow = row;
    SkinElement& bar = m_services.skin.bar();
    bar.setPosition(m_state.progressValue);
    bar.redraw();
    showText(m_services.skin.time(), frameTimeText(ms, frameRate(row)));
}

void PreviewPlayer::showText(SkinElement& element, const QString& text)
{
    element.setText(text);
    element.redraw();
    emit viewChanged();
}

void PreviewPlayer::play()
{
    if (m_state.previewActive && m_paused && m_still) {
        playFromStill();
        return;
    }
    if (m_state.previewActive && m_paused) {
        m_services.videoEdit.ResumePlay();
        m_paused = false;
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Playing);
        emit viewChanged();
        return;
    }
    JobList& list = m_services.jobList;
    if (m_state.previewActive || m_state.converting || list.rowCount() == 0)
        return;
    if (list.selectedRow() < 0)
        list.selectRow(0);
    const int row = list.selectedRow();
    m_state.progressValue = m_services.skin.bar().getPosition();
    // Not capped: a slider at its end starts at the very end of the source.
    loadPreview(row, positionIn(row), false);
}

// Loads `row` into the engine from `startMs` to the end of its source, playing or paused on the
// first frame.
void PreviewPlayer::loadPreview(int row, qint64 startMs, bool paused)
{
    JobList& list = m_services.jobList;
    m_state.previewActive = true;
    m_sliderFollowsPlayback = true;
    m_paused = paused;
    m_still = false;
    m_state.previewRow = row;
    m_startMs = startMs;
    m_frameMs = -1;
    const Timerec job = m_state.jobTable[std::size_t(row)];
    const double begin = double(startMs) / kMsPerSecond;
    const double end = double(lengthMs(job)) / kMsPerSecond;

    m_services.VideoEdit1->show();
    DVideoEdit& engine = m_services.videoEdit;
    engine.setVideoSampleSize(24);
    engine.setAspectRatio(true);
    engine.ClearClips();
    engine.AddVideoClip(job.sourcePath, begin, end, 0);
    engine.AddAudioClip(job.sourcePath, begin, end);
    paused ? engine.PlayPaused() : engine.Play();

    m_statusBefore = list.status(row).value_or(JobStatus::Ready);
    m_reasonBefore = list.statusToolTip(row);
    list.setStatus(row, paused ? JobStatus::Pause : JobStatus::Playing);
    list.repaintRows();
    emit viewChanged();
}

void PreviewPlayer::pause()
{
    if (m_state.converting)
        return;
    if (m_state.previewActive && m_paused && m_still) {
        playFromStill();
        return;
    }
    if (m_paused) {
        m_services.videoEdit.ResumePlay();
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Playing);
    } else {
        m_services.videoEdit.PausePlay();
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Pause);
        // Paused, the slider and "time" stand on the frame on screen, where a mark would go.
        if (m_state.previewActive && m_sliderFollowsPlayback && m_frameMs >= 0)
            showPosition(m_frameMs, m_state.previewRow);
    }
    m_paused = !m_paused;
    emit viewChanged();
}

// progressValue keeps the last position: set begin and set end after a stop still read the slider.
void PreviewPlayer::stopPreview()
{
    if (m_state.converting)
        return;
    m_services.videoEdit.StopPlay();
    m_services.VideoEdit1->hide();
    endRowPreview();
    m_state.previewActive = false;
    m_sliderFollowsPlayback = false;
    m_paused = false;
    m_still = false;
    m_positionSlider = -1;
    SkinElement& bar = m_services.skin.bar();
    bar.setPosition(0);
    bar.redraw();
    showText(m_services.skin.time(), frameTimeText(0, frameRate(shownRow())));
    m_services.jobList.repaintRows();
}

// A preview restarted at a new position plays the selected row, which need not be the row played
// so far: that row goes back to "Ready" so no row claims a playback that has ended. When nothing
// can be played any more (the list was cleared meanwhile) the preview surface is hidden.
void PreviewPlayer::restartPreview()
{
    m_services.videoEdit.StopPlay();
    endRowPreview();
    m_state.previewActive = false;
    m_sliderFollowsPlayback = false;
    m_paused = false;
    play();
    if (!m_state.previewActive)
        m_services.VideoEdit1->hide();
}

void PreviewPlayer::endRowPreview()
{
    const JobStatus before = m_statusBefore;
    if (before == JobStatus::Failed || before == JobStatus::Missing || before == JobStatus::Interrupted
        || before == JobStatus::Stopped)
        m_services.jobList.setStatus(m_state.previewRow, m_statusBefore, m_reasonBefore);
    else
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Ready);
}

void PreviewPlayer::VideoEdit1Playing(double iCurrent)
{
    if (!m_sliderFollowsPlayback)
        return;
    showPosition(m_startMs + wholeMs(iCurrent), m_state.previewRow);
}

// A frame shown while paused (the first of a paused start) is where the position stands.
void PreviewPlayer::VideoEdit1FrameShown(double iFrame)
{
    if (!m_state.previewActive)
        return;
    m_frameMs = m_startMs + std::llround(std::max(0.0, std::isnan(iFrame) ? 0.0 : iFrame) * kMsPerSecond);
    if (m_paused && m_sliderFollowsPlayback)
        showPosition(m_frameMs, m_state.previewRow);
}

void PreviewPlayer::Skin1MouseDown(const QString& source)
{
    // Any press on the skin closes the format list; the "format" element opens it.
    m_services.formatPanel.hideFormatList();
    if (source == kFormat)
        m_services.formatPanel.showFormatList();
    if (source == kBar && m_state.previewActive)
        m_sliderFollowsPlayback = false;
}

void PreviewPlayer::Skin1ScrollTrack(const QString& source)
{
    if (source != kBar || m_sliderFollowsPlayback)
        return;
    const int row = m_services.jobList.selectedRow();
    if (row < 0)
        return;
    m_state.progressValue = std::min(m_services.skin.bar().getPosition(), kProgressFull);
    showText(m_services.skin.time(), frameTimeText(sliderToMs(m_state.progressValue, rowLength(row)), frameRate(row)));
}

void PreviewPlayer::Skin1MouseUp(const QString& source)
{
    if (!m_state.previewActive || source != kBar)
        return;
    restartPreview();
}

void PreviewPlayer::holdSlider()
{
    Skin1MouseDown(kBar);
}

void PreviewPlayer::dragSlider(int position)
{
    SkinElement& bar = m_services.skin.bar();
    bar.setPosition(position);
    bar.redraw();
    Skin1ScrollTrack(kBar);
    emit viewChanged();
}

void PreviewPlayer::releaseSlider()
{
    Skin1MouseUp(kBar);
}

void PreviewPlayer::setBegin()
{
    setTrimPoint(true);
}

void PreviewPlayer::setEnd()
{
    setTrimPoint(false);
}

// No order between begin and end is enforced; a span that is not positive shows as 00:00:00. The
// begin is the frame on screen's start, the end its end: that frame is the output's last.
void PreviewPlayer::setTrimPoint(bool begin)
{
    if (m_state.converting)
        return;
    JobList& list = m_services.jobList;
    const int row = m_state.previewActive ? m_state.previewRow : list.selectedRow();
    // The previewed row may be gone (the list was cleared during the preview).
    if (row < 0 || row >= list.rowCount())
        return;
    m_state.progressValue = m_services.skin.bar().getPosition();
    const double rate = frameRate(row);
    const qint64 position = positionIn(row);
    Timerec& job = m_state.jobTable[std::size_t(row)];
    if (begin)
        setBeginMark(job, position);
    else
        setEndMark(job, std::min(endAfterFrame(position, rate), std::max(position, rowLength(row))));
    list.showTrimTimes(row);
    showText(begin ? m_services.skin.begintime() : m_services.skin.endtime(),
             begin ? beginMarkText(job, rate) : endMarkText(job, rate));
}

void PreviewPlayer::stepBack()
{
    step(-1.0);
}

void PreviewPlayer::stepForward()
{
    step(1.0);
}

// Steps work during a conversion too: the slider moves and the progress display shows its value
// until the next progress event.
void PreviewPlayer::step(double direction)
{
    JobList& list = m_services.jobList;
    const int row = list.selectedRow();
    if (list.rowCount() == 0 || row < 0)
        return;
    SkinElement& bar = m_services.skin.bar();
    m_state.progressValue = bar.getPosition();
    const qint64 length = rowLength(row);
    double seconds = double(length) * m_state.progressValue / kProgressFull / kMsPerSecond;
    seconds += direction * (m_state.previewActive ? kPreviewStep : kIdleStep);
    seconds = std::clamp(seconds, 0.0, double(length) / kMsPerSecond);

    m_state.progressValue = length > 0 ? int(seconds * kMsPerSecond * kProgressFull / double(length)) : 0;
    bar.setPosition(m_state.progressValue);
    m_positionMs = std::llround(seconds * kMsPerSecond);
    m_positionSlider = m_state.progressValue;
    m_positionRow = row;
    m_services.progress.showProgress(m_state.progressValue);
    if (m_state.previewActive)
        restartPreview();
    showText(m_services.skin.time(), frameTimeText(m_positionMs, frameRate(row)));
    blockingSleep(kStepPause);
}

int PreviewPlayer::stepRow() const
{
    return m_state.converting ? -1 : shownRow();
}

double PreviewPlayer::frameRate(int row) const
{
    return m_services.jobList.frameRate(row);
}

double PreviewPlayer::stepRate(int row) const
{
    const double rate = frameRate(row);
    return rate > 0 ? rate : kFallbackFrameRate;
}

void PreviewPlayer::stepFrames(int frames)
{
    const int row = stepRow();
    if (row < 0)
        return;
    const double rate = stepRate(row);
    const qint64 frame = std::llround(double(positionIn(row)) * rate / kMsPerSecond) + frames;
    stepTo(row, std::llround(double(frame) * kMsPerSecond / rate), true);
}

void PreviewPlayer::stepSeconds(int seconds)
{
    const int row = stepRow();
    if (row < 0)
        return;
    stepTo(row, positionIn(row) + qint64(seconds) * kMsPerSecond, false);
}

// The position goes to the time of the frame nearest to `targetMs`, on the grid of the source's
// frame rate: the engine then shows exactly that frame, and a mark set there is its time. The last
// frame starts one frame before the end: a preview from the very end would show nothing.
void PreviewPlayer::stepTo(int row, qint64 targetMs, bool pauses)
{
    const double rate = stepRate(row);
    const qint64 lastFrame = std::max<qint64>(0, rowLength(row) - std::llround(kMsPerSecond / rate));
    const double frame = std::round(double(std::clamp<qint64>(targetMs, 0, lastFrame)) * rate / kMsPerSecond);
    const qint64 target = std::min(std::llround(frame * kMsPerSecond / rate), lastFrame);
    const bool paused = pauses || !m_state.previewActive || m_paused;
    if (paused && showStill(row, target))
        return;
    if (m_state.previewActive) {
        m_services.videoEdit.StopPlay();
        endRowPreview();
    }
    loadPreview(row, target, paused);
    showPosition(target, row);
}

// The engine shows the frame itself, paused, without loading a playback: the next step decodes one
// frame. Play loads the playback from there.
bool PreviewPlayer::showStill(int row, qint64 ms)
{
    const bool otherRow = m_state.previewActive && m_state.previewRow != row;
    if (otherRow) {
        m_services.videoEdit.StopPlay();
        endRowPreview();
        m_state.previewActive = false;
    }
    if (!m_services.videoEdit.ShowFrame(m_state.jobTable[std::size_t(row)].sourcePath, double(ms) / kMsPerSecond))
        return false;
    JobList& list = m_services.jobList;
    if (!m_state.previewActive) {
        m_statusBefore = list.status(row).value_or(JobStatus::Ready);
        m_reasonBefore = list.statusToolTip(row);
    }
    m_state.previewActive = true;
    m_state.previewRow = row;
    m_sliderFollowsPlayback = true;
    m_paused = true;
    m_still = true;
    m_startMs = 0;
    m_frameMs = -1;
    m_services.VideoEdit1->show();
    list.setStatus(row, JobStatus::Pause);
    list.repaintRows();
    showPosition(ms, row);
    return true;
}

// The row keeps what it was before its preview began.
void PreviewPlayer::playFromStill()
{
    const JobStatus before = m_statusBefore;
    const QString reason = m_reasonBefore;
    const int row = m_state.previewRow;
    loadPreview(row, positionIn(row), false);
    m_statusBefore = before;
    m_reasonBefore = reason;
}

void PreviewPlayer::seekTo(qint64 ms)
{
    const int row = stepRow();
    if (row >= 0)
        stepTo(row, ms, false);
}

bool PreviewPlayer::stepKey(int key, Qt::KeyboardModifiers modifiers)
{
    if ((key != Qt::Key_Left && key != Qt::Key_Right) || (modifiers & ~(Qt::ShiftModifier | Qt::KeypadModifier)))
        return false;
    const int direction = key == Qt::Key_Right ? 1 : -1;
    if (modifiers & Qt::ShiftModifier)
        stepSeconds(direction);
    else
        stepFrames(direction);
    return true;
}

void PreviewPlayer::LVDblClick()
{
    JobList& list = m_services.jobList;
    if (list.rowCount() == 0)
        return;
    // With no selection the last row is selected and shown, and nothing plays.
    if (list.selectedRow() < 0) {
        list.LVClick();
        return;
    }
    if (m_state.previewActive || m_paused)
        stopPreview();
    // Shows the slider's time within the row and its begin and end on the skin.
    list.LVClick();
    play();
}

} // namespace kdo
