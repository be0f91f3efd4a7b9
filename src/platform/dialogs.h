#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace kdo {

// Every modal interaction and every launch of another program goes through this service, so the
// parts' tests answer by script and the real program shows real dialogs. GUI thread only.
class Dialogs {
public:
    enum class Icon { Information, Question, Warning };
    enum class Button { None = 0, Ok = 1, Yes = 2, No = 4, Cancel = 8 };
    using Buttons = int; // an OR of Button values

    virtual ~Dialogs() = default;

    // A modal message box; returns the button chosen (the default one when the box is dismissed
    // without a choice is the implementation's Escape rule: No, Cancel or Ok, whichever is present).
    virtual Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                              Button defaultButton)
        = 0;
    // More for a message box: a second, smaller paragraph under its text and a details area the
    // user can open. Either may be empty.
    struct Extras {
        QString informativeText;
        QString detailedText;
    };
    // The same box with that informative text and those details. A service without room for them
    // shows them as paragraphs of the text.
    virtual Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                              Button defaultButton, const Extras& extras)
    {
        QString whole = text;
        for (const QString& more : {extras.informativeText, extras.detailedText})
            if (!more.isEmpty())
                whole += QStringLiteral("\n\n") + more;
        return messageBox(icon, title, whole, buttons, defaultButton);
    }

    // A modal multi-select file-open dialog. `filters` are Qt name filters ("Video (*.avi *.mpg)"),
    // `topLeft` the dialog's screen position. Returns the chosen paths, empty on Cancel.
    virtual QStringList openFiles(const QString& title, const QString& startFolder, const QStringList& filters,
                                  QPoint topLeft)
        = 0;

    // A modal folder dialog of the desktop's own (through the XDG portal, or the GTK or KDE platform
    // theme), opened at `startFolder`: the folder chosen, empty on Cancel. Empty (no value) when the
    // desktop offers none: the program's own chooser stands in.
    virtual std::optional<QString> chooseDesktopFolder(const QString& title, const QString& startFolder)
    {
        (void)title;
        (void)startFolder;
        return std::nullopt;
    }

    // Opens a web address in the desktop's browser; the result is not checked.
    virtual void openUrl(const QString& url) = 0;
    // Opens a folder or a local document (help page) with the desktop; the result is not checked.
    virtual void openPath(const QString& path) = 0;
    // Starts a program detached with the given arguments, never through a shell.
    virtual void startProgram(const QString& program, const QStringList& arguments) = 0;
};

inline constexpr Dialogs::Buttons operator|(Dialogs::Button a, Dialogs::Button b)
{
    return int(a) | int(b);
}

} // namespace kdo
