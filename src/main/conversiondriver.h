#pragma once

#include "jobs/jobworker.h"
#include "jobs/outputreservation.h"
#include "core/batchestimate.h"
#include "core/timerec.h"
#include "platform/handlerguard.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QThread;

namespace kdo {

class DVideoEdit;
class Dialogs;
class FormatChoice;
class JobList;
class WaitWindowTimer;
struct MainState;

// Runs a batch: every row of the job list, top to bottom, becomes one output file in the output
// folder. Each row is planned by the job runner (planJob), under a name claimed in the folder so that
// no other job of any window or batch command takes it, and run (runJob) by a JobWorker on a thread
// of its own with engine instances of its own, which chooses the road (the video engine, or for
// MPEG-1, MPEG-2 and RealMedia a copy through the file server with two passes through a temporary
// AVI when the server cannot read the source). The driver is a state machine on the GUI thread: a
// convert command starts the batch and returns, and the slots' queued events move it on, so the
// window's event loop never runs nested inside a batch. [Video] FilesAtOnce slots convert at once.
// It owns the batch flags, the rows' status texts, the progress value and the reactions to the
// jobs' engines' progress and completion events. GUI thread only.
class ConversionDriver final : public QObject {
    Q_OBJECT
public:
    // Where a running batch stands.
    struct BatchPlace {
        int fileNumber = 0;     // 1-based: the files that ended, and one
        int lastFileNumber = 0; // the files that ended and those converting now; fileNumber or more
        int fileCount = 0;
        int percent = 0;                // of the batch's source seconds
        std::optional<int> secondsLeft; // empty while not yet meaningful
    };
    // How a batch ended: every job that ran is counted once (a job a stop ended before it made a
    // file is in none of the counts).
    struct BatchSummary {
        int converted = 0;   // whole files
        int keptShorter = 0; // files a stop cut short, kept
        int failed = 0;
        bool stopped = false;
        QStringList failures; // "name: reason", one per failed job
    };

    struct Services {
        DVideoEdit& videoEdit;         // the window's engine: its preview surface hides during a batch
        JobEnginesFactory makeEngines; // one converter, reader and writer per worker, on its thread
        Dialogs& dialogs;
        JobList& jobList;
        std::function<void(int value)> showProgress; // the progress display
        FormatChoice& formatChoice;                  // the format panel
        WaitWindowTimer& timer1;
        std::function<void()> stopPreview; // ends the running preview
        HandlerGuard guard;                // runs the engine event handlers
        JobLog log = {};                   // the runner's lines, from the slots' threads; empty writes nothing
    };

    // Everything given must outlive the driver. GUI thread.
    ConversionDriver(QObject* parent, MainState& state, Services services);
    // Stops the running jobs, waits for them to end and removes the temporary AVI. GUI thread.
    ~ConversionDriver() override;

    // The "convert" command of the two roads: starts the batch and returns; batchEnded follows
    // when it has ended. GUI thread.
    void convertWithEngine();
    void convertWithFileServer();
    // Batches of only the rows that failed or were interrupted, on either road. GUI thread.
    void convertFailedWithEngine();
    void convertFailedWithFileServer();
    // Whether a row failed or was interrupted. GUI thread.
    bool hasFailedOrInterruptedJobs() const;
    // The "stop" command (also run by the close of the main window): every running job ends at
    // its next check and no other starts; returns at once. The batch is stopping (batchStopping)
    // until its last job has wound down, then ends (batchEnded). Does nothing while a preview is
    // loaded, unless the window is closing. GUI thread.
    void stopConversion();

    // Whether an engine job runs and the batch waits for it. GUI thread.
    bool engineRunning() const;
    // How many files the running batch converts at once. GUI thread.
    int filesAtOnce() const { return m_filesAtOnce; }

    // Handlers of the engine events of the job on slot `slot`. GUI thread.
    void VideoEdit1Processing(int slot, double iCurPos, double iDuration);
    void VideoEdit1Complete(int slot);

    // The clock the time-left estimate measures with (milliseconds of a steady clock that does not
    // run while the machine sleeps); tests script it. GUI thread.
    void setEstimateClock(BatchEstimate::Clock clock);

signals:
    // A batch began converting, moved on, or ended (before its summary box, if any).
    void batchStarted();
    void batchMoved(const kdo::ConversionDriver::BatchPlace& place);
    // A stop reached the running jobs; batchEnded follows when the last has wound down.
    void batchStopping();
    void batchEnded(const kdo::ConversionDriver::BatchSummary& summary);

private:
    enum class Road { Engine, FileServer };
    enum class Rows { All, NotFinished, FailedOrInterrupted };
    // A slot's thread and what it runs.
    struct Slot {
        QThread* thread = nullptr;
        JobWorker* runner = nullptr; // lives on `thread`; deletes itself when the thread ends
        int row = -1;                // the row it converts; -1 while idle
        PlannedJob planned;
        bool singlePass = true;       // false while a file-server job goes through the temporary AVI
        bool engineRunning = false;   // its engine converts and the job waits for it
        bool waitWindowArmed = false; // Timer1 was armed for this job
        int percent = -1;             // what its row shows, while several files convert at once
    };

    void runBatch(Road road, Rows rows);
    bool converts(int row, Rows rows) const;
    bool startBatch(Rows& rows);
    bool anyRowConverts(Rows rows) const;
    bool chooseFinishedRows(Rows& rows);
    void startSlots();
    Slot& makeSlot(int index);
    void startNextJobs();
    void startJob(Slot& slot, int index, int row);
    void jobFinished(int slot, const JobOutcome& outcome);
    void jobStalled(int slot);
    bool anyJobRunning() const;
    void endBatch();
    PlannedJob planRow(int row, int index);
    std::shared_ptr<const JobSettings> copySettings() const;
    void prepareEngine();
    void endJob(Slot& slot, int row, const JobOutcome& outcome);
    void setStatus(int row, JobStatus status);
    // The slots' events.
    void jobStarting(int slot, JobRoad road);
    void firstPassStarting(int slot);
    void engineStarted(int slot, bool started);
    void firstPassEnded(int slot);
    void copyMoved(int slot, int pass, int position, int lastFrame);
    void askForSlot(int slot, int icon, const QString& title, const QString& text, int buttons, int defaultButton);
    void offerDecoderDownload(int row);
    bool outputFolderWritable(const QString& folder);
    void startEstimate(Rows rows);
    void showJobProgress(Slot& slot, int value);
    void reportJobProgress(Slot& slot, double fraction);
    void reportPlace();
    int batchIndex(int row) const;
    void reportFailures();
    bool several() const { return m_filesAtOnce > 1; }

    MainState& m_state;
    Services m_services;
    std::vector<std::unique_ptr<Slot>> m_slots;
    int m_filesAtOnce = 1;
    bool m_profileMissing = false; // a job found no WMA profile: the batch ends where it stands
    std::deque<int> m_pendingRows;
    std::shared_ptr<const JobSettings> m_settings; // the running batch's
    OutputReservation m_reservation;               // the names of the running jobs
    BatchEstimate m_estimate;
    BatchSummary m_summary;
    std::vector<int> m_batchRows; // the rows the running batch converts, in order
    QString m_tempAvi;            // the temporary AVI's path once a job has made one
};

} // namespace kdo
