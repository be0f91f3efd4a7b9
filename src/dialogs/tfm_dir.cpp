/*
 * Implements a folder chooser: a file-system model listing folders only feeds a tree, a places
 * list beside it jumps to folders in that tree, and each change of the tree's current row writes
 * its path into an editable field. On Ok, field text that differs from the tree's path is checked
 * and taken instead; refusals and failed folder creation appear in a label that stays hidden
 * otherwise. chooseFolder tries the desktop's own folder dialog first and runs this window modally
 * only when that gives no answer.
 */
#include "dialogs/tfm_dir.h"

#include "dialogs/placement.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace kdo {

namespace {

// Upper bound on the places list's width in pixels, whatever stretch the layout gives it.
constexpr int kPlacesWidth = 150;
// Role under which each place item keeps its folder path for placeChosen.
constexpr int kFolderRole = Qt::UserRole;

// File systems a user keeps files on: the root and what is mounted for media and data, not the
// system's own pseudo file systems.
bool isUserVolume(const QStorageInfo& volume)
{
    // Volumes that are not valid or not ready are never offered.
    if (!volume.isValid() || !volume.isReady())
        return false;
    // The root is offered even when its type is one of those listed below.
    if (volume.isRoot())
        return true;
    // A volume of one of these types is left out whatever its mount point.
    static const QByteArray kSystemTypes[] = {"tmpfs",   "devtmpfs", "proc",   "sysfs",       "overlay", "squashfs",
                                              "cgroup2", "devpts",   "mqueue", "fuse.portal", "efivarfs"};
    for (const QByteArray& type : kSystemTypes)
        if (volume.fileSystemType() == type)
            return false;
    const QString path = volume.rootPath();
    // Other volumes count only when mounted under the usual media folders or on the home folder
    // itself; the caller skips the home case, as home is already listed.
    return path.startsWith(QLatin1String("/media/")) || path.startsWith(QLatin1String("/mnt/"))
        || path.startsWith(QLatin1String("/run/media/")) || path == QDir::homePath();
}

} // namespace

Tfm_dir::Tfm_dir(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("fm_dir"));
    setWindowTitle(tr("Output Directory"));
    buildTree();
    buildPlaces();
    buildLayout();
    // The minimum is set before resizing because resizeOnScreen reads it and never goes below it.
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resizeOnScreen(*this, QSize(kFirstWidth, kFirstHeight));
    setSizeGripEnabled(true);
    // The tree opens with the home folder selected: the row that looks chosen is the one "Ok" takes.
    selectFolder(QDir::homePath());
}

void Tfm_dir::buildTree()
{
    m_model = new QFileSystemModel(this);
    // Folders and drives only; files never appear, nor the . and .. entries.
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    // Without a watcher, the tree does not refresh on changes made outside while it is open.
    m_model->setOption(QFileSystemModel::DontWatchForChanges);
    m_model->setReadOnly(false); // "New Folder" makes folders through it
    // An empty root path makes the model list from the top of the file system.
    m_model->setRootPath(QString());

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("ShellTreeView1"));
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    // Only the name column stays; the size, type and date columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    // A right-click only moves the current row under the cursor; no menu is shown.
    connect(m_tree, &QWidget::customContextMenuRequested, this, &Tfm_dir::selectUnderCursor);
    // Each change of the current row, by click, keys or selectFolder, copies its path into the
    // field.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this, &Tfm_dir::showSelectedPath);

    m_path = new QLineEdit(this);
    m_path->setObjectName(QStringLiteral("ed_path"));
    m_path->setAccessibleName(tr("Folder"));
    m_path->setClearButtonEnabled(true);
    m_problem = new QLabel(this);
    m_problem->setObjectName(QStringLiteral("lbl_problem"));
    m_problem->hide();
    // Only a user's edit hides an earlier problem; setText from code does not emit textEdited.
    connect(m_path, &QLineEdit::textEdited, m_problem, &QWidget::hide);
}

