#pragma once

#include "core/jobstatus.h"
#include "engine/engineerror.h"
#include "jobs/plannedjob.h"

#include <QString>

namespace kdo {

// How a job ended, as both front ends tell it.
struct JobVerdict {
    // Finish: a whole file; Stopped: a stop cut the file short and it was kept; Interrupted: a
    // stop came before a file was made; Failed: no file.
    JobStatus status = JobStatus::Failed;
    FailureKind kind = FailureKind::None; // Failed: why; Interrupted: Stopped; None otherwise
};

// The verdict on `outcome` of the job that writes `output`. A file the outcome says was made
// counts only when it is there: else the job failed with OutputMissing. Any thread (looks at the
// file system).
JobVerdict judgeOutcome(const JobOutcome& outcome, const QString& output);

} // namespace kdo
