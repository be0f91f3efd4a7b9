/*
 * Decides which inputs the batch converts and prepares the place it writes them. takeSources walks
 * the expanded list: it refuses folders and files that cannot be opened before it asks the prober
 * for a duration. takeBatchSources wraps it with a stop check that processes events, and reports
 * each refusal and each unprobed file. batchSettings reads the settings file once into a copy kept
 * in memory, then lays the command line's format, size and keep choice over it. batchOutputFolder
 * and prepareOutputFolder resolve and test the output folder; when that test fails,
 * reportUnwritableFolder fails every file without probing it.
 */
#include "batch/batchintake.h"

#include "batch/batchreport.h"
#include "batch/stopsignals.h"
#include "core/intakerules.h"
#include "engine/videoedit.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "settings/encodingchoice.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kdo {

namespace {

// Why this user cannot open the file, in words; empty when it can. Opened without waiting, so a
// named pipe is left to the probe's own refusal.
QString openProblem(const QString& path)
{
    // O_NONBLOCK keeps the open from waiting on a FIFO that has no writer. O_NOCTTY keeps a
    // terminal device from becoming the controlling terminal.
    const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        ::close(fd);
        return {};
    }
    // A missing file, or a path through something that is not a folder, gets its own plain
    // wording. Any other errno is named by the system's text, and the caller marks either case for
    // retry.
    if (errno == ENOENT || errno == ENOTDIR)
        return QStringLiteral("The file does not exist.");
    return QStringLiteral("The file cannot be read: %1.").arg(systemErrorText(errno));
}

// A folder that gave no files: it cannot be read here, or it holds no media one level deep.
IntakeRefusal folderRefusal(const QString& folder)
{
    int error = 0;
    // Only the error is used, not the names. A read error makes the refusal retryable, while a
    // folder without media is refused for good.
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
    // A duration below kShortestAccepted is refused with a text built from the duration and the
    // prober's last error. That refusal is built from two fields only, so its retry stays false.
    const double seconds = prober.GetFileDuration(path);
    // A NaN fails this test too.
    if (seconds >= kShortestAccepted)
        intake.accepted.push_back({path, seconds});
    else
        intake.refused.push_back({path, shortSourceReason(seconds, prober.lastProbeError())});
}

// The settings as a copy in memory: the file is read once and never written.
IniFile readSettings(const QString& path, BatchReport& report)
{
    IniFile ini(path);
    if (ini.unreadable())
        report.warning(QStringLiteral("the settings file %1 cannot be read; the default settings are used").arg(path));
    // Kept in memory from here on, so later writeSetting calls, such as the --keep choice, never
    // reach the file.
    ini.keepCopyInMemory();
    return ini;
}

BatchJobOutcome stoppedOutcome()
{
    BatchJobOutcome outcome;
    outcome.status = BatchJobOutcome::Status::Stopped;
    return outcome;
}

// Every input fails, unprobed, when the output folder cannot be written.
BatchJobOutcome unwritableOutcome(const QString& folder, const QString& problem)
{
    BatchJobOutcome outcome;
    outcome.kind = FailureKind::OutputNotWritable;
    outcome.reason = QStringLiteral("The output folder %1 cannot be written: %2.")
                         .arg(QDir::toNativeSeparators(displayFileName(folder)), problem);
    return outcome;
}

} // namespace

BatchIntake takeSources(const QStringList& files, DVideoEdit& prober, const std::function<bool()>& stopRequested)
{
    BatchIntake intake;
    for (qsizetype i = 0; i < files.size(); ++i) {
        // The check comes before each probe, so a stop leaves file i and every file after it in
        // notProbed, and none of them is refused.
        if (stopRequested && stopRequested()) {
            intake.notProbed = files.mid(i);
            break;
        }
        takeSource(files[i], prober, intake);
    }
    return intake;
}

