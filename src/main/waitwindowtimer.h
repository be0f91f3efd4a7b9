#pragma once

#include "platform/handlerguard.h"

#include <QObject>

class QTimer;

namespace kdo {

class Tfm_hint;
struct MainState;

// The main window's Timer1: armed when a job's progress reaches its end, it fires once after a
// second, blocks the thread for two seconds without processing any event, and then, when the
// progress still stands at kProgressHeld (the job has not completed meanwhile), shows the wait window
// modally until the job's completion closes it. GUI thread only.
class WaitWindowTimer final : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 1000;
    static constexpr int kPauseMs = 2000;

    // `state` and `waitWindow` must outlive the timer; `guard` runs the timer's handler. GUI thread.
    WaitWindowTimer(QObject* parent, const MainState& state, Tfm_hint& waitWindow, HandlerGuard guard);

    // Enables Timer1, or says whether it is enabled. GUI thread.
    void arm();
    bool isArmed() const;
    // Closes the wait window; nothing happens when it is not shown. GUI thread.
    void closeWaitWindow();

    // The handler of Timer1. GUI thread.
    void Timer1Timer();

signals:
    // Around the two-second pause, so that whoever measures the window's responsiveness can tell
    // this deliberate block from an unwanted one. GUI thread.
    void pauseStarted();
    void pauseEnded();

private:
    const MainState& m_state;
    Tfm_hint& m_waitWindow;
    HandlerGuard m_guard;
    QTimer* m_timer1;
};

} // namespace kdo
