#pragma once

#include <QLineEdit>
#include <QObject>

#include <functional>

namespace kdo {

struct SettingsRecord;

// A folder's path that fits its width and takes a typed one. Out of focus, its middle gives way
// first, so the start of the path and the last folder's name stay readable, and the whole path is
// the tool tip; in focus it shows the whole path to edit, completing folder names as they are
// typed. Enter or leaving the field takes the typed path (pathTyped), Escape brings the shown one
// back. GUI thread only.
class OutputFolderField final : public QLineEdit {
    Q_OBJECT
public:
    explicit OutputFolderField(QWidget* parent);
    void setPath(const QString& path);
    QString path() const { return m_path; }

signals:
    // A path other than the shown one was typed and taken; `path` is as typed, trimmed.
    void pathTyped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showElided();
    void takeTyped();
    bool editing() const;

    QString m_path;
};

// The output folder on the main window: the folder batches write into, shown in the field
// "ed_outputfolder" (a long path loses its middle, the whole path is its tool tip), typed there
// (checked when a batch starts, as every folder is) or chosen anew with the skin's "browse" button.
// It is a view of the settings' one value (the record's outputFolder, stored as [Video] output),
// which the settings dialog edits too. GUI thread only.
class OutputFolderPanel final : public QObject {
    Q_OBJECT
public:
    // Shows the folder chooser with a caption, opening at a folder; returns the chosen folder, empty
    // when none was chosen.
    using FolderChooser = std::function<QString(const QString& caption, const QString& startFolder)>;

    // `record` must outlive the panel, whose field becomes a child of `host`.
    OutputFolderPanel(QWidget* host, SettingsRecord& record, FolderChooser chooseFolder);

    OutputFolderField* ed_outputfolder() const { return m_field; }
    // Shows the settings' folder again, after something else (the settings dialog, the start-up
    // load, a batch) changed it.
    void showFolder();
    // The chooser captioned "Output Directory", opened at the output folder; a folder chosen there
    // becomes the output folder at once, in the record and in the settings file.
    void browse();
    // A folder typed into the field becomes the output folder as a chosen one does; "~" stands for
    // the home folder. An empty one changes nothing.
    void takeFolder(const QString& typed);

private:
    void setFolder(const QString& folder);

    SettingsRecord& m_record;
    FolderChooser m_chooseFolder;
    OutputFolderField* m_field;
};

} // namespace kdo
