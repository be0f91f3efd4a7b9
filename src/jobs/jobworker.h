#pragma once

#include "jobs/jobrun.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace kdo {

class DVideoEdit;
class Dialogs;
class IVideoFile;
struct MainState;

// The engine instances one worker converts with: its own converter and file-server reader and
// writer, made and used on the worker's thread only.
class JobEngines {
public:
    virtual ~JobEngines() = default;
    virtual DVideoEdit& engine() = 0;
    virtual IVideoFile& reader() = 0;
    virtual IVideoFile& writer() = 0;
};

// Makes the engines of worker `worker` (0-based); called on that worker's thread. Any thread.
using JobEnginesFactory = std::function<std::unique_ptr<JobEngines>(int worker)>;

// What a batch's jobs read of the settings, copied when the batch starts so that the workers'
// threads share nothing with the thread that started it.
struct JobSettings {
    IniFile ini{QString()}; // kept in memory: a worker never writes the user's file
    EngineLists lists;
    bool keepOriginalSize = true;
    int outputWidth = 320;
    int outputHeight = 240;
    int format = -1;
    QString widthText; // the frame-size fields as the format setup reads them
    QString heightText;
};

// One job for a worker: the planned job and the settings of its batch.
struct WorkerJob {
    PlannedJob planned;
    std::shared_ptr<const JobSettings> settings;
};

// What differs between the front ends whose jobs the workers run. Plain data, read on the worker's
// thread.
struct WorkerPolicy {
    // Makes the worker's engines, at its first job.
    JobEnginesFactory makeEngines;
    // Who answers the format setup's questions. Empty: each is relayed to the front end (asked) and
    // the worker waits for its answer; a stalled pass is relayed the same way (stalled) before it
    // is given up. Set: makes the dialogs of the worker's thread, handing them the function that
    // passes a message on (warned); a stalled pass is given up at once.
    std::function<std::unique_ptr<Dialogs>(std::function<void(const QString& text)> say)> makeDialogs;
    // Completes a batch's settings once the worker has made its engines and read the settings
    // (the batch command lists the engines' compressors into them). Empty: nothing.
    std::function<void(MainState& state, JobEngines& engines)> completeSettings;
};

// Runs the jobs a scheduler hands it through the job runner, one at a time, on a thread of its own
// with engine instances of its own, for the window and the batch command alike, and reports
// everything the scheduler shows as queued signals. It waits for its engine in its own thread's
// event loop, never in the scheduler's, and gives up an engine pass that makes no progress. Made
// on the scheduler's thread, then moved to its thread; every member after that is called there
// through queued calls (Worker thread).
class JobWorker final : public QObject, private JobEvents {
    Q_OBJECT
public:
    // `id` names this worker in its signals. Owner thread.
    JobWorker(int id, WorkerPolicy policy, JobLog log);
    ~JobWorker() override;

    // Runs `job` and emits finished at its end. Worker thread.
    void run(const kdo::WorkerJob& job);
    // The running job ends at its next check, keeping a valid shorter file (a first pass keeps
    // none); finished follows once its engine has ended. Worker thread.
    void stop();
    // Ends the engines, after the running job if there is one, then the thread's event loop.
    // Worker thread.
    void shutdown();
    // The answer to a question asked through `asked`, or the front end is done with `stalled`.
    // Worker thread.
    void answer(int button);

signals:
    void jobBegan(int id, kdo::JobRoad road);
    void firstPassBegan(int id);
    // The engine was handed a pass; `started` false: it refused it.
    void enginePassBegan(int id, bool started);
    void firstPassDone(int id);
    // Only a move the progress scale shows is passed on.
    void copyAdvanced(int id, int pass, int position, int lastFrame); // pass: a CopyPass
    // The engine's own events, passed on.
    void processing(int id, double position, double duration);
    void completed(int id);
    // A message box the format setup shows, relayed; the scheduler asks it and calls answer.
    void asked(int id, int icon, const QString& title, const QString& text, int buttons, int defaultButton);
    // A message the format setup has for the user, where questions are not relayed.
    void warned(const QString& text);
    // The running engine pass makes no progress and is given up (after answer, where relayed).
    void stalled(int id);
    // `stopped`: a stop reached the job.
    void finished(int id, const kdo::JobOutcome& outcome, bool stopped);

private:
    class RelayedDialogs;
    struct Parts;
    JobOutcome runPlanned(const WorkerJob& job);
    void makeParts(const WorkerJob& job);
    void engineProcessing(double position, double duration);
    void engineCompleted();
    void giveUpStalled();
    bool waitForAnswer();
    // The job runner's events (JobEvents).
    void jobStarting(const PlannedJob& planned) override;
    void firstPassStarting() override;
    EngineWait engineStarted(bool started) override;
    void firstPassEnded() override;
    bool beforeRound() override;
    void copyMoved(CopyPass pass, int position, int lastFrame) override;
    bool stopped() const override { return m_stopped; }

    int m_id;
    WorkerPolicy m_policy;
    JobLog m_log;
    std::unique_ptr<Dialogs> m_dialogs;
    std::unique_ptr<Parts> m_parts;
    std::optional<int> m_answer; // the front end's answer to what was relayed
    int m_format = -1;           // the running job's
    bool m_running = false;      // run is under way (its waits run queued calls)
    bool m_stopped = false;      // the running job was stopped
    bool m_stalled = false;      // the running pass was given up for making no progress
    bool m_engineDone = false;
    bool m_shutdownAfterRun = false;
    int m_processingEvents = 0; // of the running engine pass
    int m_shownPosition = -1;   // the last copy position passed on, on the progress scale
};

} // namespace kdo

Q_DECLARE_METATYPE(kdo::WorkerJob)
Q_DECLARE_METATYPE(kdo::JobOutcome)
Q_DECLARE_METATYPE(kdo::JobRoad)