void Tfm_dir::buildPlaces()
{
    m_places = new QListWidget(this);
    m_places->setObjectName(QStringLiteral("places"));
    m_places->setAccessibleName(tr("Places"));
    const auto add = [this](const QString& text, const QString& folder) {
        // Icons come from the tree's own icon provider, so a place looks like its row in the tree.
        auto* item = new QListWidgetItem(m_model->iconProvider()->icon(QFileInfo(folder)), text, m_places);
        item->setData(kFolderRole, folder);
        item->setToolTip(QDir::toNativeSeparators(folder));
    };
    add(tr("Home"), QDir::homePath());
    const QString videos = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
    // The Videos place is added only when that folder exists.
    if (QFileInfo(videos).isDir())
        add(tr("Videos"), videos);
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Home is skipped here because it is already the first place.
        if (!isUserVolume(volume) || volume.rootPath() == QDir::homePath())
            continue;
        // The root volume is named "Computer" rather than by its volume name.
        const QString name = volume.isRoot() ? tr("Computer") : volume.displayName();
        add(name, volume.rootPath());
    }
    connect(m_places, &QListWidget::itemClicked, this, &Tfm_dir::placeChosen);
    // A click or an activation (Enter or double-click) both jump to the place.
    connect(m_places, &QListWidget::itemActivated, this, &Tfm_dir::placeChosen);
}

void Tfm_dir::buildLayout()
{
    m_ok = new QPushButton(tr("Ok"), this);
    m_ok->setObjectName(QStringLiteral("btn_ok"));
    // Ok is the default button, so Enter in the path field presses it.
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &Tfm_dir::btn_okClick);

    m_new = new QPushButton(tr("New Folder"), this);
    m_new->setObjectName(QStringLiteral("btn_new"));
    m_new->setAutoDefault(false);
    connect(m_new, &QPushButton::clicked, this, &Tfm_dir::btn_newClick);

    m_cancel = new QPushButton(tr("Cancel"), this);
    m_cancel->setObjectName(QStringLiteral("btn_cancel"));
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, &Tfm_dir::btn_cancelClick);

    m_places->setMaximumWidth(kPlacesWidth);
    auto* browse = new QHBoxLayout;
    // Places and tree share the row's width 1 to 3, with the places capped at kPlacesWidth.
    browse->addWidget(m_places, 1);
    browse->addWidget(m_tree, 3);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_new);
    buttons->addStretch(1);
    buttons->addWidget(m_ok);
    buttons->addWidget(m_cancel);
    auto* all = new QVBoxLayout(this);
    all->addWidget(m_path);
    all->addWidget(m_problem);
    all->addLayout(browse, 1);
    all->addLayout(buttons);
}

bool Tfm_dir::selectFolder(const QString& folder)
{
    // The model gives an invalid index for a path it cannot resolve, and the isDir check refuses
    // files.
    const QModelIndex index = m_model->index(folder);
    if (!index.isValid() || !m_model->isDir(index))
        return false;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // Called directly because currentChanged fires only when the row changes, and the field must
    // show the path even when that row was already current.
    showSelectedPath();
    return true;
}

void Tfm_dir::openAt(const QString& folder)
{
    // An empty start folder leaves the tree at the row it had.
    if (!folder.isEmpty())
        selectFolder(QDir::fromNativeSeparators(folder));
}

void Tfm_dir::clearSelection()
{
    m_tree->clearSelection();
    m_path->clear();
}

void Tfm_dir::selectUnderCursor(QPoint point)
{
    const QModelIndex index = m_tree->indexAt(point);
    // A right-click on empty space leaves the current row alone.
    if (index.isValid())
        m_tree->setCurrentIndex(index);
}

void Tfm_dir::showSelectedPath()
{
    m_path->setText(selectedFolder());
}

void Tfm_dir::placeChosen(QListWidgetItem* place)
{
    if (place)
        selectFolder(place->data(kFolderRole).toString());
}

QString Tfm_dir::selectedFolder() const
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedRows();
    // Empty with no selected row; otherwise the single selected row's path in native separators,
    // the form the field shows.
    return selected.isEmpty() ? QString() : QDir::toNativeSeparators(m_model->filePath(selected.first()));
}

