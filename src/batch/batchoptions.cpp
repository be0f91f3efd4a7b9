/*
 * Parses the batch command line into BatchOptions. parseBatchOptions declares every option and the
 * help text, and lets startCommand deal with help, version and parse errors. readValues then
 * checks the values in a fixed order and stops at the first problem, which becomes a refusal text.
 * Each path option is made absolute against the given working folder, not the process's. The mode
 * is settled before the inputs are read: --list-extensions needs no inputs, and --summarize takes
 * only a few options and needs result files rather than media.
 */
#include "batch/batchoptions.h"

#include "settings/outputformats.h"

#include <QCommandLineParser>
#include <QDir>
#include <QRegularExpression>

#include <cmath>

namespace kdo {

namespace {

// The program name passed to startCommand and used in refusal texts.
constexpr const char* kProgram = "kivdezud-batch";
// Upper bound for --jobs; a larger value is refused, not clamped.
constexpr int kMostJobs = 64;
constexpr int kLargestSide = 16384;

QString formatNames()
{
    QStringList names;
    // Formats are numbered from 0 upward until outputFormatInfo returns null, so the names follow
    // the format numbers.
    for (int i = 0; outputFormatInfo(i); ++i)
        names << QString::fromLatin1(outputFormatInfo(i)->name);
    return names.join(QStringLiteral(", "));
}

// A time mark: seconds, not negative.
std::optional<double> parseSeconds(const QString& text)
{
    bool ok = false;
    // The isfinite test refuses any infinite or NaN value the conversion accepts. For example,
    // "-1" and "abc" are refused, and "2.5" gives 2.5.
    const double seconds = text.toDouble(&ok);
    if (!ok || !std::isfinite(seconds) || seconds < 0)
        return std::nullopt;
    return seconds;
}

// "original", or "WxH" with both sides from 1 to kLargestSide.
bool parseSize(const QString& text, BatchOptions& options)
{
    // "original" in any case, such as "Original", asks for the source's own size.
    if (text.compare(QLatin1String("original"), Qt::CaseInsensitive) == 0) {
        options.size = BatchOptions::Size::Original;
        return true;
    }
    // One to five digits per side keeps toInt from overflowing. The range is checked afterwards,
    // so "0x480" and "20000x100" match the pattern but are refused.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,5})[xX](\\d{1,5})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return false;
    options.width = match.captured(1).toInt();
    options.height = match.captured(2).toInt();
    options.size = BatchOptions::Size::Custom;
    return options.width >= 1 && options.height >= 1 && options.width <= kLargestSide && options.height <= kLargestSide;
}

// "I/N" with 0 <= I < N: the 0-based share a Slurm array of --array=0-(N-1) names as
// $SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT.
QString parseShard(const QString& text, BatchOptions& options)
{
    // Nine digits at most keep both numbers within an int.
    static const QRegularExpression shape(QStringLiteral("^(\\d{1,9})/(\\d{1,9})$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return QStringLiteral("--shard takes I/N, as 0/4 for the first of four shares");
    const BatchOptions::Shard shard{match.captured(1).toInt(), match.captured(2).toInt()};
    // With digits only, no sign can appear, so only N = 0 fails here. "3/4" passes, and "4/4" is
    // told to use --array=0-3.
    if (shard.count < 1)
        return QStringLiteral("--shard I/N needs N of at least 1");
    if (shard.index >= shard.count)
        return QStringLiteral("--shard %1: I counts from 0 to N-1 (a Slurm array of --array=0-%2)")
            .arg(text)
            .arg(shard.count - 1);
    options.shard = shard;
    return {};
}

QString absolutePath(const QDir& workingFolder, const QString& path)
{
    return QDir::cleanPath(workingFolder.absoluteFilePath(path));
}

// The options that choose the inputs: lists, a share of them, and the layout of the outputs.
QString readInputs(const QCommandLineParser& parser, BatchOptions& options, const QDir& workingFolder)
{
    if (parser.isSet(QStringLiteral("files-from"))) {
        const QString list = parser.value(QStringLiteral("files-from"));
        // "-" is kept as it is, meaning standard input, rather than made into a path.
        options.filesFrom = list == QLatin1String("-") ? list : absolutePath(workingFolder, list);
    }
    options.nulSeparated = parser.isSet(QStringLiteral("0"));
    // pending is already set by readValues when this runs, so -0 with --summarize --pending is
    // allowed even without a list.
    if (options.nulSeparated && options.filesFrom.isEmpty() && !options.pending)
        return QStringLiteral("-0 applies to --files-from and --pending");
    if (parser.isSet(QStringLiteral("shard"))) {
        // A bad share stops the reading here with parseShard's text.
        const QString problem = parseShard(parser.value(QStringLiteral("shard")), options);
        if (!problem.isEmpty())
            return problem;
    }
    if (parser.isSet(QStringLiteral("mirror-tree")))
        options.mirrorRoot = absolutePath(workingFolder, parser.value(QStringLiteral("mirror-tree")));
    // Each positional path is made absolute and cleaned against the working folder given, not the
    // process's current one.
    for (const QString& path : parser.positionalArguments())
        options.paths << absolutePath(workingFolder, path);
    // Summarize needs either positional result files or a --files-from list, and skips the check
    // that there is something to convert.
    if (options.mode == BatchOptions::Mode::Summarize)
        return options.paths.isEmpty() && options.filesFrom.isEmpty() ? QStringLiteral("--summarize needs result files")
                                                                      : QString();
    if (options.paths.isEmpty() && options.filesFrom.isEmpty())
        return QStringLiteral("no file or folder to convert was given");
    return {};
}

// --summarize reads result files and prints; the options of a conversion would be passed over
// without a word, so they are refused. --files-from and -0 give the list --pending filters.
QString summarizeProblem(const QCommandLineParser& parser, const BatchOptions& options)
{
    static const QStringList taken{QStringLiteral("summarize"), QStringLiteral("pending"), QStringLiteral("files-from"),
                                   QStringLiteral("0")};
    // optionNames gives only the options actually used, so any other option given with --summarize
    // is named in the refusal. A one-letter name gets one dash and a longer one two; --jobs 4
    // gives "--summarize does not take --jobs".
    for (const QString& name : parser.optionNames())
        if (!taken.contains(name))
            return QStringLiteral("--summarize does not take %1%2")
                .arg(name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--"), name);
    // Without --pending, a --files-from list would have nothing to filter, so it is refused.
    if (parser.isSet(QStringLiteral("files-from")) && !options.pending)
        return QStringLiteral("--summarize takes --files-from only with --pending");
    return {};
}

// The first problem of the option values, empty when there is none; fills `options` as it goes.
QString readValues(const QCommandLineParser& parser, BatchOptions& options, const QDir& workingFolder)
{
    // The checks run in this order and the first failure returns, so a bad --format hides a bad
    // --size after it.
    if (parser.isSet(QStringLiteral("format"))) {
        const QString name = parser.value(QStringLiteral("format"));
        // A negative result means no format matched the name or number.
        const int format = outputFormatByName(name);
        if (format < 0)
            return QStringLiteral("unknown format \"%1\"; use one of %2 or its number").arg(name, formatNames());
        options.format = format;
    }
    if (parser.isSet(QStringLiteral("size")) && !parseSize(parser.value(QStringLiteral("size")), options))
        return QStringLiteral("--size takes WIDTHxHEIGHT (as 640x480) or \"original\"");
    // One loop reads both marks; the conditional picks which optional receives the parsed value.
    for (const char* mark : {"begin", "end"}) {
        const QString name = QLatin1String(mark);
        if (!parser.isSet(name))
            continue;
        const std::optional<double> seconds = parseSeconds(parser.value(name));
        if (!seconds)
            return QStringLiteral("--%1 takes seconds, a number not below 0").arg(name);
        (name == QLatin1String("begin") ? options.begin : options.end) = seconds;
    }
    // Applies only when both are given; an equal pair such as --begin 5 --end 5 is refused.
    if (options.begin && options.end && !(*options.end > *options.begin))
        return QStringLiteral("--end must be after --begin");
    if (parser.isSet(QStringLiteral("jobs"))) {
        bool ok = false;
        // toInt fails on empty or non-numeric text; 0 and 65 are out of range.
        options.jobs = parser.value(QStringLiteral("jobs")).toInt(&ok);
        if (!ok || options.jobs < 1 || options.jobs > kMostJobs)
            return QStringLiteral("--jobs takes a number from 1 to %1").arg(kMostJobs);
    }
    // Output, settings, log and json-file paths are resolved like the inputs. When an option is
    // not given, its field keeps the value BatchOptions starts with.
    if (parser.isSet(QStringLiteral("output")))
        options.outputFolder = absolutePath(workingFolder, parser.value(QStringLiteral("output")));
    if (parser.isSet(QStringLiteral("settings")))
        options.settingsPath = absolutePath(workingFolder, parser.value(QStringLiteral("settings")));
    if (parser.isSet(QStringLiteral("log")))
        options.logPath = absolutePath(workingFolder, parser.value(QStringLiteral("log")));
    options.verbose = parser.isSet(QStringLiteral("verbose"));
    options.quiet = parser.isSet(QStringLiteral("quiet"));
    options.json = parser.isSet(QStringLiteral("json"));
    if (parser.isSet(QStringLiteral("json-file")))
        options.jsonFile = absolutePath(workingFolder, parser.value(QStringLiteral("json-file")));
    options.skipExisting = parser.isSet(QStringLiteral("skip-existing"));
    options.keepStopped = parser.isSet(QStringLiteral("keep-stopped"));
    // Both given is refused. Otherwise keep stays unset unless one of them was given, and then it
    // holds whether that was --keep.
    if (parser.isSet(QStringLiteral("keep")) && parser.isSet(QStringLiteral("no-keep")))
        return QStringLiteral("--keep and --no-keep exclude each other");
    if (parser.isSet(QStringLiteral("keep")) || parser.isSet(QStringLiteral("no-keep")))
        options.keep = parser.isSet(QStringLiteral("keep"));
    // --list-extensions takes precedence over --summarize when both are given.
    if (parser.isSet(QStringLiteral("list-extensions")))
        options.mode = BatchOptions::Mode::ListExtensions;
    else if (parser.isSet(QStringLiteral("summarize")))
        options.mode = BatchOptions::Mode::Summarize;
    options.pending = parser.isSet(QStringLiteral("pending"));
    // Read after the mode, since --pending is valid only with Summarize.
    if (options.pending && options.mode != BatchOptions::Mode::Summarize)
        return QStringLiteral("--pending applies to --summarize");
    // Listing extensions needs no inputs, so the input checks are skipped.
    if (options.mode == BatchOptions::Mode::ListExtensions)
        return {};
    if (options.mode == BatchOptions::Mode::Summarize) {
        if (const QString problem = summarizeProblem(parser, options); !problem.isEmpty())
            return problem;
    }
    // The inputs are read last, for a conversion and for summarize alike, so a value problem above
    // is reported before any input problem.
    return readInputs(parser, options, workingFolder);
}

} // namespace

BatchOptions parseBatchOptions(const QStringList& arguments, const QString& workingFolder, int defaultJobs)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Converts video and audio files without a window, several at once.\n"
                       "Exit status: 0 when every input converted or was skipped, 1 when some failed or were "
                       "stopped, or the output folder, the log or the records cannot be written, 3 when the "
                       "others converted or were skipped but some were refused (too short, not media, not "
                       "readable here), 2 on bad usage, 128 + the signal's number when stopped by SIGINT, "
                       "SIGTERM or SIGHUP (130, 143, 129). --summarize exits 0 when no source is left to convert, "
                       "1 otherwise; with --pending 0 once the list is printed whole."));
    // Options without a value name are flags, and isSet alone tells whether they were given.
    parser.addOptions({
        {QStringLiteral("format"),
         QStringLiteral("Output format: %1, or its number 0.. (default: the settings' format).").arg(formatNames()),
         QStringLiteral("NAME")},
        {QStringLiteral("output"), QStringLiteral("Output folder (default: the settings' output folder)."),
         QStringLiteral("DIR")},
        {QStringLiteral("size"),
         QStringLiteral("Frame size WIDTHxHEIGHT or \"original\" (default: the size stored for the format)."),
         QStringLiteral("WxH|original")},
        {QStringLiteral("begin"), QStringLiteral("Start each file at this second."), QStringLiteral("S")},
        {QStringLiteral("end"), QStringLiteral("End each file at this second."), QStringLiteral("S")},
        {QStringLiteral("jobs"),
         QStringLiteral("Conversions at once (default: the number of cores, %1).").arg(defaultJobs),
         QStringLiteral("N")},
        {QStringLiteral("settings"),
         QStringLiteral("Settings file to read (default: the user's); it is never written."), QStringLiteral("FILE")},
        {QStringLiteral("skip-existing"),
         QStringLiteral("Skip a file whose output from an earlier run is in the output folder and lasts its span "
                        "within a second; a shorter one is converted again under the next number.")},
        {QStringLiteral("quiet"),
         QStringLiteral("No progress on standard error; refusals, warnings and failures are still reported.")},
        {QStringLiteral("verbose"),
         QStringLiteral("Also show the media libraries' own messages on standard error (kept off it otherwise).")},
        {QStringLiteral("log"),
         QStringLiteral("Append an activity log to FILE: each file's outcome and timing, the media libraries' "
                        "warnings, refusals and warnings, each line with its time."),
         QStringLiteral("FILE")},
        {QStringLiteral("json"),
         QStringLiteral("One JSON object per input on standard output: source, output, status (converted, failed, "
                        "refused, skipped, stopped), reason, seconds, retry (whether to send it again); a name that "
                        "is not UTF-8 also as sourceBytes or outputBytes, percent-encoded; then one summary object: "
                        "summary, the count of each status, inputs, seconds. A converted file's record also says "
                        "which streams were kept as they were: kept, a list of \"video\" and \"audio\".")},
        {QStringLiteral("json-file"),
         QStringLiteral("Append the --json objects to FILE as well, each line whole even when several processes on "
                        "several machines append to one file; the records of a stop reach it when standard output "
                        "has gone."),
         QStringLiteral("FILE")},
        {QStringLiteral("keep"),
         QStringLiteral("Copy the video and audio streams the format holds as they are, encoding a cut only around "
                        "its marks (default: the format's \"Keep streams that already fit\" setting).")},
        {QStringLiteral("no-keep"), QStringLiteral("Encode every stream, whatever the settings say.")},
        {QStringLiteral("keep-stopped"),
         QStringLiteral("Keep the valid shorter file of a job stopped by a signal (removed otherwise).")},
        {QStringLiteral("files-from"),
         QStringLiteral("Also convert the files and folders listed in FILE, one a line (\"-\": standard input)."),
         QStringLiteral("FILE")},
        {QStringLiteral("0"),
         QStringLiteral(
             "The --files-from list, and what --pending prints, are separated by NUL bytes (find -print0).")},
        {QStringLiteral("shard"),
         QStringLiteral("Convert only share I of N (I from 0 to N-1) of the sorted inputs, as "
                        "$SLURM_ARRAY_TASK_ID/$SLURM_ARRAY_TASK_COUNT of a job array with --array=0-(N-1)."),
         QStringLiteral("I/N")},
        {QStringLiteral("mirror-tree"),
         QStringLiteral("Put each output under --output in the source's folder relative to ROOT."),
         QStringLiteral("ROOT")},
        {QStringLiteral("list-extensions"),
         QStringLiteral("Print the extensions a folder scan takes, one a line, and exit.")},
        {QStringLiteral("summarize"),
         QStringLiteral("Read the given --json result files and print each source's last record, then the counts.")},
        {QStringLiteral("pending"),
         QStringLiteral("With --summarize: print only the sources still to convert (failed, stopped, refused for a "
                        "reason of the machine, or with --files-from listed and not recorded as done), one a line, "
                        "or NUL-separated with -0.")},
    });
    parser.addPositionalArgument(QStringLiteral("files"),
                                 QStringLiteral("Files, and folders whose media files are taken one level deep."),
                                 QStringLiteral("FILE|FOLDER..."));

    BatchOptions options;
    // Stays when --jobs is not given; readValues overwrites it only with a checked value.
    options.jobs = defaultJobs;
    const QString program = QLatin1String(kProgram);
    // startCommand does the parsing and the help and version texts. Only Go goes on to the value
    // checks; otherwise `options` carries back its outcome and text.
    const CommandStart start = startCommand(parser, arguments, program);
    options.outcome = start.outcome;
    options.text = start.text;
    if (start.outcome != CommandStart::Outcome::Go)
        return options;
    const QString problem = readValues(parser, options, QDir(workingFolder));
    // A value problem turns the run into a refusal, with a text built from the parser, the program
    // name and the problem.
    if (!problem.isEmpty()) {
        options.outcome = CommandStart::Outcome::Refused;
        options.text = refusalText(parser, program, problem);
    }
    return options;
}

} // namespace kdo
