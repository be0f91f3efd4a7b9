#include "batch/batchrun.h"

#include "batch/batchreport.h"
#include "batch/batchrunner.h"
#include "batch/stopsignals.h"
#include "engine/av/avtailcheck.h"
#include "engine/videoedit.h"

#include <algorithm>
#include <chrono>

namespace kdo {

namespace {

// Whether a file the batch made lasts to the end its header states, decoding only its end.
bool decodesWhole(const QString& path)
{
    return av::decodesToStatedEnd(path, {qint64(1) << 30, std::chrono::seconds(20)});
}

} // namespace

void runBatch(const BatchOptions& options, const BatchSettings& settings, const QString& folder,
              const std::vector<BatchSource>& sources, DVideoEdit& prober, StopSignals& stopSignals,
              BatchReport& report, ActivityLog& log)
{
    const int workers = std::min(options.jobs, int(sources.size()));
    BatchRunner runner(settings, workers, report, &log);
    QObject::connect(&stopSignals, &StopSignals::stopRequested, &runner, &BatchRunner::stop);
    if (stopSignals.received() != 0)
        runner.stop();
    BatchRunner::Plan plan;
    plan.outputFolder = folder;
    plan.begin = options.begin;
    plan.end = options.end;
    plan.skipExisting = options.skipExisting;
    plan.keepStopped = options.keepStopped;
    plan.mirrorRoot = options.mirrorRoot;
    plan.outputSeconds = [&prober](const QString& path) { return prober.GetFileDuration(path); };
    plan.outputWhole = decodesWhole;
    runner.run(plan, sources);
}

int batchExitStatus(const StopSignals& stopSignals, const BatchReport& report)
{
    if (stopSignals.received() != 0)
        return 128 + stopSignals.received();
    // A record that reached no place is a batch whose account cannot be settled.
    return report.recordsLost() ? 1 : report.counts().exitStatus();
}

} // namespace kdo
