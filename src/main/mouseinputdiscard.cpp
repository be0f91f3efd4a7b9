/*
 * Drops queued mouse and wheel input. A filter on the stack is installed application-wide for one
 * processEvents pass and then removed.
 */
#include "main/mouseinputdiscard.h"

#include <QCoreApplication>
#include <QEvent>

namespace kdo {

void discardQueuedMouseInput()
{
    MouseInputDiscard filter;
    QCoreApplication::instance()->installEventFilter(&filter);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::instance()->removeEventFilter(&filter);
}

bool MouseInputDiscard::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
        // Returning true swallows the event before any widget sees it.
        return true;
    default:
        return false;
    }
}

} // namespace kdo
