#include "batch/batchcommandline.h"

#include "batch/batchinputs.h"
#include "batch/batchsummary.h"
#include "batch/standardstreams.h"
#include "core/intakerules.h"
#include "platform/filenames.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace kdo {

namespace {

// The extensions a folder scan takes, without their dots, for find's -iname.
int listExtensions()
{
    QString text;
    for (const QString& extension : folderMediaExtensions())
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
        const int fd = ::open(fileNameBytes(path).constData(), O_RDONLY | O_CLOEXEC);
        problem = fd < 0 ? systemErrorText(errno) : QString();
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
std::optional<QByteArray> readList(const BatchOptions& options, std::FILE* errors)
{
    QString problem;
    std::optional<QByteArray> list = readWholeFile(options.filesFrom, problem);
    if (!list)
        printTo(errors, QStringLiteral("kivdezud-batch: the list %1 cannot be read: %2\n")
                            .arg(displayFileName(options.filesFrom), problem));
    return list;
}

// What --pending prints: the sources still to convert, one a line or NUL-separated; a name that
// holds a line break cannot be printed one a line, is named on standard error and exits 1.
int printPending(const BatchSummary& summary, const BatchOptions& options, std::FILE* errors)
{
    std::optional<QByteArrayList> listed;
    if (!options.filesFrom.isEmpty()) {
        const std::optional<QByteArray> list = readList(options, errors);
        if (!list)
            return kUsageError;
        listed = listEntries(*list, options.nulSeparated);
    }
    QByteArrayList unwritable;
    const QByteArray text = pendingList(summary, listed, options.nulSeparated ? '\0' : '\n', QDir::currentPath(),
                                        unwritable);
    std::fwrite(text.constData(), 1, std::size_t(text.size()), stdout);
    std::fflush(stdout);
    for (const QByteArray& name : std::as_const(unwritable))
        printTo(errors,
                QStringLiteral("kivdezud-batch: %1 holds a line break and cannot be listed one a line; use -0\n")
                    .arg(displayFileName(fileNameFromBytes(name))));
    return unwritable.isEmpty() ? 0 : 1;
}

// The last record of each source in the result files, in the order given, or under --pending the
// sources still to convert; a file that cannot be read is bad usage.
int summarize(const BatchOptions& options, std::FILE* errors)
{
    BatchSummary summary;
    for (const QString& path : options.paths) {
        QString problem;
        const std::optional<QByteArray> results = readWholeFile(path, problem);
        if (!results) {
            printTo(errors, QStringLiteral("kivdezud-batch: the result file %1 cannot be read: %2\n")
                                .arg(displayFileName(path), problem));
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

} // namespace

QStringList argumentList(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << fileNameFromBytes(argv[i]);
    return arguments;
}

std::optional<int> runWithoutBatch(const BatchOptions& options, std::FILE* errors)
{
    if (options.outcome != CommandStart::Outcome::Go) {
        printTo(options.outcome == CommandStart::Outcome::Refused ? errors : stdout, options.text);
        return options.exitCode();
    }
    if (options.mode == BatchOptions::Mode::ListExtensions)
        return listExtensions();
    if (options.mode == BatchOptions::Mode::Summarize)
        return summarize(options, errors);
    return std::nullopt;
}

std::optional<QStringList> listedPaths(const BatchOptions& options, std::FILE* errors)
{
    if (options.filesFrom.isEmpty())
        return QStringList{};
    const std::optional<QByteArray> list = readList(options, errors);
    if (!list)
        return std::nullopt;
    return parsePathList(*list, options.nulSeparated, QDir::current());
}

} // namespace kdo
