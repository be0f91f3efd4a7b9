#pragma once

#include "core/intakerules.h"
#include "core/timerec.h"
#include "platform/handlerguard.h"

#include <QColor>
#include <QHash>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QWidget;

namespace kdo {

class BoundSkinElements;
class DVideoEdit;
class Dialogs;
class JobListView;
class RepaintThrottle;
struct MainState;

// The job list: the rows of LV and their records in jobTable, kept in step (row i is record i);
// the two intake roads (file dialog, one-level folder scan) with the duration probe that accepts a
// file at 2 s or more; remove, clear, showing the selected job on the skin, and the row colours of
// the previewed and the converted row. GUI thread only.
class JobList final : public QObject {
    Q_OBJECT
public:
    // Shows the folder chooser with the caption, opening at a folder; returns the chosen folder,
    // empty when none.
    using FolderChooser = std::function<QString(const QString& caption, const QString& startFolder)>;

    struct Services {
        DVideoEdit& videoEdit;
        Dialogs& dialogs;
        FolderChooser chooseFolder;
        const BoundSkinElements& skin;
        std::function<void()> hideFormatList; // a press on the list closes the format list
        HandlerGuard guard;                   // runs the list's own mouse handlers
    };

    static const QColor kHighlightColour;

    // LV is created on `host` at its design bounds; `state` (with the job records) must outlive
    // the list.
    JobList(QWidget* host, MainState& state, Services services);

    JobListView* LV() const { return m_lv; }
    int rowCount() const;

    // The operations the commands reach; each returns at once when it does not apply.
    void addFiles();
    void addFolder();
    // Files and folders handed in from outside (arguments, a second start, a drop), in order: a
    // folder as "Add folder" scans it, anything else as a file chosen in "Add files".
    void addPaths(const QStringList& paths);
    void removeJobs();
    void clearJobs();
    // Shows the selected row's position, begin and end times on the skin (selecting the last row
    // when none is selected).
    void LVClick();
    // Hides the format list when the list is pressed.
    void LVMouseDown();

    // The background of row `row`: light sky blue for the previewed or converted rows, white for the
    // others while a preview or a conversion runs, the list's own otherwise.
    std::optional<QColor> LVCustomDrawItem(int row) const;
    // Repaints the rows after the previewed or converted row changed.
    void repaintRows();

    // Row updates of the preview and the conversion: the row's record takes the status and its
    // cell shows it; a row that no longer exists is skipped. The status cell shows `toolTip` (a
    // failed job's reason) when the pointer rests on it.
    void setStatus(int row, JobStatus status, const QString& toolTip = {});
    // A converting row's cell shows how far its job is, "Converting 42%"; the record keeps its
    // status. A row that no longer exists is skipped.
    void showConvertingPercent(int row, int percent);
    // That text, in the user's language. Any thread.
    static QString convertingText(int percent);
    // A converting row whose job a stop is winding down shows "Stopping…"; the record keeps its
    // status until the job has ended. A row that no longer exists is skipped.
    void showStopping(int row);
    // That text, in the user's language. Any thread.
    static QString stoppingText();
    // The status in a row's record; empty when the row does not exist.
    std::optional<JobStatus> status(int row) const;
    // What the status cell says when the pointer rests on it (a failed job's reason). GUI thread.
    QString statusToolTip(int row) const;
    // Appends a row of a saved list with its record, marks and status.
    void restoreRow(const Timerec& job);
    void showTrimTimes(int row);
    // The frames per second of the source of row `row`, probed once per source (0 for a source
    // without a picture, or a row that does not exist).
    double frameRate(int row);
    // Selects only that row; does nothing when it does not exist.
    void selectRow(int row);
    // The first selected row in list order, -1 when none is.
    int selectedRow() const;

    // Moves LV to where the first show puts it.
    void placeAtFirstShow();

signals:
    // A row was added, removed, or changed its marks or status.
    void jobsChanged();

private:
    bool scanFolder(const QString& folder, RepaintThrottle& throttle);
    bool intakeNext(const QString& path, IntakeRoad road, RepaintThrottle& throttle);
    void intakeFile(const QString& path, IntakeRoad road);
    void appendRow(const QString& path, double seconds);
    QString refusalReason(double seconds) const;
    void refuse(const QString& path, IntakeRoad road, const QString& reason);
    void selectFirstWhenNoneSelected();
    QString rememberedFolder() const;
    void rememberFolder(const QString& firstChosenPath);

    MainState& m_state;
    Services m_services;
    JobListView* m_lv;
    QHash<QString, double> m_frameRates; // per source, probed when first asked
};

} // namespace kdo
