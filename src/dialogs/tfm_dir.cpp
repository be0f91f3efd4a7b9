#include "dialogs/tfm_dir.h"

#include "dialogs/placement.h"

#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTreeView>

namespace kdo {

Tfm_dir::Tfm_dir(QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_mainWindow(mainWindow)
{
    setObjectName(QStringLiteral("fm_dir"));
    setWindowTitle(tr("Output Directory"));
    setFixedSize(287, 248);
    buildTree();
    buildButtons();
}

void Tfm_dir::buildTree()
{
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
    m_model->setOption(QFileSystemModel::DontWatchForChanges);
    m_model->setRootPath(QString());

    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("ShellTreeView1"));
    m_tree->setGeometry(14, 13, 259, 192);
    m_tree->setModel(m_model);
    m_tree->setHeaderHidden(true);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_tree, &QWidget::customContextMenuRequested, this, &Tfm_dir::selectUnderCursor);
    openAtHomeFolder();
}

void Tfm_dir::buildButtons()
{
    auto* ok = new QPushButton(tr("Ok"), this);
    ok->setObjectName(QStringLiteral("btn_ok"));
    ok->setGeometry(36, 216, 75, 25);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, &Tfm_dir::btn_okClick);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    cancel->setGeometry(172, 216, 75, 25);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &Tfm_dir::btn_cancelClick);
}

void Tfm_dir::openAtHomeFolder()
{
    // The tree opens with the home folder selected: the row that looks chosen is the one "Ok" takes.
    selectFolder(QDir::homePath());
}

bool Tfm_dir::selectFolder(const QString& folder)
{
    const QModelIndex index = m_model->index(folder);
    if (!index.isValid() || !m_model->isDir(index))
        return false;
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
    return true;
}

void Tfm_dir::clearSelection()
{
    m_tree->clearSelection();
}

void Tfm_dir::selectUnderCursor(QPoint point)
{
    const QModelIndex index = m_tree->indexAt(point);
    if (index.isValid())
        m_tree->setCurrentIndex(index);
}

QString Tfm_dir::selectedFolder() const
{
    const QModelIndexList selected = m_tree->selectionModel()->selectedRows();
    return selected.isEmpty() ? QString() : QDir::toNativeSeparators(m_model->filePath(selected.first()));
}

void Tfm_dir::btn_okClick()
{
    m_chosenFolder = selectedFolder();
    if (!m_chosenFolder.isEmpty())
        accept();
}

void Tfm_dir::btn_cancelClick()
{
    reject();
}

void Tfm_dir::reject()
{
    m_chosenFolder.clear();
    QDialog::reject();
}

void Tfm_dir::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_shownBefore && m_mainWindow)
        move(centredOver(*this, *m_mainWindow));
    m_shownBefore = true;
}

} // namespace kdo
