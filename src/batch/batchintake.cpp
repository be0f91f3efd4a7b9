#include "batch/batchintake.h"

#include "engine/videoedit.h"
#include "main/intakerules.h"
#include "platform/filenames.h"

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

BatchIntake takeSources(const QStringList& paths, DVideoEdit& prober)
{
    BatchIntake intake;
    for (const QString& path : paths) {
        if (!isFolder(path)) {
            takeSource(path, prober, intake);
            continue;
        }
        for (const QString& file : folderMediaFiles(path))
            takeSource(file, prober, intake);
    }
    return intake;
}

} // namespace kdo
