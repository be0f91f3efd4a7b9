// The batch command: converts files and folders without a window, several at once, through the
// same engine, intake rules, output names and settings as the window (the settings only read).

#include "batch/batchinputs.h"
#include "batch/batchintake.h"
#include "batch/batchoptions.h"
#include "batch/batchreport.h"
#include "batch/batchrunner.h"
#include "batch/batchsummary.h"
#include "batch/stopsignals.h"
#include "engine/av/avlogroute.h"
#include "engine/convert/ffmpegconverter.h"
#include "main/intakerules.h"
#include "platform/activitylog.h"
#include "platform/filenames.h"
#include "platform/partialfiles.h"
#include "platform/paths.h"
#include "settings/encodingchoice.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>

#include <atomic>
#include <cstdio>
#include <unistd.h>

namespace {

constexpr int kUsageError = 2;

void printTo(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

// The settings as a copy in memory: the file is read once and never written.
kdo::IniFile readSettings(const QString& path, kdo::BatchReport& report)
{
    kdo::IniFile ini(path);
    if (ini.unreadable())
        report.warning(QStringLiteral("the settings file %1 cannot be read; the default settings are used").arg(path));
    ini.keepCopyInMemory();
    return ini;
}

// Makes the folder when it is missing; the problem in words when it cannot be written.
QString prepareOutputFolder(const QString& folder)
{
    if (!QFileInfo::exists(folder) && !QDir().mkpath(folder))
        return QStringLiteral("it does not exist and cannot be created");
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("it is not a folder");
    QTemporaryFile probe(folder + QStringLiteral(".kdo-write-check-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// Paths as the system gave them: a name that is not valid UTF-8 keeps its bytes.
QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << kdo::fileNameFromBytes(argv[i]);
    return arguments;
}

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
            printTo(stderr, line + QLatin1Char('\n'));
    });
}

kdo::BatchJobOutcome stoppedOutcome()
{
    kdo::BatchJobOutcome outcome;
    outcome.status = kdo::BatchJobOutcome::Status::Stopped;
    return outcome;
}

// Every input fails, unprobed, when the output folder cannot be written.
kdo::BatchJobOutcome unwritableOutcome(const QString& folder, const QString& problem)
{
    kdo::BatchJobOutcome outcome;
    outcome.kind = kdo::FailureKind::OutputNotWritable;
    outcome.reason = QStringLiteral("The output folder %1 cannot be written: %2.")
                         .arg(QDir::toNativeSeparators(kdo::displayFileName(folder)), problem);
    return outcome;
}

// The extensions a folder scan takes, without their dots, for find's -iname.
int listExtensions()
{
    QString text;
    for (const QString& extension : kdo::folderMediaExtensions())
        text += extension.mid(1) + QLatin1Char('\n');
    printTo(stdout, text);
    return 0;
}

// The last record of each source in the result files, in the order given; a file that cannot be
// read is bad usage.
int summarize(const QStringList& files)
{
    kdo::BatchSummary summary;
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            printTo(stderr, QStringLiteral("kivdezud-batch: the result file %1 cannot be read: %2\n")
                                .arg(kdo::displayFileName(path), file.errorString()));
            return kUsageError;
        }
        summary.addResults(file.readAll());
    }
    if (summary.strayLines() > 0)
        printTo(stderr, QStringLiteral("kivdezud-batch: %1 lines that are not results were passed over\n")
                            .arg(summary.strayLines()));
    const QByteArray text = summary.text();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
    return summary.exitStatus();
}

