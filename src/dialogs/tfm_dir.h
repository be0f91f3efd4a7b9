#pragma once

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTreeView;

namespace kdo {

// The folder chooser fm_dir, for desktops without a folder dialog of their own: a tree of folders
// with "New Folder", "Ok" and "Cancel", a path field above it and the places (the home folder, the
// Videos folder, the mounted drives) beside it. The caller sets the caption, may name the folder it
// opens at, shows it modally and reads chosenFolder(), empty when nothing was chosen. The path field
// has the focus, its path selected, so a path typed at once replaces it. Enter takes the folder, as
// "Ok" does: the one typed in the path field when it names a folder (else the window says so and
// stays), or the one selected in the tree. The window can be resized; its first show centres it over
// the main window, later shows leave it where it was. GUI thread only.
class Tfm_dir final : public QDialog {
    Q_OBJECT
public:
    // The size of the first show; the designed size is its smallest.
    static constexpr int kFirstWidth = 620;
    static constexpr int kFirstHeight = 440;
    static constexpr int kMinimumWidth = 287;
    static constexpr int kMinimumHeight = 248;

    explicit Tfm_dir(QWidget* mainWindow);

    // The chooser's result: the folder taken by "Ok", empty after "Cancel" or the close box.
    QString chosenFolder() const { return m_chosenFolder; }
    // Selects `folder` in the tree, as a click on it would. Returns false when it is no folder.
    bool selectFolder(const QString& folder);
    // The next show opens at `folder`; a folder that does not exist leaves the tree where it was
    // last (the home folder at first).
    void openAt(const QString& folder);
    // Leaves no folder selected.
    void clearSelection();

    // "Ok": takes the folder and closes; with none the window stays open.
    void btn_okClick();
    // "Cancel": nothing chosen; closes.
    void btn_cancelClick();
    // "New Folder": makes a folder of the name given in the selected one and selects it.
    void btn_newClick();
    // Makes the folder `name` in the selected one and selects it; false when it cannot be made.
    bool makeFolder(const QString& name);

protected:
    void showEvent(QShowEvent* event) override;
    // Escape and the close box end here: they act as "Cancel".
    void reject() override;

private:
    void buildTree();
    void buildPlaces();
    void buildLayout();
    void selectUnderCursor(QPoint point);
    void showSelectedPath();
    void placeChosen(QListWidgetItem* place);
    QString selectedFolder() const;
    QString typedFolder() const;

    QWidget* m_mainWindow;
    QFileSystemModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QLineEdit* m_path = nullptr;
    QListWidget* m_places = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_new = nullptr;
    QLabel* m_problem = nullptr; // why a typed path was not taken
    QPushButton* m_cancel = nullptr;
    QString m_chosenFolder;
    bool m_shownBefore = false;
};

class Dialogs;

// Lets the user choose a folder: with the desktop's own folder dialog where it offers one, else with
// `chooser`, captioned `caption`, opened at `startFolder`. The folder chosen; empty when none was.
// GUI thread only.
QString chooseFolder(Dialogs& dialogs, Tfm_dir& chooser, const QString& caption, const QString& startFolder);

} // namespace kdo
