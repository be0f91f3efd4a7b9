#pragma once

#include "engine/engineerror.h"
#include "jobs/enginejobstart.h"
#include "jobs/fileservertranscode.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace kdo {

// Which way a job goes: through the video engine, or by copying frames and audio through the file
// server (MPEG-1, MPEG-2, RealMedia), with two passes through a temporary AVI when the server
// cannot read the source.
enum class JobRoad { Engine, FileServer };

// What the planning step reads: one source with its marks, the chosen output format and folder.
struct JobInput {
    QString source;
    QString caption; // the output's base name
    SpanMarks marks; // seconds; an unset mark is the source's own start or end
    int format = -1; // the output format index; -1 when none is selected
    QString outputFolder;
    QString temporaryAvi; // where a first pass of two writes
    QString output;       // a name the scheduler reserved beforehand; empty: the first free name
};

// One planned job, plain data: everything `runJob` needs besides the engine parts.
struct PlannedJob {
    QString source;
    JobRoad road = JobRoad::Engine;
    int format = -1;                         // the format chosen; the file-server road writes MPEG or RealMedia
    QString output;                          // empty when no free name is left
    SpanMarks marks;                         // the file-server road's span
    EngineJob engine;                        // the engine's span and output (the first pass writes temporaryAvi)
    QString temporaryAvi;                    // file-server road only
    FailureKind problem = FailureKind::None; // why the job cannot start; None when it can
};

// How a job ended. A job that made its file has the kind None, and its file is under its final
// name; a stopped job that made a valid, shorter file has it too, with `stopped` set (its row reads
// "Stopped", not "Finish"). A stop before any file was made has the kind Stopped.
struct JobOutcome {
    FailureKind kind = FailureKind::None;
    QString technical; // the engine's or the file server's text, for the log and the tool tip
    bool stopped = false;
    double seconds = 0;    // a stopped job's kept file: its length as read back from it
    QString note = {};     // a made file: what the output left out of the source or replaced, in words
    QStringList kept = {}; // a made file: the kinds of stream copied as they were ("video", "audio")
    bool made() const { return kind == FailureKind::None; }
    bool keptShorter() const { return made() && stopped; }
};

class ActivityLog;

// Where the runner writes its lines (plan, outcome, timing), and under whose job names the threads
// of a job log while it runs; null writes nothing. Any thread.
using JobLog = ActivityLog*;

} // namespace kdo
