#include "batch/batchintake.h"

#include "engine/videoedit.h"
#include "core/intakerules.h"
#include "platform/filenames.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kdo {

namespace {

// Why this user cannot open the file, in words; empty when it can. Opened without waiting, so a
// named pipe is left to the probe's own refusal.
QString openProblem(const QString& path)
{
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    if (errno == ENOENT || errno == ENOTDIR)
        return QStringLiteral("The file does not exist.");
    return QStringLiteral("The file cannot be read: %1.").arg(systemErrorText(errno));
}

// A folder that gave no files: it cannot be read here, or it holds no media one level deep.
IntakeRefusal folderRefusal(const QString& folder)
{
    int error = 0;
    folderEntryNames(folder, &error);
    if (error != 0)
        return {folder, QStringLiteral("The folder cannot be read: %1.").arg(systemErrorText(error)), true};
    return {folder, QStringLiteral("No media files in this folder (a folder is taken one level deep)."), false};
}

void takeSource(const QString& path, DVideoEdit& prober, BatchIntake& intake)
{
    if (isFolder(path)) {
        intake.refused.push_back(folderRefusal(path));
        return;
    }
    if (const QString problem = openProblem(path); !problem.isEmpty()) {
        intake.refused.push_back({path, problem, true});
        return;
    }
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
