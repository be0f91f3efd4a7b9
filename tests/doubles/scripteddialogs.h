#pragma once

#include "doubles/calllog.h"
#include "platform/dialogs.h"

#include <QList>

#include <functional>

namespace kdo::test {

// A dialogs-service double: message boxes take their answers from a queue (an empty queue answers
// with the default button), file dialogs from a queue of selections; launches are only recorded.
// Calls are recorded as "messageBox(<title>|<text>)" (extras in extrasGiven), "openFiles(<start folder>)", "openUrl(<url>)",
// "openPath(<path>)", "startProgram(<program> <args>)".
class ScriptedDialogs final : public Dialogs {
public:
    explicit ScriptedDialogs(CallLog& log)
        : m_log(log)
    {
    }

    QList<Button> answers;
    QList<QStringList> fileSelections;
    // Runs inside a message box or file dialog, as nested work would in a real modal loop.
    std::function<void()> whileModal;
    // Runs when a program is started (the restart), so a test sees the state at that moment.
    std::function<void()> onStartProgram;

    // What the last message box and file dialog were given.
    Icon lastIcon = Icon::Information;
    Buttons lastButtons = 0;
    Button lastDefault = Button::None;
    QStringList lastFilters;
    // The informative text and details of every message box, in order (empty for plain boxes).
    QList<Extras> extrasGiven;
    QPoint lastTopLeft;

    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton) override
    {
        return messageBox(icon, title, text, buttons, defaultButton, Extras{});
    }
    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons, Button defaultButton,
                      const Extras& extras) override
    {
        extrasGiven.append(extras);
        m_log.add("messageBox(" + title + "|" + text + ")");
        lastIcon = icon;
        lastButtons = buttons;
        lastDefault = defaultButton;
        if (whileModal)
            whileModal();
        return answers.isEmpty() ? defaultButton : answers.takeFirst();
    }
    QStringList openFiles(const QString&, const QString& startFolder, const QStringList& filters,
                          QPoint topLeft) override
    {
        m_log.add("openFiles(" + startFolder + ")");
        lastFilters = filters;
        lastTopLeft = topLeft;
        if (whileModal)
            whileModal();
        return fileSelections.isEmpty() ? QStringList() : fileSelections.takeFirst();
    }
    void openUrl(const QString& url) override { m_log.add("openUrl(" + url + ")"); }
    void openPath(const QString& path) override { m_log.add("openPath(" + path + ")"); }
    void startProgram(const QString& program, const QStringList& arguments) override
    {
        m_log.add("startProgram(" + (QStringList{program} + arguments).join(' ') + ")");
        if (onStartProgram)
            onStartProgram();
    }

private:
    CallLog& m_log;
};

} // namespace kdo::test
