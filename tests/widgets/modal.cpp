/*
 * Polls every 10 ms, from a timer parented to the application, for an active modal widget other
 * than the one open at call time. When one is visible, the timer stops and schedules its own
 * deletion before calling `act`. Past `timeoutMs`, it records a failure instead.
 */
#include "widgets/modal.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace kdo::test {

void answerNextModal(std::function<void(QWidget*)> act, int timeoutMs)
{
    // QPointer turns null if that earlier modal closes, so the comparison never uses a dangling
    // address.
    QPointer<QWidget> before = QApplication::activeModalWidget();
    auto* timer = new QTimer(qApp);
    QElapsedTimer clock;
    clock.start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, before, act, timeoutMs] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w != before && w->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(w);
            return;
        }
        if (clock.elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no modal window opened within " << timeoutMs << " ms";
        }
    });
    timer->start();
}

} // namespace kdo::test
