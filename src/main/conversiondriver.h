#pragma once

#include "main/batchestimate.h"
#include "jobs/jobrun.h"
#include "main/timerec.h"
#include "platform/handlerguard.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace kdo {

class DVideoEdit;
class Dialogs;
class FormatSetup;
class IVideoFile;
class JobList;
class WaitWindowTimer;
struct MainState;

// Runs a batch: every row of the job list, top to bottom, becomes one output file in the output
// folder. Each row is planned and run by the job runner (planJob, runJob), which chooses the road
// (the video engine, or for MPEG-1, MPEG-2 and RealMedia a copy through the file server with two
// passes through a temporary AVI when the server cannot read the source); the driver schedules
// the rows and shows them. It owns the batch flags, the rows' status texts, the progress value and
// the reactions to the engine's progress and completion events. The waits pump the message queue,
// so events, timers and user commands run nested inside a batch. GUI thread only.
class ConversionDriver final : public QObject, private JobEvents {
    Q_OBJECT
public:
    // Where a running batch stands.
    struct BatchPlace {
        int fileNumber = 0; // 1-based
        int fileCount = 0;
        int percent = 0;                // of the batch's source seconds
        std::optional<int> secondsLeft; // empty while not yet meaningful
    };
    // How a batch ended: every job that ran is counted once.
    struct BatchSummary {
        int converted = 0;
        int failed = 0;
        bool stopped = false;
        QStringList failures; // "name: reason", one per failed job
    };

    struct Services {
        DVideoEdit& videoEdit;
        IVideoFile& videoFileRead;
        IVideoFile& videoFileWrite;
        Dialogs& dialogs;
        JobList& jobList;
        std::function<void(int value)> showProgress; // the progress display
        FormatSetup& formatSetup;
        WaitWindowTimer& timer1;
        std::function<void()> stopPreview; // ends the running preview
        HandlerGuard guard;                // runs the engine event handlers
        JobLog log = {};                   // the runner's lines; empty writes nothing
    };

    // Connects the engine's OnProcessing and OnComplete to their handlers. Everything given must
    // outlive the driver. GUI thread.
    ConversionDriver(QObject* parent, MainState& state, Services services);
    // Removes the temporary AVI. GUI thread.
    ~ConversionDriver() override;

    // The "convert" command of the two roads; each returns when the batch has ended. GUI thread.
    void convertWithEngine();
    void convertWithFileServer();
    // Batches of only the rows that failed or were interrupted, on either road. GUI thread.
    void convertFailedWithEngine();
    void convertFailedWithFileServer();
    // Whether a row failed or was interrupted. GUI thread.
    bool hasFailedOrInterruptedJobs() const;
    // The "stop" command (also run by the close of the main window): the running batch ends at
    // its next check; returns at once. Does nothing while a preview is loaded. GUI thread.
    void stopConversion();

    // Whether an engine job runs and the batch waits for it. GUI thread.
    bool engineRunning() const { return m_engineRunning; }

    // Handlers of the engine's events. GUI thread.
    void VideoEdit1Processing(double iCurPos, double iDuration);
    void VideoEdit1Complete();

    // The clock the time-left estimate measures with (milliseconds of a steady clock that does not
    // run while the machine sleeps); tests script it. GUI thread.
    void setEstimateClock(BatchEstimate::Clock clock);

signals:
    // A batch began converting, moved on, or ended (before its summary box, if any).
    void batchStarted();
    void batchMoved(const kdo::ConversionDriver::BatchPlace& place);
    void batchEnded(const kdo::ConversionDriver::BatchSummary& summary);

private:
    enum class Road { Engine, FileServer };
    enum class Rows { All, FailedOrInterrupted };

    void runBatch(Road road, Rows rows);
    bool converts(int row, Rows rows) const;
    bool startBatch(Rows rows);
    void endBatch(Road road);
    bool convertJob(int row);
    PlannedJob planRow(int row) const;
    void removeTempAvi();
    void removeStalledOutput();
    void prepareEngine();
    void endJob(int row, const JobOutcome& outcome);
    void setStatus(int row, JobStatus status);
    // The job runner's events (JobEvents).
    void jobStarting(const PlannedJob& planned) override;
    void firstPassStarting() override;
    EngineWait engineStarted(bool started) override;
    void firstPassEnded() override;
    bool beforeRound() override;
    void copyMoved(CopyPass pass, int position, int lastFrame) override;
    bool stopped() const override;
    void offerDecoderDownload();
    bool outputFolderWritable(const QString& folder);
    void startEstimate(Rows rows);
    void startEstimatedJob(int row);
    void reportJobProgress(double fraction);
    void reportFailures();

    MainState& m_state;
    Services m_services;
    bool m_engineRunning = false;   // an engine job runs and the batch waits for it
    bool m_singlePass = true;       // false while a file-server job goes through the temporary AVI
    bool m_waitWindowArmed = false; // Timer1 was armed for the current job
    int m_processingEvents = 0;     // progress events of the current engine job
    bool m_jobCompleted = false;    // the engine reported the current job's completion
    bool m_stalled = false;         // the current engine pass made no progress and was stopped
    QString m_stalledOutput;        // what a stalled pass may still write; removed when it ends
    BatchEstimate m_estimate;
    BatchSummary m_summary;
    std::vector<int> m_batchRows; // the rows the running batch converts, in order
    QString m_tempAvi;            // the temporary AVI's path once a job has made one
    PlannedJob m_job;             // the running job's plan
};

} // namespace kdo
