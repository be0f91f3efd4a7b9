#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace kdo {

// Keeps a widget from being drawn after every change while a loop changes it many times and
// pumps the message queue (rows added one by one, each after a probe that pumps too): for the
// throttle's life the widget is drawn only by the loop's pumps once kIntervalMs has passed since
// the last drawing, while a modal window blocks its window, and at the end. Input is served as
// always. GUI thread only.
class RepaintThrottle final : public QObject {
public:
    static constexpr int kIntervalMs = 100; // 10 times a second

    explicit RepaintThrottle(QWidget* widget);
    ~RepaintThrottle() override;

    // Around the loop's own pumps.
    void beforePump();
    void afterPump();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void hold();
    void release();

    QPointer<QWidget> m_widget;
    QPointer<QWidget> m_window;
    QElapsedTimer m_sinceDrawn;
    bool m_throttles = false; // false when the widget's updates were off already
    bool m_held = false;
    bool m_blocked = false; // a modal window blocks the widget's window
};

} // namespace kdo
