#include "main/keyhook.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>
#include <QWindow>

namespace kdo {

KeyHook::KeyHook(std::function<void()> onF1, std::function<void()> onDelete, QObject* parent)
    : QObject(parent)
    , m_onF1(std::move(onF1))
    , m_onDelete(std::move(onDelete))
{
}

// The same event object again, moving from the window to its widgets or from a widget up to a
// parent, is the same press seen once more.
bool KeyHook::isRepeatSighting(QObject* receiver, const QEvent* event) const
{
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (event != m_lastEvent || event->type() != m_lastType || key->timestamp() != m_lastTimestamp || !m_lastReceiver)
        return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget)
        return false;
    if (qobject_cast<QWindow*>(m_lastReceiver.data()))
        return true;
    auto* lastWidget = qobject_cast<QWidget*>(m_lastReceiver.data());
    return lastWidget && widget->isAncestorOf(lastWidget);
}

// An open menu and the file-open dialog stand for the platform's own loops, which the keys do not
// reach: Delete there belongs to the menu or the dialog alone.
bool KeyHook::isInPlatformLoop()
{
    return QApplication::activePopupWidget() || qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
}

// A field the user types into owns Delete: there it edits the text and never removes jobs.
// Read-only fields edit nothing, so Delete keeps its list meaning there.
bool KeyHook::isTypingInTextField()
{
    const QWidget* focus = QApplication::focusWidget();
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(focus))
        return !spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(focus))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(focus))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(focus))
        return !plain->isReadOnly();
    return false;
}

bool KeyHook::eventFilter(QObject* receiver, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const bool repeat = isRepeatSighting(receiver, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    m_lastEvent = event;
    m_lastType = event->type();
    m_lastTimestamp = key->timestamp();
    m_lastReceiver = receiver;
    if (repeat || event->type() != QEvent::KeyPress || key->isAutoRepeat() || key->modifiers() & Qt::AltModifier
        || isInPlatformLoop())
        return false;
    if (key->key() == Qt::Key_F1)
        m_onF1();
    else if (key->key() == Qt::Key_Delete && !isTypingInTextField())
        m_onDelete();
    return false;
}

} // namespace kdo
