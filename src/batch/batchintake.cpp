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

BatchIntake takeSources(const QStringList& files, DVideoEdit& prober, const std::function<bool()>& stopRequested)
{
    BatchIntake intake;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (stopRequested && stopRequested()) {
            intake.notProbed = files.mid(i);
            break;
        }
        takeSource(files[i], prober, intake);
    }
    return intake;
}

} // namespace kdo
