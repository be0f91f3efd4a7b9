// The batch command: converts files and folders without a window, several at once, through the
// same engine, intake rules, output names and settings as the window (the settings only read).

#include "batch/batchinputs.h"
#include "batch/batchintake.h"
#include "batch/batchoptions.h"
#include "batch/batchreport.h"
#include "batch/batchrunner.h"
#include "batch/batchsummary.h"
#include "batch/recordsfile.h"
#include "batch/standardstreams.h"
#include "batch/stopsignals.h"
#include "engine/av/avlogroute.h"
#include "engine/av/avtailcheck.h"
#include "engine/convert/ffmpegconverter.h"
#include "core/intakerules.h"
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
#include <QScopeGuard>
#include <QThread>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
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

// Makes the folder when it is missing; the problem in words when it cannot be written. By its
// bytes, so a name that is not UTF-8 is the very folder the outputs go to.
QString prepareOutputFolder(const QString& folder)
{
    const kdo::FileStatus status = kdo::fileStatus(folder);
    if (status.exists && !status.isFolder)
        return QStringLiteral("it is not a folder");
    if (const int error = kdo::makeFolderPath(folder); error != 0)
        return QStringLiteral("it cannot be made: %1").arg(kdo::systemErrorText(error));
    const QString probe = folder + kdo::partialFileName(QStringLiteral("check"));
    const int fd = ::open(kdo::fileNameBytes(probe).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return kdo::systemErrorText(errno);
    ::close(fd);
    kdo::removeFile(probe);
    return {};
}

// Whether a file the batch made lasts to the end its header states, decoding only its end.
bool decodesWhole(const QString& path)
{
    return kdo::av::decodesToStatedEnd(path, {qint64(1) << 30, std::chrono::seconds(20)});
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

// The whole file, opened by its bytes ("-": standard input); nullopt with the reason in
// `problem` when it cannot be read.
std::optional<QByteArray> readWholeFile(const QString& path, QString& problem)
{
    QFile file;
    bool opened = false;
    if (path == QLatin1String("-")) {
        opened = file.open(stdin, QIODevice::ReadOnly);
    } else {
        const int fd = ::open(kdo::fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
        problem = fd < 0 ? kdo::systemErrorText(errno) : QString();
        opened = fd >= 0 && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
    }
    if (!opened) {
        if (problem.isEmpty())
            problem = file.errorString();
        return std::nullopt;
    }
    return file.readAll();
}

// The --files-from list as it is written; nullopt, said on standard error, when it cannot be read.
std::optional<QByteArray> readList(const kdo::BatchOptions& options, std::FILE* errors)
{
    QString problem;
    std::optional<QByteArray> list = readWholeFile(options.filesFrom, problem);
    if (!list)
        printTo(errors, QStringLiteral("kivdezud-batch: the list %1 cannot be read: %2\n")
                            .arg(kdo::displayFileName(options.filesFrom), problem));
    return list;
}

// What --pending prints: the sources still to convert, one a line or NUL-separated; a name that
// holds a line break cannot be printed one a line, is named on standard error and exits 1.
int printPending(const kdo::BatchSummary& summary, const kdo::BatchOptions& options, std::FILE* errors)
{
    std::optional<QByteArrayList> listed;
    if (!options.filesFrom.isEmpty()) {
        const std::optional<QByteArray> list = readList(options, errors);
        if (!list)
            return kUsageError;
        listed = kdo::listEntries(*list, options.nulSeparated);
    }
    QByteArrayList unwritable;
    const QByteArray text = kdo::pendingList(summary, listed, options.nulSeparated ? '\0' : '\n', QDir::currentPath(),
                                             unwritable);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
    for (const QByteArray& name : std::as_const(unwritable))
        printTo(errors,
                QStringLiteral("kivdezud-batch: %1 holds a line break and cannot be listed one a line; use -0\n")
                    .arg(kdo::displayFileName(kdo::fileNameFromBytes(name))));
    return unwritable.isEmpty() ? 0 : 1;
}

// The last record of each source in the result files, in the order given, or under --pending the
// sources still to convert; a file that cannot be read is bad usage.
int summarize(const kdo::BatchOptions& options, std::FILE* errors)
{
    kdo::BatchSummary summary;
    for (const QString& path : options.paths) {
        QString problem;
        const std::optional<QByteArray> results = readWholeFile(path, problem);
        if (!results) {
            printTo(errors, QStringLiteral("kivdezud-batch: the result file %1 cannot be read: %2\n")
                                .arg(kdo::displayFileName(path), problem));
            return kUsageError;
        }
        summary.addResults(*results);
    }
    if (summary.strayLines() > 0)
        printTo(errors, QStringLiteral("kivdezud-batch: %1 lines that are not results were passed over\n")
                            .arg(summary.strayLines()));
    if (options.pending)
        return printPending(summary, options, errors);
    const QByteArray text = summary.text();
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
    return summary.exitStatus();
}

// The paths of the --files-from list; nullopt, said on standard error, when it cannot be read.
std::optional<QStringList> listedPaths(const kdo::BatchOptions& options, std::FILE* errors)
{
    if (options.filesFrom.isEmpty())
        return QStringList{};
    const std::optional<QByteArray> list = readList(options, errors);
    if (!list)
        return std::nullopt;
    return kdo::parsePathList(*list, options.nulSeparated, QDir::current());
}

// Where the records go besides standard output, and whether they can reach some place at all:
// a --json-file that cannot be opened, or --json with standard output closed and no file, would
// lose every record, so the batch does not start. Says why on `errors`; false then.
bool openRecords(const kdo::BatchOptions& options, bool outputClosed, std::unique_ptr<kdo::RecordsFile>& records,
                 std::FILE* errors)
{
    if (!options.jsonFile.isEmpty()) {
        records = std::make_unique<kdo::RecordsFile>(options.jsonFile);
        if (!records->problem().isEmpty()) {
            printTo(errors, QStringLiteral("kivdezud-batch: the --json-file %1 cannot be written: %2; nothing was "
                                           "converted\n")
                                .arg(kdo::displayFileName(options.jsonFile), records->problem()));
            return false;
        }
    }
    if (options.json && outputClosed && !records) {
        printTo(errors, QStringLiteral("kivdezud-batch: standard output is closed, so the --json records would be "
                                       "lost; give --json-file FILE; nothing was converted\n"));
        return false;
    }
    return true;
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
    const kdo::BatchOptions options = kdo::parseBatchOptions(argumentList(argc, argv), QDir::currentPath(),
                                                             QThread::idealThreadCount());
    if (options.verbose)
        capture.release();
    if (options.outcome != kdo::CommandStart::Outcome::Go) {
        printTo(options.outcome == kdo::CommandStart::Outcome::Refused ? errors : stdout, options.text);
        return options.exitCode();
    }
    if (options.mode == kdo::BatchOptions::Mode::ListExtensions)
        return listExtensions();
    if (options.mode == kdo::BatchOptions::Mode::Summarize)
        return summarize(options, errors);
    const std::optional<QStringList> listed = listedPaths(options, errors);
    if (!listed)
        return kUsageError;
    QElapsedTimer batchClock;
    batchClock.start();
    kdo::ActivityLog log(options.logPath);
    const auto endCapture = qScopeGuard([&capture] { capture.end(); });
    capture.sendTo(log);
    if (const QString problem = options.logPath.isEmpty() ? QString() : log.writeProblem(); !problem.isEmpty()) {
        printTo(errors, QStringLiteral("kivdezud-batch: the log file %1 cannot be written: %2; nothing was converted\n")
                            .arg(kdo::displayFileName(options.logPath), problem));
        return 1;
    }
    std::unique_ptr<kdo::RecordsFile> records;
    if (!openRecords(options, closed.output, records, errors))
        return 1;
    const kdo::av::LogRoute libavRoute(g_libavLines, forwardLibavMessage, libavLines(log, options.verbose));
    log.write(QStringLiteral("kivdezud-batch started: ")
              + kdo::displayFileName(argumentList(argc, argv).mid(1).join(QLatin1Char(' '))));
    kdo::BatchReport report({stdout, errors, ::isatty(::fileno(errors)) == 1, records.get()}, options.quiet,
                            options.json, log);
    if (!options.settingsPath.isEmpty() && !QFileInfo(options.settingsPath).isFile()) {
        printTo(errors,
                QStringLiteral("kivdezud-batch: the settings file %1 does not exist\n").arg(options.settingsPath));
        return kUsageError;
    }
    if (listed->isEmpty() && !options.filesFrom.isEmpty())
        report.warning(
            QStringLiteral("the list %1 names no file or folder").arg(kdo::displayFileName(options.filesFrom)));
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
                           .arg(QDir::toNativeSeparators(kdo::displayFileName(folder)), problem));
        for (const QString& file : files)
            report.jobEnded(file, QString(), unwritableOutcome(folder, problem));
        report.summary(double(batchClock.elapsed()) / 1000);
        return 1;
    }
    kdo::removeStalePartials(folder);

    kdo::FfmpegConverter prober;
    // The probes of a long list take a while: a stop meanwhile ends the intake at once.
    const kdo::BatchIntake intake = kdo::takeSources(files, prober, [&stopSignals] {
        QCoreApplication::processEvents();
        return stopSignals.received() != 0;
    });
    for (const kdo::IntakeRefusal& refusal : intake.refused)
        report.refused(refusal.path, refusal.reason, refusal.retry);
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
        plan.outputWhole = decodesWhole;
        runner.run(plan, intake.accepted);
    }
    report.summary(double(batchClock.elapsed()) / 1000);
    if (stopSignals.received() != 0)
        return 128 + stopSignals.received();
    // A record that reached no place is a batch whose account cannot be settled.
    return report.recordsLost() ? 1 : report.counts().exitStatus();
}
