/*
 * Keeps the job list's rows in the view and their records in m_state.jobTable in step, so row i
 * always reads and writes record i. The three intake commands run each path through intakeNext,
 * which lets the window process events, checks the row limit and the stop request, and then probes
 * the file's duration; a long enough file becomes a new row and a shorter one leads to a refusal
 * question. Removal shifts the records before the row goes, and status updates change the record
 * and the cell together. Each change to rows, marks or status emits jobsChanged.
 */
#include "main/joblist.h"

#include "engine/videoedit.h"
#include "main/frametimes.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/mouseinputdiscard.h"
#include "main/repaintthrottle.h"
#include "main/skinbinding.h"
#include "core/trimmarks.h"
#include "platform/dialogs.h"
#include "platform/filenames.h"
#include "platform/pump.h"
#include "settings/settingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace kdo {

namespace {

// Column 0 holds the file name, 1 the begin–end span, 2 the length and 3 the status.
constexpr int kStatusColumn = 3;

// A row's status lives in its record; the cell shows it in the user's language.
void setStatusCell(QTreeWidgetItem* item, JobStatus status)
{
    // The status key is the source text looked up in the "kdo::JobList" context, the same lookup
    // that JobListColumns uses to size this column.
    item->setText(kStatusColumn,
                  QCoreApplication::translate("kdo::JobList", jobStatusKey(status).toLatin1().constData()));
}

// What pointing at the status says (why a row failed), which is also what screen readers give as the
// status cell's description.
void setStatusTip(QTreeWidgetItem* item, const QString& tip)
{
    item->setToolTip(kStatusColumn, tip);
    item->setData(kStatusColumn, Qt::AccessibleDescriptionRole, tip);
}

} // namespace

// Light sky blue, the background for the previewed or converting row.
const QColor JobList::kHighlightColour = QColor(166, 202, 240);

JobList::JobList(QWidget* host, MainState& state, Services services)
    : QObject(host)
    , m_state(state)
    , m_services(std::move(services))
    , m_lv(new JobListView(host))
{
    // These are the design bounds; placeAtFirstShow later moves the list.
    m_lv->setGeometry(8, 72, 350, 289);
    // An empty optional from LVCustomDrawItem leaves the row with the list's own background.
    m_lv->setRowBackground([this](int row) { return LVCustomDrawItem(row); });
    // Both mouse handlers run through the guard that Services supplies, not directly.
    connect(m_lv, &JobListView::listPressed, this, [this] { m_services.guard([this] { LVMouseDown(); }); });
    connect(m_lv, &JobListView::listClicked, this, [this] { m_services.guard([this] { LVClick(); }); });
}

int JobList::rowCount() const
{
    return m_lv->topLevelItemCount();
}

void JobList::placeAtFirstShow()
{
    m_lv->setGeometry(26, 150, 348, 232);
}

QString JobList::rememberedFolder() const
{
    return readSetting(m_state.settings.ini(), key::ZororarerudOpenfiles);
}

// The folder of the first chosen file; a file in the root keeps the root whole.
void JobList::rememberFolder(const QString& firstChosenPath)
{
    // QFileInfo::absolutePath gives the containing folder: "/a/b/c.mp4" gives "/a/b", and "/c.mp4"
    // gives "/".
    writeSetting(m_state.settings.ini(), key::ZororarerudOpenfiles, QFileInfo(firstChosenPath).absolutePath());
}

void JobList::addFiles()
{
    if (m_state.converting)
        return;
    // The file dialog opens 50 px right of and 30 px below the window frame's top-left corner.
    const QPoint dialogPlace = m_lv->window()->frameGeometry().topLeft() + QPoint(50, 30);
    const QStringList paths = m_services.dialogs.openFiles(tr("Open"), rememberedFolder(), openDialogFilters(),
                                                           dialogPlace);
    if (paths.isEmpty())
        return;
    // Only the first chosen file's folder is remembered, even if the files come from several
    // folders.
    rememberFolder(paths.first());
    // One throttle covers the whole batch, so repaints are governed across every file and not per
    // file.
    RepaintThrottle throttle(m_lv);
    // The first refusal to continue, because the list is full or a stop was requested, drops the
    // remaining paths.
    for (const QString& path : paths)
        if (!intakeNext(path, IntakeRoad::AddFiles, throttle))
            break;
    selectFirstWhenNoneSelected();
    // Updates the skin's time fields for whichever row is now selected.
    LVClick();
    discardQueuedMouseInput();
}