// The path field's folder, "~" standing for the home folder; empty when it names no folder.
QString Tfm_dir::typedFolder() const
{
    QString text = m_path->text().trimmed();
    // Only "~" alone or "~/" at the start expands: "~/Videos" becomes the home folder plus
    // "/Videos"; "~user" stays as typed and is then refused as not absolute.
    if (text == QLatin1String("~") || text.startsWith(QLatin1String("~/")))
        text = QDir::homePath() + text.mid(1);
    // Relative text is refused, as is any path that is not an existing folder.
    if (text.isEmpty() || !QDir::isAbsolutePath(text) || !QFileInfo(text).isDir())
        return {};
    // cleanPath drops doubled separators and "." and ".." parts: "/home/a/../b/" becomes
    // "/home/b".
    return QDir::toNativeSeparators(QDir::cleanPath(text));
}

// A path typed into the field wins over the tree; text that names no folder keeps the window open.
void Tfm_dir::btn_okClick()
{
    // After each selection the field holds the tree's path, so an untouched field does not count
    // as typed; only non-empty text that differs does.
    const bool typed = !m_path->text().trimmed().isEmpty() && m_path->text() != selectedFolder();
    m_chosenFolder = typed ? typedFolder() : selectedFolder();
    // With no tree selection and nothing typed, Ok does nothing and shows no message.
    if (m_chosenFolder.isEmpty()) {
        if (typed) {
            m_problem->setText(tr("\"%1\" is not a folder.").arg(m_path->text().trimmed()));
            m_problem->show();
            m_path->setFocus();
        }
        return;
    }
    // The tree moves to the typed folder, so the next opening without a start folder shows it.
    if (typed)
        selectFolder(m_chosenFolder);
    accept();
}

void Tfm_dir::btn_cancelClick()
{
    reject();
}

void Tfm_dir::btn_newClick()
{
    // New Folder needs a selected parent; without one it does nothing.
    if (selectedFolder().isEmpty())
        return;
    bool ok = false;
    const QString name = QInputDialog::getText(this, tr("New Folder"), tr("Name of the new folder:"), QLineEdit::Normal,
                                               tr("New Folder"), &ok);
    // A cancelled prompt or a blank name does nothing; only a failed make is reported.
    if (ok && !name.trimmed().isEmpty() && !makeFolder(name.trimmed())) {
        m_problem->setText(tr("The folder \"%1\" cannot be made here.").arg(name.trimmed()));
        m_problem->show();
    }
}

bool Tfm_dir::makeFolder(const QString& name)
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedRows();
    // A name holding a slash would describe a nested path rather than one folder, so it is
    // refused.
    if (selected.isEmpty() || name.contains(QLatin1Char('/')))
        return false;
    // The model makes the folder and returns its row; setReadOnly(false) in buildTree is what
    // permits this.
    const QModelIndex made = m_model->mkdir(selected.first(), name);
    if (!made.isValid())
        return false;
    m_problem->hide();
    // The new folder becomes the selection; false only when the model cannot resolve it as a
    // folder.
    return selectFolder(m_model->filePath(made));
}

void Tfm_dir::reject()
{
    // Cleared here so Escape, the close box and Cancel all leave chosenFolder() empty, even after
    // an Ok in an earlier opening.
    m_chosenFolder.clear();
    QDialog::reject();
}

void Tfm_dir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only the first show centres the window; later shows keep the place the user left it at.
    if (!m_shownBefore && m_mainWindow)
        move(centredOver(*this, *m_mainWindow));
    m_shownBefore = true;
    // A problem from a previous opening does not carry over.
    m_problem->hide();
    // A path typed at once replaces the one shown.
    m_path->setFocus(Qt::OtherFocusReason);
    m_path->selectAll();
}

QString chooseFolder(Dialogs& dialogs, Tfm_dir& chooser, const QString& caption, const QString& startFolder)
{
    // Any value the desktop dialog returns, even an empty one, ends the choice; only no value at
    // all falls back to `chooser`.
    if (const std::optional<QString> chosen = dialogs.chooseDesktopFolder(caption, startFolder))
        return *chosen;
    chooser.setWindowTitle(caption);
    chooser.openAt(startFolder);
    // Blocks until Ok accepts or a reject clears the result.
    chooser.exec();
    return chooser.chosenFolder();
}

} // namespace kdo
