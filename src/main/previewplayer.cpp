#include "main/previewplayer.h"

#include "engine/videoedit.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/progressdisplay.h"
#include "main/progressscale.h"
#include "main/secondstotext.h"
#include "main/skinbinding.h"
#include "platform/muldiv.h"
#include "platform/pump.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kdo {

namespace {

const QString kBar = QStringLiteral("bar");
const QString kFormat = QStringLiteral("format");

constexpr double kPreviewStep = 30.0;
constexpr double kIdleStep = 1.4;
constexpr int kStepPause = 100;

// Seconds from the engine truncated toward zero, held inside the 32-bit range (a NaN counts as 0).
int wholeSeconds(double seconds)
{
    if (!(seconds > 0.0))
        return 0;
    if (seconds >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return int(std::trunc(seconds));
}

int saturatedSum(int a, int b)
{
    return int(std::clamp<std::int64_t>(std::int64_t(a) + b, std::numeric_limits<int>::min(),
                                        std::numeric_limits<int>::max()));
}

} // namespace

PreviewPlayer::PreviewPlayer(QObject* parent, MainState& state, Services services)
    : QObject(parent)
    , m_state(state)
    , m_services(std::move(services))
{
    connect(&m_services.videoEdit, &DVideoEdit::OnPlaying, this,
            [this](double iCurrent) { m_services.guard([this, iCurrent] { VideoEdit1Playing(iCurrent); }); });
    m_services.jobList.LV()->viewport()->installEventFilter(this);
}

// Double-clicks anywhere in the list count, below the last row too.
bool PreviewPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonDblClick && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        m_services.guard([this] { LVDblClick(); });
    return QObject::eventFilter(watched, event);
}

int PreviewPlayer::rowDuration(int row) const
{
    return m_state.jobTable[std::size_t(row)].duration;
}

void PreviewPlayer::showText(SkinElement& element, const QString& text)
{
    element.setText(text);
    element.redraw();
}

void PreviewPlayer::play()
{
    if (m_state.previewActive && m_paused) {
        m_services.videoEdit.ResumePlay();
        m_paused = false;
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Playing);
        return;
    }
    JobList& list = m_services.jobList;
    if (m_state.previewActive || m_state.converting || list.rowCount() == 0)
        return;
    if (list.selectedRow() < 0)
        list.selectRow(0);

    const int row = list.selectedRow();
    m_state.previewActive = true;
    m_sliderFollowsPlayback = true;
    // A fresh preview is never paused, so its first pause pauses.
    m_paused = false;
    m_state.previewRow = row;
    m_state.progressValue = m_services.skin.bar().getPosition();
    const Timerec job = m_state.jobTable[std::size_t(row)];
    // Not capped: a slider at its end starts at the very end of the source.
    m_startSeconds = MulDiv(m_state.progressValue, job.duration, kProgressFull);

    m_services.VideoEdit1->show();
    DVideoEdit& engine = m_services.videoEdit;
    engine.setVideoSampleSize(24);
    engine.setAspectRatio(true);
    engine.ClearClips();
    engine.AddVideoClip(job.sourcePath, m_startSeconds, job.duration, 0);
    engine.AddAudioClip(job.sourcePath, m_startSeconds, job.duration);
    engine.Play();

    m_statusBefore = list.status(row).value_or(JobStatus::Ready);
    m_reasonBefore = list.statusToolTip(row);
    list.setStatus(row, JobStatus::Playing);
    list.repaintRows();
}

void PreviewPlayer::pause()
{
    if (m_state.converting)
        return;
    if (m_paused) {
        m_services.videoEdit.ResumePlay();
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Playing);
    } else {
        m_services.videoEdit.PausePlay();
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Pause);
    }
    m_paused = !m_paused;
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
    SkinElement& bar = m_services.skin.bar();
    bar.setPosition(0);
    bar.redraw();
    showText(m_services.skin.time(), QStringLiteral("00:00:00"));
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
    if (before == JobStatus::Failed || before == JobStatus::Missing || before == JobStatus::Interrupted)
        m_services.jobList.setStatus(m_state.previewRow, m_statusBefore, m_reasonBefore);
    else
        m_services.jobList.setStatus(m_state.previewRow, JobStatus::Ready);
}

void PreviewPlayer::VideoEdit1Playing(double iCurrent)
{
    if (!m_sliderFollowsPlayback)
        return;
    const int current = saturatedSum(wholeSeconds(iCurrent), m_startSeconds);
    m_state.progressValue = MulDiv(current, kProgressFull, rowDuration(m_state.previewRow));
    SkinElement& bar = m_services.skin.bar();
    bar.setPosition(m_state.progressValue);
    bar.redraw();
    showText(m_services.skin.time(), secondsToText(current));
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
    showText(m_services.skin.time(), secondsToText(MulDiv(m_state.progressValue, rowDuration(row), kProgressFull)));
}

void PreviewPlayer::Skin1MouseUp(const QString& source)
{
    if (!m_state.previewActive || source != kBar)
        return;
    restartPreview();
}

void PreviewPlayer::setBegin()
{
    setTrimPoint(true);
}

void PreviewPlayer::setEnd()
{
    setTrimPoint(false);
}

// No order between begin and end is enforced; a span that is not positive shows as 00:00:00.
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
    Timerec& job = m_state.jobTable[std::size_t(row)];
    const int seconds = MulDiv(m_state.progressValue, job.duration, kProgressFull);
    (begin ? job.beginTime : job.endTime) = seconds;
    (begin ? job.beginSet : job.endSet) = true;
    list.showTrimTimes(row);
    showText(begin ? m_services.skin.begintime() : m_services.skin.endtime(), secondsToText(seconds));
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
    const int duration = rowDuration(row);
    // A 64-bit product: long sources at the slider's end overflow 32 bits.
    double seconds = double(std::int64_t(duration) * m_state.progressValue) / double(kProgressFull);
    seconds += direction * (m_state.previewActive ? kPreviewStep : kIdleStep);
    seconds = std::clamp(seconds, 0.0, double(duration));

    m_state.progressValue = int(seconds * double(kProgressFull) / duration);
    bar.setPosition(m_state.progressValue);
    m_services.progress.showProgress(m_state.progressValue);
    if (m_state.previewActive)
        restartPreview();
    showText(m_services.skin.time(), secondsToText(int(seconds)));
    blockingSleep(kStepPause);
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
