/*
 * Builds a separate window around the one PreviewPlayer: a black stage holding the engine's view,
 * a position slider, the filmstrip, and a row of command buttons with the time and marks labels.
 * Every user action is forwarded to the player inside the handler guard, and each key press in the
 * window or any of its children is first offered to the player's stepKey. The player's
 * viewChanged, the job list's jobsChanged and LV's selection changes all lead to refresh, which
 * redraws everything shown from the player's state alone.
 */
#include "main/previewwindow.h"

#include "dialogs/placement.h"
#include "main/filmstripview.h"
#include "main/frametimes.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/previewplayer.h"
#include "core/progressscale.h"
#include "core/trimmarks.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QSlider>
#include <QVBoxLayout>

namespace kdo {

namespace {

// Opens large enough to judge a cut in, and never smaller than a picture one can still see.
constexpr QSize kFirstSize{960, 620};
constexpr QSize kSmallestSize{320, 240};

} // namespace

PreviewWindow::PreviewWindow(PreviewPlayer& player, JobList& jobList, QWidget* view, ClipOverview* overview,
                             HandlerGuard guard, QWidget* parent)
    : QWidget(parent, Qt::Window)
    , m_player(player)
    , m_jobList(jobList)
    , m_guard(std::move(guard))
    , m_slider(new QSlider(Qt::Horizontal, this))
    , m_filmstrip(new FilmstripView(overview, this))
    , m_time(new QLabel(this))
    , m_marks(new QLabel(this))
    , m_controls(new QWidget(this))
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(tr("Preview"));
    setMinimumSize(kSmallestSize);
    resizeOnScreen(*this, kFirstSize);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 6);
    // Black around the picture also when no preview runs, as in the main window's pane.
    auto* stage = new QWidget(this);
    stage->setAutoFillBackground(true);
    QPalette black = stage->palette();
    black.setColor(QPalette::Window, Qt::black);
    stage->setPalette(black);
    auto* stageLayout = new QVBoxLayout(stage);
    stageLayout->setContentsMargins(0, 0, 0, 0);
    // Without a view the stage stays an empty black area, but the controls still work.
    if (view) {
        view->setParent(stage);
        view->setObjectName(QStringLiteral("PreviewView"));
        stageLayout->addWidget(view);
    }
    layout->addWidget(stage, 1);

    m_slider->setObjectName(QStringLiteral("PreviewSlider"));
    // The range matches the scale of the player's sliderPosition and dragSlider, so values pass
    // between them unconverted.
    m_slider->setRange(0, kProgressFull);
    m_slider->setAccessibleName(tr("Position"));
    layout->addWidget(m_slider);
    // Press, move and release map onto hold, drag and release of the player, as the skin's "bar"
    // does; refresh blocks the slider's signals while it sets the value, so only the user's
    // actions reach the player.
    connect(m_slider, &QSlider::sliderPressed, this, [this] { m_guard([this] { m_player.holdSlider(); }); });
    connect(m_slider, &QSlider::sliderMoved, this,
            [this](int position) { m_guard([this, position] { m_player.dragSlider(position); }); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { m_guard([this] { m_player.releaseSlider(); }); });
    layout->addWidget(m_filmstrip);
    connect(m_filmstrip, &FilmstripView::seekRequested, this,
            [this](qint64 ms) { m_guard([this, ms] { m_player.seekTo(ms); }); });

    auto* row = new QHBoxLayout(m_controls);
    row->setContentsMargins(6, 0, 6, 0);
    row->addWidget(addButton(tr("&Play"), "PreviewPlay", &PreviewPlayer::play));
    row->addWidget(addButton(tr("Pa&use"), "PreviewPause", &PreviewPlayer::pause));
    row->addWidget(addButton(tr("St&op"), "PreviewStop", &PreviewPlayer::stopPreview));
    row->addSpacing(12);
    row->addWidget(m_time);
    // Both marks to the millisecond with their frames outgrow a narrow window: they wrap onto a
    // second line rather than lose their end.
    m_marks->setWordWrap(true);
    m_marks->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_marks, 1);
    row->addSpacing(12);
    row->addWidget(addButton(tr("Set &Begin time"), "PreviewBegin", &PreviewPlayer::setBegin));
    row->addWidget(addButton(tr("Set &End time"), "PreviewEnd", &PreviewPlayer::setEnd));
    layout->addWidget(m_controls);

    // The steps act wherever the focus is in this window: the slider's own arrow keys give way.
    installEventFilter(this);
    // The children are filtered as they exist now, all built above; a widget added later would not
    // get the step keys.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    connect(&m_player, &PreviewPlayer::viewChanged, this, &PreviewWindow::refresh);
    connect(&m_jobList, &JobList::jobsChanged, this, &PreviewWindow::refresh);
    connect(m_jobList.LV(), &QTreeWidget::itemSelectionChanged, this, &PreviewWindow::refresh);
    // Fills the labels, slider and filmstrip before any signal has arrived.
    refresh();
}

QPushButton* PreviewWindow::addButton(const QString& text, const char* name, void (PreviewPlayer::*command)())
{
    auto* button = new QPushButton(text, m_controls);
    button->setObjectName(QLatin1String(name));
    // Each click runs the given command on the one player inside the guard; the Play button, for
    // example, calls play().
    connect(button, &QPushButton::clicked, this, [this, command] {
        PreviewPlayer& player = m_player;
        m_guard([&player, command] { (player.*command)(); });
    });
    return button;
}

bool PreviewWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses are considered; every other event goes on as usual.
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    bool stepped = false;
    m_guard([&] { stepped = m_player.stepKey(key->key(), key->modifiers()); });
    // True swallows the key, so Left and Right, with or without Shift, step the player instead of
    // moving the focused slider; any other key reaches its widget.
    return stepped;
}

// The row the preview shows: the previewed one, else the selected one.
void PreviewWindow::refresh()
{
    // With no row the rate is 0, which frameTimeText is given as having no frame rate.
    const int row = m_player.shownRow();
    const double rate = row >= 0 ? m_player.frameRate(row) : 0;
    m_time->setText(frameTimeText(m_player.positionMs(), rate));
    // While the user holds the slider, its value is left alone so a refresh does not pull it back
    // from under the mouse.
    if (!m_slider->isSliderDown()) {
        const QSignalBlocker quiet(m_slider);
        m_slider->setValue(m_player.sliderPosition());
    }
    // An empty path and zero times clear the filmstrip.
    if (row < 0) {
        setWindowTitle(tr("Preview"));
        m_marks->clear();
        m_filmstrip->showClip(QString(), 0, 0, 0, 0);
        return;
    }
    const Timerec& job = m_player.job(row);
    // The filmstrip gets the clip's length, both marks and the position, all in milliseconds.
    m_filmstrip->showClip(job.sourcePath, lengthMs(job), beginMark(job), endMark(job), m_player.positionMs());
    setWindowTitle(tr("Preview of %1").arg(QFileInfo(job.sourcePath).fileName()));
    m_marks->setText(tr("Begin time %1, end time %2").arg(beginMarkText(job, rate), endMarkText(job, rate)));
}

} // namespace kdo
