#include "platform/qtdialogs.h"

#include <QAbstractItemView>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QIcon>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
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
    // The desktop's icon theme draws the box's picture where it has one; the style's otherwise.
    const QString themed = icon == Icon::Question ? QStringLiteral("dialog-question")
                         : icon == Icon::Warning  ? QStringLiteral("dialog-warning")
                                                  : QStringLiteral("dialog-information");
    if (QIcon::hasThemeIcon(themed)) {
        const int size = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        box.setIconPixmap(QIcon::fromTheme(themed).pixmap(QSize(size, size), box.devicePixelRatio()));
    }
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
    // The portal opens at its "Recent" place unless told the folder once more after the mode.
    dialog.setDirectory(startFolder);
    dialog.setNameFilters(filters);
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    dialog.move(topLeft);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

// A file dialog that the platform shows itself makes no widgets of its own: Qt builds its list
// views only when it has to draw the dialog itself.
std::optional<QString> QtDialogs::chooseDesktopFolder(const QString& title, const QString& startFolder)
{
    QFileDialog dialog(m_parent, title, startFolder);
    if (dialog.findChild<QAbstractItemView*>())
        return std::nullopt;
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(startFolder);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().value(0));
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
