// The batch command: converts files and folders without a window, several at once, through the
// same engine, intake rules, output names and settings as the window (the settings only read).
// Reads the command line, takes the sources in, runs the batch and says how it ended.

#include "batch/batchcommandline.h"
#include "batch/batchinputs.h"
#include "batch/batchintake.h"
#include "batch/batchoptions.h"
#include "batch/batchreport.h"
#include "batch/batchrun.h"
#include "batch/recordsfile.h"
#include "batch/standardstreams.h"
#include "batch/stopsignals.h"
#include "engine/av/avlogroute.h"
#include "engine/convert/ffmpegconverter.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

// libav's log callback carries no context: it reaches the command's log lines through this, set
// while the command runs.
std::atomic<const kdo::av::LogLines*> g_libavLines{nullptr};

void forwardLibavMessage(void* context, int level, const char* format, va_list args)
{
    if (const kdo::av::LogLines* lines = g_libavLines.load())
        lines->receive(context, level, format, args);
}

// libav's messages go to the log from warnings up, and to standard error only under --verbose.
kdo::av::LogLines libavLines(kdo::ActivityLog& log, bool verbose)
{
    return kdo::av::LogLines(verbose ? kdo::av::kLogLevelInfo : kdo::av::kLogLevelWarning,
                             [&log, verbose](int level, const QString& line, Qt::HANDLE thread) {
        if (level <= kdo::av::kLogLevelWarning)
            log.writeFor(thread, QStringLiteral("libav: ") + line);
        if (verbose)
            kdo::printTo(stderr, line + QLatin1Char('\n'));
    });
}

// Whether the --log file can be written; says why not on `errors`.
bool logWritable(const kdo::BatchOptions& options, const kdo::ActivityLog& log, std::FILE* errors)
{
    const QString problem = options.logPath.isEmpty() ? QString() : log.writeProblem();
    if (!problem.isEmpty())
        kdo::printTo(errors,
                     QStringLiteral("kivdezud-batch: the log file %1 cannot be written: %2; nothing was converted\n")
                         .arg(kdo::displayFileName(options.logPath), problem));
    return problem.isEmpty();
}

} // namespace

int main(int argc, char* argv[])
{
    // Before anything else: a stop in the first moments is kept for the records, no file takes
    // the number of a closed standard stream, and what libraries write to standard error
    // themselves (Qt while it starts, an encoder library) is kept off it.
    const kdo::ClosedStreams closed = kdo::openClosedStandardStreams();
    kdo::StopSignals::catchEarly();
    kdo::ErrorCapture capture;
    std::FILE* const errors = capture.errors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kivdezud"));
    // At once: a stop that comes while the sources are read is answered with their records too.
    kdo::StopSignals stopSignals;
    const QStringList arguments = kdo::argumentList(argc, argv);
    const kdo::BatchOptions options = kdo::parseBatchOptions(arguments, QDir::currentPath(),
                                                             QThread::idealThreadCount());
    if (options.verbose)
        capture.release();
    if (const std::optional<int> status = kdo::runWithoutBatch(options, errors))
        return *status;
    const std::optional<QStringList> listed = kdo::listedPaths(options, errors);
    if (!listed)
        return kdo::kUsageError;

    QElapsedTimer batchClock;
    batchClock.start();
    kdo::ActivityLog log(options.logPath);
    const auto endCapture = qScopeGuard([&capture] { capture.end(); });
    capture.sendTo(log);
    std::unique_ptr<kdo::RecordsFile> records;
    if (!logWritable(options, log, errors) || !kdo::openRecords(options, closed.output, records, errors))
        return 1;
    const kdo::av::LogRoute libavRoute(g_libavLines, forwardLibavMessage, libavLines(log, options.verbose));
    log.write(QStringLiteral("kivdezud-batch started: ")
              + kdo::displayFileName(arguments.mid(1).join(QLatin1Char(' '))));
    kdo::BatchReport report({stdout, errors, ::isatty(::fileno(errors)) == 1, records.get()}, options.quiet,
                            options.json, log);
    if (!options.settingsPath.isEmpty() && !QFileInfo(options.settingsPath).isFile()) {
        kdo::printTo(errors,
                     QStringLiteral("kivdezud-batch: the settings file %1 does not exist\n").arg(options.settingsPath));
        return kdo::kUsageError;
    }
    if (listed->isEmpty() && !options.filesFrom.isEmpty())
        report.warning(
            QStringLiteral("the list %1 names no file or folder").arg(kdo::displayFileName(options.filesFrom)));

    const kdo::BatchSettings settings = kdo::batchSettings(options,
                                                           options.settingsPath.isEmpty() ? kdo::settingsFilePath()
                                                                                          : options.settingsPath,
                                                           report);
    const QString folder = kdo::batchOutputFolder(options, settings.ini);
    QStringList files = kdo::expandInputs(options.paths + *listed);
    if (options.shard)
        files = kdo::shareOf(files, *options.shard);
    if (const QString problem = kdo::prepareOutputFolder(folder); !problem.isEmpty()) {
        kdo::reportUnwritableFolder(folder, problem, files, report);
        report.summary(double(batchClock.elapsed()) / 1000);
        return 1;
    }
    kdo::removeStalePartials(folder);
    kdo::FfmpegConverter prober;
    const kdo::BatchIntake intake = kdo::takeBatchSources(files, prober, stopSignals, report);
    if (!intake.accepted.empty())
        kdo::runBatch(options, settings, folder, intake.accepted, prober, stopSignals, report, log);
    report.summary(double(batchClock.elapsed()) / 1000);
    return kdo::batchExitStatus(stopSignals, report);
}
