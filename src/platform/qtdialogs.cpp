#include "platform/qtdialogs.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QProcess>
#include <QUrl>

namespace kdo {

namespace {

QMessageBox::StandardButton toQt(Dialogs::Button b)
{
    switch (b) {
    case Dialogs::Button::Ok:
        return QMessageBox::Ok;
    case Dialogs::Button::Yes:
        return QMessageBox::Yes;
    case Dialogs::Button::No:
        return QMessageBox::No;
    case Dialogs::Button::Cancel:
        return QMessageBox::Cancel;
    case Dialogs::Button::None:
        break;
    }
    return QMessageBox::NoButton;
}

Dialogs::Button fromQt(int b)
{
    switch (b) {
    case QMessageBox::Ok:
        return Dialogs::Button::Ok;
    case QMessageBox::Yes:
        return Dialogs::Button::Yes;
    case QMessageBox::No:
        return Dialogs::Button::No;
    case QMessageBox::Cancel:
        return Dialogs::Button::Cancel;
    default:
        return Dialogs::Button::None;
    }
}

} // namespace

Dialogs::Button QtDialogs::messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                                      Button defaultButton)
{
    return messageBox(icon, title, text, buttons, defaultButton, Extras{});
}

Dialogs::Button QtDialogs::messageBox(Icon icon, const QString& title, const QString& text, Buttons buttons,
                                      Button defaultButton, const Extras& extras)
{
    const QMessageBox::Icon qIcon = icon == Icon::Question ? QMessageBox::Question
                                  : icon == Icon::Warning  ? QMessageBox::Warning
                                                           : QMessageBox::Information;
    QMessageBox::StandardButtons qButtons;
    for (Button b : {Button::Ok, Button::Yes, Button::No, Button::Cancel})
        if (buttons & int(b))
            qButtons |= toQt(b);
    QMessageBox box(qIcon, title, text, qButtons, m_parent);
    if (defaultButton != Button::None)
        box.setDefaultButton(toQt(defaultButton));
    box.setInformativeText(extras.informativeText);
    box.setDetailedText(extras.detailedText);
    return fromQt(box.exec());
}

QStringList QtDialogs::openFiles(const QString& title, const QString& startFolder, const QStringList& filters,
                                 QPoint topLeft)
{
    // The desktop's own dialog where the platform offers one (the XDG portal, or the GTK or KDE
    // platform theme), which keeps its own place, size and hidden-files choice; Qt's dialog
    // otherwise, placed here and listing hidden files.
    QFileDialog dialog(m_parent, title, startFolder);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setNameFilters(filters);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.move(topLeft);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

void QtDialogs::openUrl(const QString& url)
{
    QDesktopServices::openUrl(QUrl(url));
}

void QtDialogs::openPath(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void QtDialogs::startProgram(const QString& program, const QStringList& arguments)
{
    QProcess::startDetached(program, arguments);
}

} // namespace kdo
