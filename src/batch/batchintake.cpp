#include "batch/batchintake.h"

#include "engine/videoedit.h"
#include "main/intakerules.h"

namespace kdo {

namespace {

void takeSource(const QString& path, DVideoEdit& prober, BatchIntake& intake)
{
    const double seconds = prober.GetFileDuration(path);
    // A NaN fails this test too.
    if (seconds >= kShortestAccepted)
        intake.accepted.push_back({path, seconds});
    else
        intake.refused.push_back({path, shortSourceReason(seconds, prober.lastProbeError())});
}

} // namespace

BatchIntake takeSources(const QStringList& files, DVideoEdit& prober)
{
    BatchIntake intake;
    for (const QString& file : files)
        takeSource(file, prober, intake);
    return intake;
}

} // namespace kdo
