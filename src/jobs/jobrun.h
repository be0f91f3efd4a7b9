#pragma once

#include "jobs/plannedjob.h"

#include <QStringList>

namespace kdo {

class DVideoEdit;
class FormatSetup;
class IniFile;
class IVideoFile;

// The engine parts one job runs on: one set per thread that converts, all owned by that thread.
struct JobParts {
    DVideoEdit& engine;
    IVideoFile& reader;
    IVideoFile& writer;
    FormatSetup& setup; // configures the engine or the writer for the chosen format
    const IniFile& ini;
    const QStringList& wmaFormats; // the entries [WMA] Format numbers
    JobLog log;
};

// How an engine pass ended. Every wait lasts until the engine has ended its pass, so whatever it
// wrote is complete (or removed) when the wait returns.
enum class EngineWait {
    Completed, // the engine reported the job's end
    Stopped,   // a stop ended the pass early; the engine finished a valid, shorter file, or none
    Stalled,   // the engine made no progress and was stopped; its file is not wanted
};

// Which part of a job a file-server copy is.
enum class CopyPass { Whole, Second };

// What the scheduler of a job does while `runJob` runs it: it shows the job, waits for the engine
// and decides when a stop ends the job. Every member runs on the thread of the run.
class JobEvents {
public:
    virtual ~JobEvents() = default;
    // The job is set up and about to start its first pass.
    virtual void jobStarting(const PlannedJob& planned) = 0;
    // The file server could not read the source; the first of two passes is about to start.
    virtual void firstPassStarting() = 0;
    // The engine was handed a pass (`started` false: it refused it). Waits for its end when it
    // started, a stop or a stall making the engine end it early, and says how it ended; the answer
    // for a refused pass is not looked at.
    virtual EngineWait engineStarted(bool started) = 0;
    // The first of two passes ended, whichever way.
    virtual void firstPassEnded() = 0;
    // Before each round of a file-server copy; false ends the copy (a stop).
    virtual bool beforeRound() = 0;
    // The reader of a copy stands at `position` of its span's `lastFrame`.
    virtual void copyMoved(CopyPass pass, int position, int lastFrame) = 0;
    // Whether a stop has ended the batch.
    virtual bool stopped() const = 0;
};

// Runs one planned job on `parts`: sets up the format, checks the WMA profile, starts the engine or
// copies through the file server with the two-pass fallback, and says how the job ended, with its
// failure kind and the engine's text. It returns only after the engine has ended. A job is made
// only when its file is under its final name; a file a stop kept is read back for its length. A
// stalled engine job's partial output is removed; the temporary AVI is removed whichever way the
// job ended. A stop before the job started its engine or copy starts nothing. Writes the plan and
// the outcome with its time to `parts.log`. Thread of `parts`.
JobOutcome runJob(const PlannedJob& planned, const JobParts& parts, JobEvents& events);

} // namespace kdo
