#pragma once

#include "batch/batchintake.h"
#include "batch/batchjob.h"
#include "jobs/jobworker.h"
#include "jobs/outputreservation.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSet>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class QTemporaryDir;
class QThread;

namespace kdo {

class BatchReport;

// Runs a batch on N job workers, each on a thread of its own with engines of its own: plans each
// source with an output name reserved for it, so two jobs never pick the same name, hands it to an
// idle worker, and reports every finished job and the batch's progress. Thread that made it (the
// program's main thread).
class BatchRunner final : public QObject {
    Q_OBJECT
public:
    struct Plan {
        QString outputFolder; // ends with a separator
        std::optional<double> begin;
        std::optional<double> end;
        bool skipExisting = false;
        bool keepStopped = false; // a stopped job's shorter file stays under its name
        QString mirrorRoot;       // absolute; set: outputs keep the sources' folders under this root
        // The length of a file already in the output folder, in seconds (0 when it has none);
        // --skip-existing compares it with the job's span.
        std::function<double(const QString& path)> outputSeconds;
        // Whether such a file decodes to the end it states; --skip-existing takes only a whole
        // file for done. Empty: every file is taken for whole.
        std::function<bool(const QString& path)> outputWhole;
    };

    // `log` gets the job runner's lines from every worker's thread (so it must take them from any
    // thread); empty writes nothing. `makeEngines` empty: the real engines; tests give doubles.
    BatchRunner(const BatchSettings& settings, int workers, BatchReport& report, JobLog log = {},
                JobEnginesFactory makeEngines = {});
    // Stops what still runs and ends the workers' threads.
    ~BatchRunner() override;

    // Converts `sources` and returns when every job has ended, or, after stop(), when the running
    // jobs have ended. Runs an event loop meanwhile. Every source is reported once.
    void run(const Plan& plan, const std::vector<BatchSource>& sources);
    // Every running job stops and no other job starts. The jobs not started, and unless
    // keepStopped the running ones, are reported stopped at once, so their records are out even if
    // the process is killed soon after; a running job's shorter file is removed when it ends.
    void stop();

private:
    struct Worker {
        QThread* thread = nullptr;
        std::unique_ptr<JobWorker> worker; // lives on `thread`, deleted once it has ended
        bool busy = false;
        int jobId = -1;
        double passShare = 1;                           // the share of the job an engine pass is
        QElapsedTimer clock;                            // of the running job
        std::unique_ptr<QTemporaryDir> temporaryFolder; // of its two-pass jobs, made at the first
    };
    struct Running {
        BatchJob job;
        double weight = 0;   // the job's seconds of source
        double fraction = 0; // done
        bool reported = false;
        QString note;     // said with its outcome: an earlier, shorter output was converted again
        QString existing; // a skipped job's output already in the folder
    };

    Running& addJob(const BatchSource& source);
    void startNext(Worker& worker);
    // Names the job's output, or ends it (skipped, failed) and returns false.
    bool prepareOutput(Running& running);
    QString outputFolderOf(const QString& source) const;
    bool prepareFolder(const QString& folder);
    // The first output that an earlier run made from the job's source, unchanged since, whole and
    // lasting the job's span within a second; the others of this source found before it (shorter
    // ones a stop left, damaged ones) go to `incomplete`. Outputs of other sources are passed over.
    QString completeOutput(const QString& folder, const QString& caption, const QString& ext, const Running& running,
                           QStringList& incomplete) const;
    // Records which source made the job's output, when the output stays.
    void recordOrigin(const Running& running, BatchJobOutcome::Status status);
    WorkerJob planJob(Worker& worker, const BatchJob& job);
    QString temporaryAvi(Worker& worker);
    void jobFinished(Worker& worker, const JobOutcome& result, bool stopped);
    void endJob(const BatchJobOutcome& outcome);
    void reportStopped(Running& running);
    QString reportedOutput(const Running& running, BatchJobOutcome::Status status) const;
    void stopPending();
    void engineProgressed(const Worker& worker, double position, double duration);
    void copyProgressed(const Worker& worker, int pass, int position, int lastFrame);
    void jobProgressed(int jobId, double fraction);
    void showProgress(bool now);
    bool idle() const;

    BatchSettings m_settings;
    std::shared_ptr<const JobSettings> m_jobSettings;
    BatchReport& m_report;
    std::vector<std::unique_ptr<Worker>> m_workers;
    OutputReservation m_reservation;
    QSet<QString> m_preparedFolders;
    Plan m_plan;
    std::deque<BatchSource> m_pending;
    std::vector<Running> m_jobs; // by job id
    QEventLoop* m_loop = nullptr;
    bool m_stopping = false;
    int m_finished = 0;
    double m_doneWeight = 0; // of the finished jobs
    double m_totalWeight = 0;
    QElapsedTimer m_clock;
    QElapsedTimer m_lastDrawn;
};

} // namespace kdo