void JobList::addFolder()
{
    if (m_state.converting)
        return;
    const QString folder = m_services.chooseFolder(tr("File Directory"), rememberedFolder());
    if (folder.isEmpty())
        return;
    // The next "Add files" or "Add folder" starts where this one took its files.
    if (QFileInfo(folder).isDir())
        writeSetting(m_state.settings.ini(), key::ZororarerudOpenfiles, folder);
    RepaintThrottle throttle(m_lv);
    scanFolder(folder, throttle);
    selectFirstWhenNoneSelected();
    LVClick();
}

// Takes the folder's media files one level deep; false once the list is full. A folder without
// any says so, rather than leaving the user to wonder whether the command ran.
bool JobList::scanFolder(const QString& folder, RepaintThrottle& throttle)
{
    const QStringList files = folderMediaFiles(folder);
    if (files.isEmpty())
        m_services.dialogs.messageBox(Dialogs::Icon::Information, tr("Information"),
                                      tr("The folder %1 holds no video or audio file of the kinds the program takes.")
                                          .arg(displayFileName(QDir::toNativeSeparators(folder))),
                                      int(Dialogs::Button::Ok), Dialogs::Button::Ok);
    // A false result from intakeNext ends the scan and is passed up, so addPaths stops too.
    for (const QString& path : files)
        if (!intakeNext(path, IntakeRoad::AddFolder, throttle))
            return false;
    return true;
}

// Lets the window breathe between files (its list drawn as the throttle allows), then takes the
// file unless the list is full; false when it is.
bool JobList::intakeNext(const QString& path, IntakeRoad road, RepaintThrottle& throttle)
{
    // Pumping can run other handlers, including one that sets stopIntakeRequested or removes rows.
    // That is why the limit and the stop flag are checked after the pumping, not before it.
    throttle.beforePump();
    pumpMessages();
    pumpMessages();
    throttle.afterPump();
    // This is the same as rowCount() >= kJobRowLimit: with kJobRowLimit − 1 rows the next file is
    // taken, and with kJobRowLimit rows intake ends.
    if (rowCount() > kJobRowLimit - 1 || m_state.stopIntakeRequested)
        return false;
    intakeFile(path, road);
    return true;
}

// Paths from outside the window: each folder as "Add folder" scans it, each other path as a file
// chosen in "Add files", in the order given. Nothing is taken while a batch runs.
void JobList::addPaths(const QStringList& paths)
{
    if (m_state.converting || paths.isEmpty())
        return;
    RepaintThrottle throttle(m_lv);
    for (const QString& path : paths) {
        // A folder is scanned and any other path is taken as a single file. A false from either
        // ends the whole loop.
        const bool more = QFileInfo(path).isDir() ? scanFolder(path, throttle)
                                                  : intakeNext(path, IntakeRoad::AddFiles, throttle);
        if (!more)
            break;
    }
    selectFirstWhenNoneSelected();
    LVClick();
}

void JobList::intakeFile(const QString& path, IntakeRoad road)
{
    // Files shorter than kShortestAccepted seconds, and files whose probe gives no usable length,
    // are refused with a reason built from the probe's last error.
    const double seconds = m_services.videoEdit.GetFileDuration(path);
    // A NaN fails this test too.
    if (seconds >= kShortestAccepted)
        appendRow(path, seconds);
    else
        refuse(path, road, refusalReason(seconds));
}

QString JobList::refusalReason(double seconds) const
{
    return shortSourceReason(seconds, m_services.videoEdit.lastProbeError());
}

