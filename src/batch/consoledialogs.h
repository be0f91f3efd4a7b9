#pragma once

#include "platform/dialogs.h"

#include <functional>

namespace kdo {

// The dialog service of a program without a display: a message box becomes a message passed to
// `say` and is answered at once (Ok, or No and Cancel where the box offers them, so nothing is
// ever launched); nothing is opened or started. Thread of its user.
class ConsoleDialogs final : public Dialogs {
public:
    explicit ConsoleDialogs(std::function<void(const QString& text)> say);

    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton) override;
    QStringList openFiles(const QString& title, const QString& startFolder, const QStringList& filters,
                          QPoint topLeft) override;
    void openUrl(const QString& url) override;
    void openPath(const QString& path) override;
    void startProgram(const QString& program, const QStringList& arguments) override;

private:
    std::function<void(const QString& text)> m_say;
};

} // namespace kdo
