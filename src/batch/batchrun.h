#pragma once

#include "batch/batchintake.h"
#include "batch/batchjob.h"
#include "batch/batchoptions.h"

#include <QString>

#include <vector>

namespace kdo {

class ActivityLog;
class BatchReport;
class DVideoEdit;
class StopSignals;

// Converts `sources` into `folder` as the command line asks, options.jobs at once at most, and
// returns when every job has ended or a stop signal has stopped them; `prober` measures the
// outputs. Main thread.
void runBatch(const BatchOptions& options, const BatchSettings& settings, const QString& folder,
              const std::vector<BatchSource>& sources, DVideoEdit& prober, StopSignals& stopSignals,
              BatchReport& report, ActivityLog& log);

// The command's exit status once the batch has been summarized: 128 plus the stop signal's number,
// 1 when a record reached no place, else the jobs' status. Main thread.
int batchExitStatus(const StopSignals& stopSignals, const BatchReport& report);

} // namespace kdo