void JobList::appendRow(const QString& path, double seconds)
{
    Timerec job;
    job.sourcePath = path;
    setProbedLength(job, seconds);
    auto* item = new QTreeWidgetItem(m_lv);
    item->setText(0, fileCaption(displayFileName(QFileInfo(path).fileName())));
    // A new job starts at 00:00:00, and its end mark comes from the probed length set just above.
    item->setText(1, QStringLiteral("00:00:00 - ") + exactMarkText(endMark(job)));
    item->setText(2, spanText(job));
    setStatusCell(item, JobStatus::Ready);
    // The item is already in the view, so rowCount() − 1 is its index and the record lands at the
    // same position.
    m_state.jobTable[std::size_t(rowCount() - 1)] = job;
    emit jobsChanged();
}

void JobList::restoreRow(const Timerec& job)
{
    auto* item = new QTreeWidgetItem(m_lv);
    item->setText(0, fileCaption(QFileInfo(job.sourcePath).fileName()));
    setStatusCell(item, job.status);
    if (job.status == JobStatus::Failed)
        setStatusTip(item, job.failureReason);
    // Once the record is stored, showTrimTimes fills columns 1 and 2 from it and emits
    // jobsChanged.
    const int row = rowCount() - 1;
    m_state.jobTable[std::size_t(row)] = job;
    showTrimTimes(row);
}

// The question names the file; the reason and the whole path follow under it.
void JobList::refuse(const QString& path, IntakeRoad road, const QString& reason)
{
    const QString fileName = QFileInfo(path).fileName();
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Information, tr("Information"), refusalQuestion(fileName),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes,
        Dialogs::Extras{reason, QDir::toNativeSeparators(path)});
    // Yes opens a page chosen by the intake road and the file's lowercased extension.
    if (answer == Dialogs::Button::Yes)
        m_services.dialogs.openUrl(refusalPage(road, fileExtension(fileName).toLower()));
}

void JobList::selectFirstWhenNoneSelected()
{
    if (rowCount() > 0 && selectedRow() < 0)
        selectRow(0);
}

void JobList::removeJobs()
{
    if (m_state.converting || m_state.previewActive || selectedRow() < 0)
        return;
    // The step count is fixed at the starting row count, and k only advances past unselected rows,
    // because a removal slides the next row into position k. Example: for rows A, B, C with A and
    // C selected, A is removed at k=0, B is skipped (k becomes 1), and C is removed at k=1.
    // lastRemoved is then 1, so min(1, 0) selects row 0, which is B.
    const int steps = rowCount();
    int k = 0;
    int lastRemoved = 0;
    for (int step = 0; step < steps && k < rowCount(); ++step) {
        if (!m_lv->topLevelItem(k)->isSelected()) {
            ++k;
            continue;
        }
        // Later records move down one place before their row does, so row i stays record i.
        for (int j = k; j <= rowCount() - 2; ++j)
            m_state.jobTable[std::size_t(j)] = std::move(m_state.jobTable[std::size_t(j + 1)]);
        delete m_lv->takeTopLevelItem(k);
        lastRemoved = k;
    }
    emit jobsChanged();
    if (rowCount() == 0)
        return;
    // Reselects the row now at the last removed position, clamped to the new last row.
    selectRow(std::min(lastRemoved, rowCount() - 1));
}

void JobList::clearJobs()
{
    if (m_state.converting || rowCount() == 0)
        return;
    const Dialogs::Button answer = m_services.dialogs.messageBox(
        Dialogs::Icon::Question, tr("Confirm"),
        tr("Are you sure to remove all the files from filelist?\rNot delete from your computer."),
        Dialogs::Button::Yes | Dialogs::Button::No, Dialogs::Button::Yes);
    if (answer == Dialogs::Button::Yes) {
        m_lv->clear();
        emit jobsChanged();
    }
}

void JobList::LVClick()
{
    if (rowCount() == 0)
        return;
    // With rows present but none selected, the last row is selected first, so selectedRow() below
    // is never −1.
    if (selectedRow() < 0)
        selectRow(rowCount() - 1);
    const Timerec& job = m_state.jobTable[std::size_t(selectedRow())];
    const BoundSkinElements& skin = m_services.skin;
    // The slider's position is kept in the state and converted to milliseconds against the job's
    // length for the time field.
    m_state.progressValue = skin.bar().getPosition();
    const double rate = frameRate(selectedRow());
    skin.time().setText(frameTimeText(sliderToMs(m_state.progressValue, lengthMs(job)), rate));
    skin.time().redraw();
    skin.begintime().setText(beginMarkText(job, rate));
    skin.begintime().redraw();
    skin.endtime().setText(endMarkText(job, rate));
    skin.endtime().redraw();
}

