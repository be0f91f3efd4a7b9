#pragma once

#include "batch/batchjob.h"
#include "jobs/jobrun.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kdo {

// Converts the jobs the runner hands it, one at a time, through the job runner (planJob, runJob),
// with engine instances of its own (the converter, the file server's reader and writer, the format
// setup and a copy of the settings), so that workers on several threads share nothing. Made on the
// runner's thread and then moved to a thread of its own; every member after that runs on that
// thread, through queued calls.
class IVideoFile;

class BatchWorker final : public QObject, private JobEvents {
    Q_OBJECT
public:
    // Makes the file server's reader on the worker's thread; tests give one of their own.
    using ReaderFactory = std::function<std::unique_ptr<IVideoFile>()>;

    // `makeReader` empty: the real file server.
    explicit BatchWorker(const BatchSettings& settings, ReaderFactory makeReader = {}, JobLog log = {});
    ~BatchWorker() override;

    // Converts `job`: engine formats through the converter, MPEG-1, MPEG-2 and RealMedia through
    // the file server, with two passes through a temporary AVI when the server cannot read the
    // source. Emits progressed while it runs and finished at its end. Worker thread.
    void convert(const kdo::BatchJob& job);
    // The running job ends at its next check, keeping a valid shorter file (a first pass keeps
    // none), and no further job starts. Worker thread, usually nested in convert's waits.
    void stop();
    // Ends the engine instances before the thread ends. Worker thread.
    void shutdown();

signals:
    void progressed(int jobId, double fraction);
    void finished(const kdo::BatchJobOutcome& outcome);
    // A message an engine part has for the user (a repaired compressor choice).
    void warned(const QString& text);

private:
    struct Parts;
    Parts& parts();
    JobOutcome runPlanned(const BatchJob& job);
    QString temporaryAvi();
    // The job runner's events (JobEvents).
    void jobStarting(const PlannedJob&) override {}
    void firstPassStarting() override;
    EngineWait engineStarted(bool started) override;
    void firstPassEnded() override {}
    bool beforeRound() override;
    void copyMoved(CopyPass pass, int position, int lastFrame) override;
    bool stopped() const override { return m_stopped; }

    BatchSettings m_settings;
    ReaderFactory m_makeReader;
    JobLog m_log;
    std::unique_ptr<Parts> m_parts;
    bool m_stopped = false;
    bool m_engineDone = false;
    int m_jobId = 0;
    double m_passShare = 1; // the share of the job an engine pass is
};

} // namespace kdo
