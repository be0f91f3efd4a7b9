/*
 * Wraps Qt's event processing: one pass over queued events, a loop that waits for events until a
 * condition holds, and a sleep that handles no events.
 */
#include "platform/pump.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

namespace kdo {

void pumpMessages()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void pumpUntil(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void blockingSleep(int milliseconds)
{
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

} // namespace kdo
