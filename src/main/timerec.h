#pragma once

#include <QString>

#include <array>

namespace kdo {

// One job: the trim span and the probed duration in whole seconds, and the source file. A mark the
// user never set stands for the source's real start or end, which whole seconds cannot express.
struct Timerec {
    int beginTime = 0;
    int endTime = 0;
    int duration = 0;
    QString sourcePath;
    bool beginSet = false;
    bool endSet = false;
    // Why the job's last conversion failed, in words; empty while it has not failed.
    QString failureReason;
};

// The most rows the job list takes.
inline constexpr int kJobRowLimit = 500;

// The job records, element i belonging to row i of the job list; one more than the row limit, the
// last never used. Records of removed or cleared rows stay until a new row overwrites them.
using JobTable = std::array<Timerec, kJobRowLimit + 1>;

} // namespace kdo
