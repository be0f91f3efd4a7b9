#pragma once

#include "platform/dialogs.h"

namespace kdo {

// The real dialogs: QMessageBox, QFileDialog (the desktop's own where there is one), QDesktopServices,
// QProcess. GUI thread only.
class QtDialogs final : public Dialogs {
public:
    // `parent` is the window the dialogs are modal over (may be null).
    explicit QtDialogs(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void setParent(QWidget* parent) { m_parent = parent; }

    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                      Button defaultButton) override;
    Button messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons, Button defaultButton,
                      const Extras& extras) override;
    QStringList openFiles(const QString& title, const QString& startFolder, const QStringList& filters,
                          QPoint topLeft) override;
    std::optional<QString> chooseDesktopFolder(const QString& title, const QString& startFolder) override;
    void openUrl(const QString& url) override;
    void openPath(const QString& path) override;
    void startProgram(const QString& program, const QStringList& arguments) override;

private:
    QWidget* m_parent;
};

} // namespace kdo
