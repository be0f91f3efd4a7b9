/*
 * Maps a job's outcome and the presence of its output file to the status and failure kind the
 * front ends show.
 */
#include "jobs/jobverdict.h"

#include "platform/filenames.h"

namespace kdo {

JobVerdict judgeOutcome(const JobOutcome& outcome, const QString& output)
{
    // Checked first, so a made but absent file fails even when a stop kept it.
    if (outcome.made() && (output.isEmpty() || !fileExists(output)))
        return {JobStatus::Failed, FailureKind::OutputMissing};
    if (outcome.keptShorter())
        return {JobStatus::Stopped, FailureKind::None};
    if (outcome.made())
        return {JobStatus::Finish, FailureKind::None};
    // A stop without a file is Interrupted.
    if (outcome.kind == FailureKind::Stopped)
        return {JobStatus::Interrupted, FailureKind::Stopped};
    return {JobStatus::Failed, outcome.kind};
}

} // namespace kdo