// The paths of the --files-from list; nullopt, said on standard error, when it cannot be read.
std::optional<QStringList> listedPaths(const kdo::BatchOptions& options)
{
    if (options.filesFrom.isEmpty())
        return QStringList{};
    QFile list;
    const bool opened = options.filesFrom == QLatin1String("-")
                          ? list.open(stdin, QIODevice::ReadOnly)
                          : (list.setFileName(options.filesFrom), list.open(QIODevice::ReadOnly));
    if (!opened) {
        printTo(stderr, QStringLiteral("kivdezud-batch: the list %1 cannot be read: %2\n")
                            .arg(kdo::displayFileName(options.filesFrom), list.errorString()));
        return std::nullopt;
    }
    return kdo::parsePathList(list.readAll(), options.nulSeparated, QDir::current());
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kivdezud"));
    // At once: a stop that comes while the sources are read is answered with their records too.
    kdo::StopSignals stopSignals;
    const kdo::BatchOptions options = kdo::parseBatchOptions(argumentList(argc, argv), QDir::currentPath(),
                                                             QThread::idealThreadCount());
    if (options.outcome != kdo::CommandStart::Outcome::Go) {
        printTo(options.outcome == kdo::CommandStart::Outcome::Refused ? stderr : stdout, options.text);
        return options.exitCode();
    }
    if (options.mode == kdo::BatchOptions::Mode::ListExtensions)
        return listExtensions();
    if (options.mode == kdo::BatchOptions::Mode::Summarize)
        return summarize(options.paths);
    const std::optional<QStringList> listed = listedPaths(options);
    if (!listed)
        return kUsageError;
    QElapsedTimer batchClock;
    batchClock.start();
    kdo::ActivityLog log(options.logPath);
    const kdo::av::LogRoute libavRoute(g_libavLines, forwardLibavMessage, libavLines(log, options.verbose));
    log.write(QStringLiteral("kivdezud-batch started: ")
              + kdo::displayFileName(argumentList(argc, argv).mid(1).join(QLatin1Char(' '))));
    kdo::BatchReport report({stdout, stderr, ::isatty(STDERR_FILENO) == 1}, options.quiet, options.json, log);
    if (!options.settingsPath.isEmpty() && !QFileInfo(options.settingsPath).isFile()) {
        printTo(stderr,
                QStringLiteral("kivdezud-batch: the settings file %1 does not exist\n").arg(options.settingsPath));
        return kUsageError;
    }
    kdo::BatchSettings settings;
    const QString settingsPath = options.settingsPath.isEmpty() ? kdo::settingsFilePath() : options.settingsPath;
    settings.firstStart = !QFileInfo::exists(settingsPath);
    settings.ini = readSettings(settingsPath, report);
    const int storedFormat = readSetting(settings.ini, kdo::key::VideoOutFormat);
    settings.format = options.format.value_or(kdo::outputFormatInfo(storedFormat) ? storedFormat : kdo::FormatAvi);
    settings.size = options.size;
    if (options.size != kdo::BatchOptions::Size::Stored && !kdo::takesFrameSize(settings.format))
        report.warning(QStringLiteral("--size does not apply to the format %1: its frame size comes from its profile, "
                                      "or it has no picture")
                           .arg(QString::fromLatin1(kdo::outputFormatInfo(settings.format)->name)));
    settings.width = options.width;
    settings.height = options.height;
    if (options.keep) {
        // The settings are a copy in memory: the choice stays with this run.
        if (const kdo::BoolKey* keep = kdo::keepKey(settings.format))
            writeSetting(settings.ini, *keep, *options.keep);
        else
            report.warning(QStringLiteral("--keep and --no-keep do not apply to the format %1: it encodes every stream")
                               .arg(QString::fromLatin1(kdo::outputFormatInfo(settings.format)->name)));
    }

    QString folder = options.outputFolder.isEmpty() ? readSetting(settings.ini, kdo::key::VideoOutput)
                                                    : options.outputFolder;
    folder = QDir::cleanPath(QDir::current().absoluteFilePath(folder)) + QLatin1Char('/');
    QStringList files = kdo::expandInputs(options.paths + *listed);
    if (options.shard)
        files = kdo::shareOf(files, *options.shard);
    const QString problem = prepareOutputFolder(folder);
    if (!problem.isEmpty()) {
        report.warning(QStringLiteral("the output folder %1 cannot be written: %2; no file was converted")
                           .arg(QDir::toNativeSeparators(folder), problem));
        for (const QString& file : files)
            report.jobEnded(file, QString(), unwritableOutcome(folder, problem));
        report.summary(double(batchClock.elapsed()) / 1000);
        return report.counts().exitStatus();
    }
    kdo::removeStalePartials(folder);

    kdo::FfmpegConverter prober;
    // The probes of a long list take a while: a stop meanwhile ends the intake at once.
    const kdo::BatchIntake intake = kdo::takeSources(files, prober, [&stopSignals] {
        QCoreApplication::processEvents();
        return stopSignals.received() != 0;
    });
    for (const kdo::IntakeRefusal& refusal : intake.refused)
        report.refused(refusal.path, refusal.reason);
    for (const QString& path : intake.notProbed)
        report.jobEnded(path, QString(), stoppedOutcome());
    QCoreApplication::processEvents();

    if (!intake.accepted.empty()) {
        const int workers = std::min(options.jobs, int(intake.accepted.size()));
        kdo::BatchRunner runner(settings, workers, report, &log);
        QObject::connect(&stopSignals, &kdo::StopSignals::stopRequested, &runner, &kdo::BatchRunner::stop);
        if (stopSignals.received() != 0)
            runner.stop();
        kdo::BatchRunner::Plan plan;
        plan.outputFolder = folder;
        plan.begin = options.begin;
        plan.end = options.end;
        plan.skipExisting = options.skipExisting;
        plan.keepStopped = options.keepStopped;
        plan.mirrorRoot = options.mirrorRoot;
        plan.outputSeconds = [&prober](const QString& path) { return prober.GetFileDuration(path); };
        runner.run(plan, intake.accepted);
    }
    report.summary(double(batchClock.elapsed()) / 1000);
    if (stopSignals.received() != 0)
        return 128 + stopSignals.received();
    return report.counts().exitStatus();
}
