#pragma once

#include "engine/engineerror.h"
#include "core/jobstatus.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace kdo {

// One job of the job list, the model its row shows: the trim span and the probed duration in whole
// seconds, the same to the millisecond, the source file, the status, and how its last conversion
// ended. A mark the user never set stands for the source's real start or end, which whole seconds
// cannot express. The millisecond fields are the exact marks (a frame's time); the whole seconds
// are those cut down, kept for the job-list files of earlier versions. trimmarks.h reads and
// writes the two together.
struct Timerec {
    int beginTime = 0;
    int endTime = 0;
    int duration = 0;
    QString sourcePath;
    bool beginSet = false;
    bool endSet = false;
    // Why the job's last conversion failed, in the engine's words; empty while it has not failed.
    QString failureReason;
    JobStatus status = JobStatus::Ready;
    FailureKind failureKind = FailureKind::None; // None while it has not failed
    QString outputPath;                          // the file its last conversion made; empty when none
    qint64 beginMs = 0;
    qint64 endMs = 0;
    qint64 durationMs = 0;
};

// The most rows the job list takes.
inline constexpr int kJobRowLimit = 500;

// The job records, element i belonging to row i of the job list; one more than the row limit, the
// last never used. Records of removed or cleared rows stay until a new row overwrites them.
using JobTable = std::array<Timerec, kJobRowLimit + 1>;

} // namespace kdo
