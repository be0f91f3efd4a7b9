/*
 * Answers each dialog at once without a display: a message box only hands its text to the say
 * callback, and the other requests do nothing.
 */
#include "batch/consoledialogs.h"

namespace kdo {

ConsoleDialogs::ConsoleDialogs(std::function<void(const QString& text)> say)
    : m_say(std::move(say))
{
}

Dialogs::Button ConsoleDialogs::messageBox(Icon, const QString&, const QString& text, Buttons buttons, Button)
{
    m_say(text);
    // No wins over Cancel when both are offered; with neither, the answer is Ok.
    for (const Button refusal : {Button::No, Button::Cancel})
        if (buttons & int(refusal))
            return refusal;
    return Button::Ok;
}

QStringList ConsoleDialogs::openFiles(const QString&, const QString&, const QStringList&, QPoint)
{
    return {};
}

void ConsoleDialogs::openUrl(const QString&) {}
void ConsoleDialogs::openPath(const QString&) {}
void ConsoleDialogs::startProgram(const QString&, const QStringList&) {}

} // namespace kdo
