/*
 * Runs a skin-painted wait window whose text element shows a message followed by a row of dots,
 * one step per timer tick. prepareWaitWindow must run before a show to bind that element from the
 * skin. A show by the program restarts the cycle at step 0 and starts the timer; a hide by the
 * program stops it. Ticks with no bound element only advance the step.
 */
#include "dialogs/tfm_hint.h"

#include "dialogs/placement.h"
#include "engine/engineerror.h"
#include "engine/skin.h"

#include <QHideEvent>
#include <QShowEvent>
#include <QTimer>

namespace kdo {

namespace {

// Entry k holds k + 1 dots, except the last, which holds thirteen.
constexpr int kDotCounts[Tfm_hint::kSteps] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13};

} // namespace

QString Tfm_hint::sectionName()
{
    return QStringLiteral("hint");
}

QString Tfm_hint::baseText()
{
    return tr("Processing the output file. please wait");
}

QString Tfm_hint::dots(int step)
{
    // `step` must lie in 0..kSteps - 1, as it indexes the table directly: step 3 gives four dots,
    // step 10 thirteen.
    return QString(kDotCounts[step], QLatin1Char('.'));
}

Tfm_hint::Tfm_hint(Skin& skin, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                              | Qt::WindowMinimizeButtonHint)
    , m_skin(skin)
    , m_mainWindow(mainWindow)
    , m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("fm_hint"));
    setWindowTitle(tr("Hint"));
    setFixedSize(374, 45);
    m_timer1->setInterval(kTickMs);
    connect(m_timer1, &QTimer::timeout, this, &Tfm_hint::Timer1Timer);
}

void Tfm_hint::prepareWaitWindow()
{
    // Cleared first so a failed lookup leaves no element from an earlier skin bound.
    m_shint = nullptr;
    m_skin.applySection(this, sectionName());
    SkinElement* root = m_skin.windowRoot(this);
    m_shint = root ? root->findElement(QStringLiteral("Shint")) : nullptr;
    // Without the element the window could not show its animation, so the caller is stopped with
    // an error.
    if (!m_shint)
        throw EngineError(
            QStringLiteral("the skin's section \"%1\" has no element \"Shint\"").arg(sectionName()).toStdString());
}

void Tfm_hint::Timer1Timer()
{
    if (m_shint) {
        m_shint->setText(baseText() + dots(m_step));
        m_shint->redraw();
    }
    // Wraps after the last step: from step 10 the next is 0, so the dots grow over eleven ticks
    // and then start over.
    m_step = m_step + 1 > kSteps - 1 ? 0 : m_step + 1;
}

void Tfm_hint::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A restore from the task bar is no new show.
    if (event->spontaneous())
        return;
    // The element is shown and repainted at once rather than waiting for the first tick.
    if (m_shint) {
        m_shint->setVisible(true);
        m_shint->redraw();
    }
    if (m_mainWindow) {
        // Placed beside the main window, except on the very first show, which centres it.
        move(besideMainWindow(*m_mainWindow, 160, 100));
        if (!m_shownBefore)
            move(centredOver(*this, *m_mainWindow));
    }
    m_shownBefore = true;
    // The first tick comes one interval after the show and paints step 0, a single dot.
    m_step = 0;
    m_timer1->start();
}

void Tfm_hint::hideEvent(QHideEvent* event)
{
    // Minimizing is a spontaneous hide and leaves the timer running, so the dots go on while the
    // window is minimized.
    if (!event->spontaneous())
        m_timer1->stop();
    QDialog::hideEvent(event);
}

} // namespace kdo