BatchSettings batchSettings(const BatchOptions& options, const QString& path, BatchReport& report)
{
    BatchSettings settings;
    // Looked at before the read: a missing file means the first start's automatic compressor
    // choice applies in the workers.
    settings.firstStart = !QFileInfo::exists(path);
    settings.ini = readSettings(path, report);
    const int storedFormat = readSetting(settings.ini, key::VideoOutFormat);
    // A stored format number that outputFormatInfo does not know falls back to FormatAvi. A format
    // given on the command line wins over both.
    settings.format = options.format.value_or(outputFormatInfo(storedFormat) ? storedFormat : FormatAvi);
    settings.size = options.size;
    // A --size that does not apply is only warned about. The size choice is still copied into the
    // settings below.
    if (options.size != BatchOptions::Size::Stored && !takesFrameSize(settings.format))
        report.warning(QStringLiteral("--size does not apply to the format %1: its frame size comes from its profile, "
                                      "or it has no picture")
                           .arg(QString::fromLatin1(outputFormatInfo(settings.format)->name)));
    settings.width = options.width;
    settings.height = options.height;
    // Only an explicit --keep or --no-keep writes the format's keep key; with neither, the stored
    // choice stays.
    if (options.keep) {
        // The settings are a copy in memory: the choice stays with this run.
        if (const BoolKey* keep = keepKey(settings.format))
            writeSetting(settings.ini, *keep, *options.keep);
        else
            report.warning(QStringLiteral("--keep and --no-keep do not apply to the format %1: it encodes every stream")
                               .arg(QString::fromLatin1(outputFormatInfo(settings.format)->name)));
    }
    return settings;
}

QString batchOutputFolder(const BatchOptions& options, const IniFile& settings)
{
    const QString folder = options.outputFolder.isEmpty() ? readSetting(settings, key::VideoOutput)
                                                          : options.outputFolder;
    // Resolved against the process's current folder. The trailing slash lets callers append a file
    // name directly, as prepareOutputFolder does for its check file.
    return QDir::cleanPath(QDir::current().absoluteFilePath(folder)) + QLatin1Char('/');
}

QString prepareOutputFolder(const QString& folder)
{
    const FileStatus status = fileStatus(folder);
    if (status.exists && !status.isFolder)
        return QStringLiteral("it is not a folder");
    if (const int error = makeFolderPath(folder); error != 0)
        return QStringLiteral("it cannot be made: %1").arg(systemErrorText(error));
    const QString probe = folder + partialFileName(QStringLiteral("check"));
    // Writability is tested by creating a file there. O_EXCL makes the open fail rather than reuse
    // a file that already has that name.
    const int fd = ::open(fileNameBytes(probe).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return systemErrorText(errno);
    ::close(fd);
    removeFile(probe);
    return {};
}

void reportUnwritableFolder(const QString& folder, const QString& problem, const QStringList& files,
                            BatchReport& report)
{
    report.warning(QStringLiteral("the output folder %1 cannot be written: %2; no file was converted")
                       .arg(QDir::toNativeSeparators(displayFileName(folder)), problem));
    // Each file gets kind OutputNotWritable under the default status of BatchJobOutcome, which is
    // Failed.
    for (const QString& file : files)
        report.jobEnded(file, QString(), unwritableOutcome(folder, problem));
}

BatchIntake takeBatchSources(const QStringList& files, DVideoEdit& prober, const StopSignals& stopSignals,
                             BatchReport& report)
{
    // The probes of a long list take a while: a stop meanwhile ends the intake at once.
    const BatchIntake intake = takeSources(files, prober, [&stopSignals] {
        // Events are processed before each look at received(), since a run of probes otherwise
        // keeps the event loop from running between files.
        QCoreApplication::processEvents();
        return stopSignals.received() != 0;
    });
    for (const IntakeRefusal& refusal : intake.refused)
        report.refused(refusal.path, refusal.reason, refusal.retry);
    for (const QString& path : intake.notProbed)
        report.jobEnded(path, QString(), stoppedOutcome());
    QCoreApplication::processEvents();
    return intake;
}

} // namespace kdo