void JobList::LVMouseDown()
{
    // The callback is optional, and an empty one is skipped.
    if (m_services.hideFormatList)
        m_services.hideFormatList();
}

std::optional<QColor> JobList::LVCustomDrawItem(int row) const
{
    std::optional<QColor> colour;
    if (m_state.previewActive)
        colour = row == m_state.previewRow ? kHighlightColour : QColor(Qt::white);
    // This check runs after the preview check, so while both are active the converting colours
    // win. A row also counts as converting when its record's status is Converting; status()
    // returns empty for a missing row, which never matches.
    if (m_state.converting)
        colour = row == m_state.convertingRow || status(row) == JobStatus::Converting ? kHighlightColour
                                                                                      : QColor(Qt::white);
    return colour;
}

void JobList::repaintRows()
{
    // Repaints the whole viewport, so every row asks LVCustomDrawItem for its background again.
    m_lv->viewport()->update();
}

void JobList::setStatus(int row, JobStatus status, const QString& toolTip)
{
    if (QTreeWidgetItem* item = m_lv->topLevelItem(row)) {
        m_state.jobTable[std::size_t(row)].status = status;
        setStatusCell(item, status);
        // The tip is always replaced, so an empty toolTip clears a reason left over from an
        // earlier failure.
        setStatusTip(item, toolTip);
        emit jobsChanged();
    }
}

void JobList::showConvertingPercent(int row, int percent)
{
    // Only the cell text changes: the record keeps its status, and jobsChanged is not emitted.
    if (QTreeWidgetItem* item = m_lv->topLevelItem(row))
        item->setText(kStatusColumn, convertingText(percent));
}

QString JobList::convertingText(int percent)
{
    return tr("Converting %1%").arg(percent);
}

void JobList::showStopping(int row)
{
    if (QTreeWidgetItem* item = m_lv->topLevelItem(row))
        item->setText(kStatusColumn, stoppingText());
}

QString JobList::stoppingText()
{
    return tr("Stopping…");
}

std::optional<JobStatus> JobList::status(int row) const
{
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return m_state.jobTable[std::size_t(row)].status;
}

QString JobList::statusToolTip(int row) const
{
    const QTreeWidgetItem* item = m_lv->topLevelItem(row);
    return item ? item->toolTip(kStatusColumn) : QString();
}

void JobList::showTrimTimes(int row)
{
    QTreeWidgetItem* item = m_lv->topLevelItem(row);
    if (!item)
        return;
    const Timerec& job = m_state.jobTable[std::size_t(row)];
    // Rewrites the span and length cells from the record's current begin and end marks.
    item->setText(1, exactMarkText(beginMark(job)) + QStringLiteral(" - ") + exactMarkText(endMark(job)));
    item->setText(2, spanText(job));
    emit jobsChanged();
}

double JobList::frameRate(int row)
{
    if (row < 0 || row >= rowCount())
        return 0;
    const QString& source = m_state.jobTable[std::size_t(row)].sourcePath;
    // The cache is keyed by source path, so rows with the same source probe it only once. Entries
    // are never dropped, and a result of 0 is cached like any other.
    auto known = m_frameRates.constFind(source);
    if (known == m_frameRates.cend())
        known = m_frameRates.insert(source, m_services.videoEdit.GetFrameRate(source));
    return *known;
}

void JobList::selectRow(int row)
{
    if (QTreeWidgetItem* item = m_lv->topLevelItem(row))
        m_lv->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int JobList::selectedRow() const
{
    // Scans rows in order and returns the first selected one, even when several rows are selected.
    for (int row = 0; row < rowCount(); ++row)
        if (m_lv->topLevelItem(row)->isSelected())
            return row;
    return -1;
}

} // namespace kdo
