#pragma once

#include <QString>

#include <array>

namespace kdo {

// One job: the trim span and the probed duration in whole seconds, and the source file.
struct Timerec {
    int beginTime = 0;
    int endTime = 0;
    int duration = 0;
    QString sourcePath;
};

// The most rows the job list takes.
inline constexpr int kJobRowLimit = 500;

// The job records, element i belonging to row i of the job list; one more than the row limit, the
// last never used. Records of removed or cleared rows stay until a new row overwrites them.
using JobTable = std::array<Timerec, kJobRowLimit + 1>;

} // namespace kdo
