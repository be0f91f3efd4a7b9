#pragma once

#include "jobs/jobrun.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

namespace kdo {

class DVideoEdit;
class Dialogs;
class IVideoFile;

// The engine instances one slot converts with: its own converter and file-server reader and writer,
// made and used on the slot's thread only.
class JobEngines {
public:
    virtual ~JobEngines() = default;
    virtual DVideoEdit& engine() = 0;
    virtual IVideoFile& reader() = 0;
    virtual IVideoFile& writer() = 0;
};

// Makes the engines of slot `slot` (0-based); called on that slot's thread. Any thread.
using JobEnginesFactory = std::function<std::unique_ptr<JobEngines>(int slot)>;

// What a batch's jobs read of the window's settings, copied when the batch starts so that the
// slots' threads share nothing with the GUI thread.
struct BatchSettingsCopy {
    IniFile ini{QString()}; // kept in memory: a slot never writes the user's file
    EngineLists lists;
    bool keepOriginalSize = true;
    int outputWidth = 320;
    int outputHeight = 240;
    int format = -1;
    QString widthText; // the format panel's frame-size fields
    QString heightText;
};

// One job for a slot: the planned job and the settings of its batch.
struct SlotJob {
    int slot = 0;
    PlannedJob planned;
    std::shared_ptr<const BatchSettingsCopy> settings;
};

// Runs the jobs a scheduler hands it through the job runner, one at a time, on a thread of its own
// with engine instances of its own, and reports everything the scheduler shows as queued signals.
// It waits for its engine in its own thread's event loop, never in the scheduler's. Made on the
// scheduler's thread, then moved to its thread; every member after that is called there through
// queued calls (Slot thread).
class JobSlot final : public QObject, private JobEvents {
    Q_OBJECT
public:
    // `slot` names this slot in its signals. Owner thread.
    JobSlot(int slot, JobEnginesFactory makeEngines, JobLog log);
    ~JobSlot() override;

    // Runs `job` and emits finished at its end. Slot thread.
    void run(const kdo::SlotJob& job);
    // The running job ends at its next check, keeping a valid shorter file (a first pass keeps
    // none); finished follows once its engine has ended. Slot thread.
    void stop();
    // The running engine pass made no progress: it is stopped, and its output is removed once the
    // engine has ended it, before finished. Slot thread.
    void stopStalled();
    // Ends the engines, after the running job if there is one, then the thread's event loop. Slot
    // thread.
    void shutdown();
    // The answer to a question asked through `asked`. Slot thread.
    void answer(int button);

signals:
    void jobBegan(int slot, kdo::JobRoad road);
    void firstPassBegan(int slot);
    // The engine was handed a pass; `started` false: it refused it.
    void enginePassBegan(int slot, bool started);
    void firstPassDone(int slot);
    void copyAdvanced(int slot, int pass, int position, int lastFrame); // pass: a CopyPass
    // The engine's own events, passed on.
    void processing(int slot, double position, double duration);
    void completed(int slot);
    // A message box the format setup shows; the scheduler asks it and calls answer.
    void asked(int slot, int icon, const QString& title, const QString& text, int buttons, int defaultButton);
    void finished(int slot, const kdo::JobOutcome& outcome);

private:
    class RelayedDialogs;
    struct Parts;
    Parts& parts();
    JobOutcome runPlanned(const SlotJob& job);
    void engineCompleted();
    // The job runner's events (JobEvents).
    void jobStarting(const PlannedJob& planned) override;
    void firstPassStarting() override;
    EngineWait engineStarted(bool started) override;
    void firstPassEnded() override;
    bool beforeRound() override;
    void copyMoved(CopyPass pass, int position, int lastFrame) override;
    bool stopped() const override { return m_stopped; }

    int m_slot;
    JobEnginesFactory m_makeEngines;
    JobLog m_log;
    std::unique_ptr<Parts> m_parts;
    std::unique_ptr<RelayedDialogs> m_dialogs;
    bool m_running = false; // run is under way (its waits run queued calls)
    bool m_stopped = false; // the running job was stopped
    bool m_stalled = false; // the running pass was stopped for making no progress
    bool m_engineDone = false;
    bool m_shutdownAfterRun = false;
    int m_shownPosition = -1; // the last copy position passed on, on the progress scale
};

} // namespace kdo

Q_DECLARE_METATYPE(kdo::SlotJob)
Q_DECLARE_METATYPE(kdo::JobOutcome)
Q_DECLARE_METATYPE(kdo::JobRoad)
