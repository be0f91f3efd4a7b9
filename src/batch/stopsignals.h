#pragma once

#include <QObject>

class QSocketNotifier;

namespace kdo {

// Turns SIGINT, SIGTERM and SIGHUP into a Qt signal on the thread that made it, through a pipe that the
// handler writes the signal's number to (the one thing a handler may safely do). One instance
// per process. Thread that made it.
class StopSignals final : public QObject {
    Q_OBJECT
public:
    // Catches the signals from now on, before any object of the program exists, so a stop in
    // the first moments of the start is kept in the pipe until an instance reads it. Once per
    // process, first thing in main; the constructor calls it when it was not. Main thread.
    static void catchEarly();

    explicit StopSignals(QObject* parent = nullptr);
    ~StopSignals() override;

    // The first signal that arrived (SIGINT, SIGTERM or SIGHUP), 0 while none has.
    int received() const { return m_received; }

signals:
    void stopRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    int m_received = 0;
};

} // namespace kdo
