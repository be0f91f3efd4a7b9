#include "main/waitwindowtimer.h"

#include "dialogs/tfm_hint.h"
#include "core/mainstate.h"
#include "core/progressscale.h"
#include "platform/pump.h"

#include <QTimer>

namespace kdo {

WaitWindowTimer::WaitWindowTimer(QObject* parent, const MainState& state, Tfm_hint& waitWindow, HandlerGuard guard)
    : QObject(parent)
    , m_state(state)
    , m_waitWindow(waitWindow)
    , m_guard(std::move(guard))
    , m_timer1(new QTimer(this))
{
    m_timer1->setInterval(kIntervalMs);
    connect(m_timer1, &QTimer::timeout, this, [this] { m_guard([this] { Timer1Timer(); }); });
}

void WaitWindowTimer::arm()
{
    m_timer1->start();
}

bool WaitWindowTimer::isArmed() const
{
    return m_timer1->isActive();
}

void WaitWindowTimer::closeWaitWindow()
{
    if (m_waitWindow.isVisible())
        m_waitWindow.done(QDialog::Rejected);
}

// The pause gives a job that is writing its file's end the chance to complete before the window
// appears; a completion queued meanwhile is handled inside the window's own loop and closes it.
void WaitWindowTimer::Timer1Timer()
{
    m_timer1->stop();
    emit pauseStarted();
    blockingSleep(kPauseMs);
    emit pauseEnded();
    if (m_state.progressValue != kProgressHeld)
        return;
    m_waitWindow.prepareWaitWindow();
    m_waitWindow.exec();
}

} // namespace kdo
