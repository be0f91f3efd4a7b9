#pragma once

#include "batch/batchjob.h"
#include "jobs/jobworker.h"

#include <functional>
#include <memory>

namespace kdo {

class IVideoFile;

// Makes the file server's reader on a worker's thread; tests give one of their own.
using ReaderFactory = std::function<std::unique_ptr<IVideoFile>()>;

// The real engines of one batch worker: the converter, the file server's reader (from
// `makeReader`, empty for the real one) and writer. Any thread.
JobEnginesFactory batchEngines(ReaderFactory makeReader = {});

// What the batch command's workers do their own way: `makeEngines` (empty: batchEngines()), the
// format setup's messages passed on as warnings and answered at once, and the engine lists read
// from the worker's engines, with the first start's compressor choice. Any thread.
WorkerPolicy batchWorkerPolicy(const BatchSettings& settings, JobEnginesFactory makeEngines = {});

// The settings every job of the batch reads: the frame size the options chose, the source's own,
// or the one the window would show for the format. Any thread.
std::shared_ptr<const JobSettings> batchJobSettings(const BatchSettings& settings);

// The batch command's outcome of job `id`, which writes `output`, as its worker ended it
// (`stopped`: a stop reached the job, whatever it made). Any thread (looks at the file system).
BatchJobOutcome batchOutcome(int id, const JobOutcome& outcome, const QString& output, bool stopped);

} // namespace kdo
