#pragma once

#include "batch/batchintake.h"
#include "batch/batchjob.h"
#include "batch/batchworker.h"
#include "batch/outputreservation.h"

#include <QElapsedTimer>
#include <QObject>

#include <deque>
#include <memory>
#include <vector>

class QEventLoop;
class QThread;

namespace kdo {

class BatchReport;

// Runs a batch on N workers, each on a thread of its own: hands each idle worker the next source
// with an output name reserved for it, so two jobs never pick the same name, and reports every
// finished job and the batch's progress. Thread that made it (the program's main thread).
class BatchRunner final : public QObject {
    Q_OBJECT
public:
    struct Plan {
        QString outputFolder; // ends with a separator
        std::optional<double> begin;
        std::optional<double> end;
        bool skipExisting = false;
    };

    // `log` gets the job runner's lines from every worker's thread (so it must take them from any
    // thread); empty writes nothing.
    BatchRunner(const BatchSettings& settings, int workers, BatchReport& report, JobLog log = {});
    // Stops what still runs and ends the workers' threads.
    ~BatchRunner() override;

    // Converts `sources` and returns when every job has ended, or, after stop(), when the running
    // jobs have ended. Runs an event loop meanwhile.
    void run(const Plan& plan, const std::vector<BatchSource>& sources);
    // Every running job stops, keeping a valid shorter file or none; no other job starts.
    void stop();

    // Jobs that failed so far.
    int failedCount() const { return m_failed; }

private:
    struct Worker {
        QThread* thread = nullptr;
        std::unique_ptr<BatchWorker> worker; // lives on `thread`, deleted once it has ended
        bool busy = false;
    };
    struct Running {
        BatchJob job;
        double weight = 0;   // the job's seconds of source
        double fraction = 0; // done
    };

    void startNext(Worker& worker);
    void jobFinished(Worker& worker, const BatchJobOutcome& outcome);
    void endJob(const BatchJobOutcome& outcome);
    void jobProgressed(int jobId, double fraction);
    void showProgress(bool now);
    bool idle() const;

    BatchSettings m_settings;
    BatchReport& m_report;
    std::vector<std::unique_ptr<Worker>> m_workers;
    OutputReservation m_reservation;
    Plan m_plan;
    std::deque<BatchSource> m_pending;
    std::vector<Running> m_jobs; // by job id
    QEventLoop* m_loop = nullptr;
    bool m_stopping = false;
    int m_finished = 0;
    int m_failed = 0;
    double m_doneWeight = 0; // of the finished jobs
    double m_totalWeight = 0;
    QElapsedTimer m_clock;
    QElapsedTimer m_lastDrawn;
};

} // namespace kdo
