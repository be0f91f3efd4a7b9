#pragma once

#include <QDialog>

class QFileSystemModel;
class QPushButton;
class QTreeView;

namespace kdo {

// The folder chooser fm_dir: a tree of folders with "Ok" and "Cancel". The caller sets the
// caption, shows it modally and reads chosenFolder(), empty when nothing was chosen. Its first
// show centres it over the main window; later shows leave it where it was. GUI thread only.
class Tfm_dir final : public QDialog {
    Q_OBJECT
public:
    explicit Tfm_dir(QWidget* mainWindow);

    // The chooser's result: the folder taken by "Ok", empty after "Cancel" or the close box.
    QString chosenFolder() const { return m_chosenFolder; }
    // Selects `folder` in the tree, as a click on it would. Returns false when it is no folder.
    bool selectFolder(const QString& folder);
    // Leaves no folder selected.
    void clearSelection();

    // "Ok": takes the selected folder and closes; with none selected the window stays open.
    void btn_okClick();
    // "Cancel": nothing chosen; closes.
    void btn_cancelClick();

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box end here: they act as "Cancel".
    void reject() override;

private:
    void buildTree();
    void buildButtons();
    void openAtHomeFolder();
    void selectUnderCursor(QPoint point);
    QString selectedFolder() const;

    QWidget* m_mainWindow;
    QFileSystemModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QString m_chosenFolder;
    bool m_shownBefore = false;
};

} // namespace kdo
