#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <functional>

namespace kdo {

// The application-wide watch on F1 and Delete: installed on the application, it sees key presses
// in every window of the program (modal dialogs and message boxes included) and never consumes
// them, so the focused control gets the key too. Qt shows one key press to the window, the focus
// widget and each parent it propagates to; only the first sighting acts. Auto-repeats, keys held
// with Alt, and keys pressed in an open menu or in the file-open dialog do not act; Delete does not
// act while the focus is in an editable text field, which alone gets it. GUI thread only.
class KeyHook final : public QObject {
    Q_OBJECT
public:
    KeyHook(std::function<void()> onF1, std::function<void()> onDelete, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    bool isRepeatSighting(QObject* receiver, const QEvent* event) const;
    static bool isInPlatformLoop();
    static bool isTypingInTextField();

    std::function<void()> m_onF1;
    std::function<void()> m_onDelete;
    // The last key event seen and who received it, to tell a new press from the same one again.
    const QEvent* m_lastEvent = nullptr;
    QEvent::Type m_lastType = QEvent::None;
    quint64 m_lastTimestamp = 0;
    QPointer<QObject> m_lastReceiver;
};

} // namespace kdo
