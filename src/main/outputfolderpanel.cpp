/*
 * Shows and edits the output folder. OutputFolderField keeps the path in native form in m_path,
 * elides its middle when out of focus and shows it whole in focus. It emits pathTyped for a
 * changed, trimmed text on Enter or on losing focus. OutputFolderPanel turns that text, or a
 * browsed folder, into a cleaned path, writes it to the record and the settings file, and shows it
 * again through setPath.
 */
#include "main/outputfolderpanel.h"

#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"

#include <QCompleter>
#include <QDir>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QResizeEvent>

namespace kdo {

OutputFolderField::OutputFolderField(QWidget* parent)
    : QLineEdit(parent)
{
    setFrame(false);
    auto* completer = new QCompleter(this);
    auto* folders = new QFileSystemModel(completer);
    // Only folders and drives are offered as completions, never files or the . and .. entries.
    folders->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    folders->setRootPath(QString());
    completer->setModel(folders);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    setCompleter(completer);
    connect(this, &QLineEdit::returnPressed, this, &OutputFolderField::takeTyped);
}

void OutputFolderField::setPath(const QString& path)
{
    m_path = QDir::toNativeSeparators(path);
    setToolTip(m_path);
    setAccessibleDescription(m_path);
    if (editing())
        setText(m_path);
    else
        showElided();
}

// The field shows the whole path while it has the focus.
bool OutputFolderField::editing() const
{
    return hasFocus();
}

// Escape with a changed path brings the shown one back; it stops no batch meanwhile.
bool OutputFolderField::event(QEvent* event)
{
    // Accepting the override keeps Escape a key press for this field, so keyPressEvent can restore
    // the path before a window shortcut takes it; with unchanged text Escape passes on.
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && text() != m_path) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void OutputFolderField::focusInEvent(QFocusEvent* event)
{
    setText(m_path);
    QLineEdit::focusInEvent(event);
}

void OutputFolderField::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // Focus moving to the completer's popup is not leaving the field, so taking the path or
    // eliding now would cut the edit short.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    takeTyped();
    showElided();
}

void OutputFolderField::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && text() != m_path) {
        setText(m_path);
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void OutputFolderField::resizeEvent(QResizeEvent* event)
{
    QLineEdit::resizeEvent(event);
    if (!editing())
        showElided();
}

void OutputFolderField::showElided()
{
    setText(fontMetrics().elidedText(m_path, Qt::ElideMiddle, contentsRect().width() - 4));
    setCursorPosition(0);
}

void OutputFolderField::takeTyped()
{
    const QString typed = text().trimmed();
    // Unchanged text emits nothing, so focusing and then leaving without an edit does not rewrite
    // the setting.
    if (typed != m_path)
        emit pathTyped(typed);
}

OutputFolderPanel::OutputFolderPanel(QWidget* host, SettingsRecord& record, FolderChooser chooseFolder)
    : QObject(host)
    , m_record(record)
    , m_chooseFolder(std::move(chooseFolder))
    , m_field(new OutputFolderField(host))
{
    m_field->setObjectName(QStringLiteral("ed_outputfolder"));
    m_field->setAccessibleName(tr("Output folder"));
    m_field->setGeometry(454, 69, 156, 16);
    connect(m_field, &OutputFolderField::pathTyped, this, &OutputFolderPanel::takeFolder);
}

void OutputFolderPanel::showFolder()
{
    m_field->setPath(m_record.outputFolder);
}

void OutputFolderPanel::browse()
{
    const QString folder = m_chooseFolder(tr("Output Directory"), m_record.outputFolder);
    if (!folder.isEmpty())
        setFolder(folder);
}

void OutputFolderPanel::takeFolder(const QString& typed)
{
    QString folder = typed.trimmed();
    // Only a leading ~ alone or followed by / is expanded: ~/out becomes the home path plus /out,
    // while ~user stays as typed.
    if (folder == QLatin1String("~") || folder.startsWith(QLatin1String("~/")))
        folder = QDir::homePath() + folder.mid(1);
    if (folder.isEmpty()) {
        showFolder();
        return;
    }
    // cleanPath drops doubled separators and . and .. parts, so a/./b// becomes a/b.
    setFolder(QDir::cleanPath(QDir::fromNativeSeparators(folder)));
}

void OutputFolderPanel::setFolder(const QString& folder)
{
    m_record.outputFolder = folder;
    writeSetting(m_record.ini(), key::VideoOutput, folder);
    showFolder();
}

} // namespace kdo
