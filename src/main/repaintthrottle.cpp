#include "main/repaintthrottle.h"

#include <QEvent>

namespace kdo {

RepaintThrottle::RepaintThrottle(QWidget* widget)
    : m_widget(widget)
    , m_window(widget->window())
    , m_throttles(widget->updatesEnabled())
{
    m_window->installEventFilter(this);
    m_sinceDrawn.start();
    hold();
}

// Enabling the updates again marks the whole widget for its next drawing.
RepaintThrottle::~RepaintThrottle()
{
    release();
}

void RepaintThrottle::beforePump()
{
    if (m_sinceDrawn.elapsed() < kIntervalMs)
        return;
    release();
    m_sinceDrawn.restart();
}

void RepaintThrottle::afterPump()
{
    if (!m_blocked)
        hold();
}

// A message box the loop shows runs its own event loop: the widget draws as always meanwhile.
bool RepaintThrottle::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::WindowBlocked) {
        m_blocked = true;
        release();
    } else if (watched == m_window && event->type() == QEvent::WindowUnblocked) {
        m_blocked = false;
        hold();
    }
    return false;
}

void RepaintThrottle::hold()
{
    if (!m_throttles || m_held || !m_widget)
        return;
    m_widget->setUpdatesEnabled(false);
    m_held = true;
}

void RepaintThrottle::release()
{
    if (!m_held || !m_widget)
        return;
    m_widget->setUpdatesEnabled(true);
    m_held = false;
}

} // namespace kdo
