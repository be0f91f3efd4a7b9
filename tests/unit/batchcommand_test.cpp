/*
 * Unit tests for the batch command's building blocks: turning an argument list into BatchOptions,
 * looking up output formats by name, handing out output names through OutputReservation,
 * BatchReport's progress line and JSON records, IniFile's in-memory copy, and the order in which a
 * folder's files are taken. Each test builds its inputs directly from argument lists, temporary
 * folders or a scripted prober, then compares the results with literal expected values. The parse
 * helper fixes the program name, working folder and default job count, so absolute paths and
 * defaults can be checked exactly.
 */
#include "batch/batchintake.h"
#include "batch/batchoptions.h"
#include "batch/batchreport.h"
#include "batch/batchinputs.h"
#include "jobs/outputreservation.h"
#include "platform/filenames.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "doubles/scriptedvideoedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Puts the program name first, as argv[0]. Relative paths resolve against "/home/u/work". The 6 is
// the job count used when --jobs is absent; the defaults check expects jobs to equal it.
BatchOptions parse(const QStringList& arguments)
{
    return parseBatchOptions(QStringList{"kivdezud-batch"} + arguments, "/home/u/work", 6);
}

// Every option in one call. Relative names are joined to the working folder, while "/media/films"
// is already absolute and stays as given.
TEST(BatchOptions, ReadsEveryOptionAndMakesPathsAbsolute)
{
    const BatchOptions o = parse({"--format",        "MP3",         "--output", "out",
                                  "--size",          "640x360",     "--begin",  "1.5",
                                  "--end",           "9",           "--jobs",   "3",
                                  "--settings",      "s.ini",       "--quiet",  "--json",
                                  "--skip-existing", "--verbose",   "--log",    "logs/batch.log",
                                  "a.avi",           "/media/films"});
    EXPECT_EQ(o.outcome, CommandStart::Outcome::Go);
    EXPECT_EQ(o.format, FormatMp3);
    EXPECT_EQ(o.outputFolder, "/home/u/work/out");
    // "640x360" is split at the x into width and height and marks the size as Custom.
    EXPECT_EQ(o.size, BatchOptions::Size::Custom);
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 360);
    // Times are read as numbers, so "9" compares equal to 9.0.
    EXPECT_EQ(o.begin, 1.5);
    EXPECT_EQ(o.end, 9.0);
    EXPECT_EQ(o.jobs, 3);
    EXPECT_EQ(o.settingsPath, "/home/u/work/s.ini");
    EXPECT_TRUE(o.quiet && o.json && o.skipExisting && o.verbose);
    EXPECT_EQ(o.logPath, "/home/u/work/logs/batch.log");
    EXPECT_EQ(o.paths, (QStringList{"/home/u/work/a.avi", "/media/films"}));

    // With only a path given, every option falls back to its default.
    const BatchOptions defaults = parse({"a.avi"});
    EXPECT_FALSE(defaults.format.has_value());
    EXPECT_EQ(defaults.size, BatchOptions::Size::Stored);
    EXPECT_EQ(defaults.jobs, 6);
    EXPECT_TRUE(defaults.outputFolder.isEmpty() && defaults.settingsPath.isEmpty());
    // Unset begin and end test as false, like the unset flags.
    EXPECT_FALSE(defaults.begin || defaults.end || defaults.quiet || defaults.json || defaults.skipExisting
                 || defaults.verbose);
    EXPECT_TRUE(defaults.logPath.isEmpty());
    // keep tests false by default. The next two checks show that --keep and --no-keep each set it
    // explicitly.
    EXPECT_FALSE(defaults.keepStopped || defaults.nulSeparated || defaults.shard || defaults.keep);
    EXPECT_EQ(parse({"--keep", "a.avi"}).keep, true);
    EXPECT_EQ(parse({"--no-keep", "a.avi"}).keep, false);
    EXPECT_TRUE(defaults.filesFrom.isEmpty() && defaults.mirrorRoot.isEmpty());
    EXPECT_EQ(defaults.mode, BatchOptions::Mode::Convert);
    EXPECT_EQ(parse({"--size", "original", "a.avi"}).size, BatchOptions::Size::Original);

    // The inputs may come from a list alone; a share and a mirrored layout apply to them.
    const BatchOptions listed = parse(
        {"--files-from", "list.txt", "-0", "--shard", "2/5", "--mirror-tree", "src", "--keep-stopped"});
    // On failure, the refusal text is printed so the reason shows in the test log.
    EXPECT_EQ(listed.outcome, CommandStart::Outcome::Go) << listed.text.toStdString();
    EXPECT_EQ(listed.filesFrom, "/home/u/work/list.txt");
    EXPECT_TRUE(listed.nulSeparated && listed.keepStopped);
    // "2/5" splits into index 2 and count 5.
    ASSERT_TRUE(listed.shard);
    EXPECT_EQ(listed.shard->index, 2);
    EXPECT_EQ(listed.shard->count, 5);
    EXPECT_EQ(listed.mirrorRoot, "/home/u/work/src");
    // No positional path is needed when the inputs come from --files-from.
    EXPECT_TRUE(listed.paths.isEmpty());
    // "-" is left as given rather than joined to the working folder.
    EXPECT_EQ(parse({"--files-from", "-"}).filesFrom, "-");
    EXPECT_EQ(parse({"--list-extensions"}).mode, BatchOptions::Mode::ListExtensions);
    const BatchOptions summary = parse({"--summarize", "r/1.jsonl", "r/2.jsonl"});
    EXPECT_EQ(summary.mode, BatchOptions::Mode::Summarize);
    EXPECT_EQ(summary.paths, (QStringList{"/home/u/work/r/1.jsonl", "/home/u/work/r/2.jsonl"}));
    EXPECT_FALSE(summary.pending);
    // What is left of a list, with no results yet on the first run.
    const BatchOptions pending = parse({"--summarize", "--pending", "--files-from", "-", "-0"});
    EXPECT_EQ(pending.outcome, CommandStart::Outcome::Go) << pending.text.toStdString();
    EXPECT_TRUE(pending.pending && pending.nulSeparated);
    EXPECT_EQ(parse({"--json-file", "r/a.jsonl", "a.avi"}).jsonFile, "/home/u/work/r/a.jsonl");
    // A format may also be named by its table index; "6" maps to FormatRealMedia.
    EXPECT_EQ(parse({"--format", "6", "a.avi"}).format, FormatRealMedia);
}

TEST(BatchOptions, BadUsageIsRefusedWithItsReasonAndExitTwo)
{
    // Each case pairs an argument list with a fragment that its refusal text must contain. The
    // numeric format cases use -1 and kOutputFormatCount, just below and just at the end of the
    // valid index range.
    const struct {
        QStringList arguments;
        const char* said;
    } cases[] = {
        {{}, "no file or folder"},
        {{"--format", "mov", "a.avi"},
         "unknown format \"mov\"; use one of avi, mpeg1, mpeg2, mp4, 3gp, wmv, rm, flv, m4a, mp3, wma, wav"},
        {{"--format", "-1", "a.avi"}, "unknown format"},
        {{"--format", QString::number(kOutputFormatCount), "a.avi"}, "unknown format"},
        {{"--size", "640", "a.avi"}, "--size takes"},
        {{"--size", "0x480", "a.avi"}, "--size takes"},
        {{"--begin", "-2", "a.avi"}, "--begin takes"},
        {{"--end", "soon", "a.avi"}, "--end takes"},
        {{"--begin", "5", "--end", "5", "a.avi"}, "--end must be after --begin"},
        {{"--jobs", "0", "a.avi"}, "--jobs takes"},
        {{"--jobs", "two", "a.avi"}, "--jobs takes"},
        {{"--frobnicate", "a.avi"}, "Unknown option 'frobnicate'"},
        {{"--format"}, "Missing value after '--format'"},
        {{"--shard", "4/4", "a.avi"}, "--shard 4/4: I counts from 0 to N-1 (a Slurm array of --array=0-3)"},
        {{"--shard", "0/0", "a.avi"}, "--shard I/N needs N of at least 1"},
        {{"--shard", "1", "a.avi"}, "--shard takes I/N"},
        {{"--shard", "-1/4", "a.avi"}, "--shard takes I/N"},
        {{"-0", "a.avi"}, "-0 applies to --files-from and --pending"},
        {{"--summarize"}, "--summarize needs result files"},
        {{"--keep", "--no-keep", "a.avi"}, "--keep and --no-keep exclude each other"},
        {{"--summarize", "--pending"}, "--summarize needs result files"},
        {{"--summarize", "--format", "mp3", "r.jsonl"}, "--summarize does not take --format"},
        {{"--summarize", "--shard", "0/2", "r.jsonl"}, "--summarize does not take --shard"},
        {{"--summarize", "--json", "r.jsonl"}, "--summarize does not take --json"},
        {{"--summarize", "--files-from", "l", "r.jsonl"}, "--summarize takes --files-from only with --pending"},
        {{"--pending", "a.avi"}, "--pending applies to --summarize"},
    };
    // Every refusal must exit with 2 and repeat the usage line after its reason.
    for (const auto& c : cases) {
        const BatchOptions o = parse(c.arguments);
        EXPECT_EQ(o.outcome, CommandStart::Outcome::Refused) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(o.exitCode(), 2);
        EXPECT_TRUE(o.text.contains(QLatin1String(c.said))) << o.text.toStdString();
        EXPECT_TRUE(o.text.contains("Usage: kivdezud-batch [options] FILE|FOLDER..."));
    }
    // Help is not a refusal: it exits with 0, and its text lists the options.
    const BatchOptions help = parse({"--help"});
    EXPECT_EQ(help.outcome, CommandStart::Outcome::Help);
    EXPECT_EQ(help.exitCode(), 0);
    EXPECT_TRUE(help.text.contains("--skip-existing"));
    // The version text is compared whole, including its trailing newline.
    EXPECT_EQ(parse({"--version"}).text, "kivdezud-batch 1.0\n");
}

// The names come from the format table, so a format added there gets one too.
TEST(BatchOptions, EveryFormatOfTheTableHasAUniqueNameThatFindsIt)
{
    // Names seen so far; a repeat means two formats share a name.
    QSet<QString> names;
    int count = 0;
    // The loop stops at the first index for which outputFormatInfo returns null, so count ends as
    // the table's length, which is then checked against kOutputFormatCount.
    for (; outputFormatInfo(count); ++count) {
        const QString name = QString::fromLatin1(outputFormatInfo(count)->name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_FALSE(names.contains(name)) << name.toStdString();
        names.insert(name);
        EXPECT_EQ(outputFormatByName(name), count);
        // Lookup ignores case and also accepts the index written as decimal text.
        EXPECT_EQ(outputFormatByName(name.toUpper()), count);
        EXPECT_EQ(outputFormatByName(QString::number(count)), count);
    }
    EXPECT_EQ(count, kOutputFormatCount);
    // "mpeg" matches no entry, so a prefix shared by mpeg1 and mpeg2 is not enough. An empty name
    // also gives -1.
    EXPECT_EQ(outputFormatByName("mpeg"), -1);
    EXPECT_EQ(outputFormatByName(""), -1);
}

TEST(OutputReservation, ANameGoesToOneJobAndNeverToAFileOnDisk)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    OutputReservation names;
    // The first call gets the plain name. The second gets _1, because the first is now reserved in
    // memory even though no file exists yet.
    EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip.mp3");
    EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_1.mp3");
    // A real file named clip_2.mp3 makes the next reservation skip to _3.
    QFile onDisk(folder + "clip_2.mp3");
    ASSERT_TRUE(onDisk.open(QIODevice::WriteOnly));
    EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_3.mp3");
    // Another extension is counted separately, so clip.wav is still free.
    EXPECT_EQ(names.reserve(folder, "clip", ".wav"), folder + "clip.wav");
    // A job that ended without a file gives its name back; one that made its file keeps it taken.
    names.release(folder + "clip_1.mp3");
    EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_1.mp3");
    // clip.mp3 now exists on disk, so releasing it does not free it. The next free number is 4,
    // since _1 was taken again, _2 is on disk and _3 is reserved.
    QFile made(folder + "clip.mp3");
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    names.release(folder + "clip.mp3");
    EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_4.mp3");
    // Numbering continues one by one up to clip_100.
    for (int k = 5; k <= 100; ++k)
        EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_" + QString::number(k) + ".mp3");
    // Once clip_100 is taken, reserve returns an empty string instead of a name.
    EXPECT_TRUE(names.reserve(folder, "clip", ".mp3").isEmpty());
}

// Another process's claim makes a name pass on as its file would; a claim of a process of this
// machine that no longer runs is taken over, and cleared by removeStaleClaims; those of running
// processes and of other machines stay.
TEST(OutputReservation, ClaimsOnDiskHoldNamesAcrossProcesses)
{
    QTemporaryDir dir;
    const QString folder = dir.path() + '/';
    // A claim file holds the owner's host name and process id, one per line, at the path claimPath
    // derives from the claimed name.
    const auto writeClaim = [](const QString& name, const QByteArray& owner) {
        QFile claim(OutputReservation::claimPath(name));
        ASSERT_TRUE(claim.open(QIODevice::WriteOnly));
        claim.write(owner);
    };
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    // Three claims: clip by this running process, song by this host under a process id the test
    // expects not to be running, and tune by another host.
    writeClaim(folder + "clip.mp3", host + "\n" + QByteArray::number(QCoreApplication::applicationPid()) + "\n");
    writeClaim(folder + "song.mp3", host + "\n999999999\n");
    writeClaim(folder + "tune.mp3", "elsewhere\n999999999\n");
    {
        OutputReservation names;
        // The live claim on clip.mp3 counts as taken. The reservation then writes its own claim
        // file for clip_1.
        EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_1.mp3");
        EXPECT_TRUE(QFileInfo::exists(OutputReservation::claimPath(folder + "clip_1.mp3")));
        OutputReservation other;
        // A second, separate reservation sees the first one's claim only through the file on disk,
        // and so moves on to clip_2.
        EXPECT_EQ(other.reserve(folder, "clip", ".mp3"), folder + "clip_2.mp3");
        // song's claim belongs to a dead process of this host, so it is taken over rather than
        // skipped.
        EXPECT_EQ(other.reserve(folder, "song", ".mp3"), folder + "song.mp3");
        // A claim from another machine cannot be checked for liveness and is kept, so tune gives
        // way to tune_1.
        EXPECT_EQ(other.reserve(folder, "tune", ".mp3"), folder + "tune_1.mp3");
        // Releasing a name deletes its claim file at once.
        other.release(folder + "clip_2.mp3");
        EXPECT_FALSE(QFileInfo::exists(OutputReservation::claimPath(folder + "clip_2.mp3")));
    }
    // Every claim of a reservation is gone with it.
    EXPECT_FALSE(QFileInfo::exists(OutputReservation::claimPath(folder + "clip_1.mp3")));
    EXPECT_FALSE(QFileInfo::exists(OutputReservation::claimPath(folder + "song.mp3")));

    // Writes the stale song claim again, this time for removeStaleClaims to find.
    writeClaim(folder + "song.mp3", host + "\n999999999\n");
    // Only the claim of this host's dead process goes. The running process's claim and the other
    // host's claim stay.
    OutputReservation::removeStaleClaims(folder);
    EXPECT_TRUE(QFileInfo::exists(OutputReservation::claimPath(folder + "clip.mp3")));
    EXPECT_FALSE(QFileInfo::exists(OutputReservation::claimPath(folder + "song.mp3")));
    EXPECT_TRUE(QFileInfo::exists(OutputReservation::claimPath(folder + "tune.mp3")));
    // Hidden files are counted too, so the only entries left are the two remaining claims.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 2) << "no partial file is left";
}

// A folder whose name is not UTF-8: names are claimed in it, by its bytes, and the claims go.
TEST(OutputReservation, AFolderThatIsNotUtf8HoldsItsClaims)
{
    QTemporaryDir dir;
    // The folder name contains byte 0xFE, which is not valid UTF-8. fileNameFromBytes keeps the
    // raw bytes so the path still names the real folder.
    const QString folder = fileNameFromBytes(QFile::encodeName(dir.path()) + "/odd\xfe/");
    // makeFolderPath reports success as 0.
    ASSERT_EQ(makeFolderPath(folder), 0);
    {
        OutputReservation names;
        EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip.mp3");
        EXPECT_TRUE(fileExists(OutputReservation::claimPath(folder + "clip.mp3")));
        EXPECT_EQ(names.reserve(folder, "clip", ".mp3"), folder + "clip_1.mp3");
    }
    // Once the reservation is destroyed, the folder is empty, so claims in it were found and
    // removed by their bytes.
    EXPECT_EQ(folderEntryNames(folder), QStringList{});
}

TEST(BatchReport, ProgressLineAndJsonObject)
{
    // Arguments are files done, total files, percent and seconds left. 120 s reads as "about 2
    // min", and a missing time drops the last part.
    EXPECT_EQ(BatchReport::progressText(3, 40, 41, 120), "3/40 files · 41 % · about 2 min left");
    EXPECT_EQ(BatchReport::progressText(0, 12, 0, std::nullopt), "0/12 files · 0 %");
    // Zero seconds left still shows "about 1 s". 7380 s is 2 × 3600 + 180, shown as "2 h 3 min".
    EXPECT_EQ(BatchReport::progressText(1, 2, 99, 0), "1/2 files · 99 % · about 1 s left");
    EXPECT_EQ(BatchReport::progressText(1, 2, 5, 7380), "1/2 files · 5 % · about 2 h 3 min left");

    BatchJobOutcome outcome;
    outcome.status = BatchJobOutcome::Status::Failed;
    outcome.reason = "The source \"x\" ends early.";
    outcome.seconds = 1.23456;
    // The quotes in the source name must be escaped, and an empty output is kept as "".
    const QByteArray line = BatchReport::jsonLine("/in/a \"b\".avi", "", outcome);
    // One record per line: it ends in a newline and contains no other.
    ASSERT_TRUE(line.endsWith('\n'));
    EXPECT_EQ(line.count('\n'), 1);
    const QJsonObject object = QJsonDocument::fromJson(line).object();
    EXPECT_EQ(object.value("source").toString(), "/in/a \"b\".avi");
    EXPECT_EQ(object.value("output").toString(), "");
    EXPECT_EQ(object.value("status").toString(), "failed");
    EXPECT_EQ(object.value("reason").toString(), outcome.reason);
    // Seconds are rounded to three decimals: 1.23456 becomes 1.235.
    EXPECT_DOUBLE_EQ(object.value("seconds").toDouble(), 1.235);
    // With no kept streams, the "kept" key is left out.
    EXPECT_FALSE(object.contains("kept"));

    // A converted file's record says which kinds of stream were copied as they were.
    outcome.status = BatchJobOutcome::Status::Converted;
    // Kept stream kinds appear as a JSON array in the given order.
    outcome.kept = {"video", "audio"};
    const QJsonObject converted = QJsonDocument::fromJson(BatchReport::jsonLine("/in/a.mp4", "/out/a.mkv", outcome))
                                      .object();
    EXPECT_EQ(converted.value("kept").toArray(), QJsonArray({"video", "audio"}));
    // This is still the failed record. A failure asks for a retry, and plain UTF-8 names get no
    // byte fields.
    EXPECT_TRUE(object.value("retry").toBool());
    EXPECT_FALSE(object.contains("sourceBytes") || object.contains("outputBytes"));
}

// A name that is not UTF-8 is shown with U+FFFD and given whole beside it; two such names stay
// apart. Whether a record asks for another run follows its status and, for a refusal, its cause.
TEST(BatchReport, RecordsKeepEveryNamesBytesAndSayWhatToSendAgain)
{
    using Status = BatchJobOutcome::Status;
    BatchJobOutcome converted;
    converted.status = Status::Converted;
    // The name contains 0xFE, a space and a percent sign, so the escaping of each can be checked.
    const QString source = fileNameFromBytes("/in/x\xfe 100%.avi");
    const QJsonObject object = QJsonDocument::fromJson(
                                   BatchReport::jsonLine(source, fileNameFromBytes("/out/x\xfe 100%.mp3"), converted))
                                   .object();
    EXPECT_EQ(object.value("source").toString(), QString::fromUtf8("/in/x\xef\xbf\xbd 100%.avi"));
    // Byte fields are percent-encoded: 0xFE → %FE, space → %20, % → %25. Decoding them gives back
    // the original name.
    EXPECT_EQ(object.value("sourceBytes").toString(), "/in/x%FE%20100%25.avi");
    EXPECT_EQ(object.value("outputBytes").toString(), "/out/x%FE%20100%25.mp3");
    EXPECT_EQ(fileNameFromPercentEncoding(object.value("sourceBytes").toString()), source);
    // 0xFF and 0xFE both display as U+FFFD, yet the two records still differ through their byte
    // fields.
    EXPECT_NE(BatchReport::jsonLine(fileNameFromBytes("/in/x\xff 100%.avi"), {}, converted),
              BatchReport::jsonLine(source, {}, converted));

    // pending is the expected "retry" value. For Refused it follows the outcome's retry flag.
    // Failed and Stopped ask for a retry even with the flag false, and Converted and Skipped never
    // do.
    const struct {
        Status status;
        bool retry;
        bool pending;
    } cases[] = {
        {Status::Converted, false, false}, {Status::Skipped, false, false}, {Status::Failed, false, true},
        {Status::Stopped, false, true},    {Status::Refused, false, false}, {Status::Refused, true, true},
    };
    for (const auto& c : cases) {
        BatchJobOutcome outcome;
        outcome.status = c.status;
        outcome.retry = c.retry;
        EXPECT_EQ(QJsonDocument::fromJson(BatchReport::jsonLine("/in/a.avi", {}, outcome)).object().value("retry"),
                  c.pending)
            << BatchReport::statusName(c.status).toStdString() << c.retry;
    }
}

// The batch reads the user's settings and never writes them, whatever a setup step stores.
TEST(IniFileCopy, ReadsTheFileOnceAndKeepsEveryWriteInMemory)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[AVI]\nVC=3\nVCStr=gone\n");
    file.close();

    IniFile ini(path);
    // Called before any write, so later writes stay in memory instead of going to the file.
    ini.keepCopyInMemory();
    ini.writeInteger("AVI", "VC", 0);
    ini.writeString("Video", "output", "/x");
    // Written keys read back their new values. VCStr, never written, still comes from the file.
    EXPECT_EQ(ini.readInteger("AVI", "VC", -1), 0);
    EXPECT_EQ(ini.readString("AVI", "VCStr", ""), "gone");
    EXPECT_EQ(ini.readString("Video", "output", ""), "/x");
    // A copy carries the in-memory writes with it.
    const IniFile copy = ini;
    EXPECT_EQ(copy.readString("Video", "output", ""), "/x");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The file on disk still holds exactly the bytes written before the test.
    EXPECT_EQ(file.readAll(), "[AVI]\nVC=3\nVCStr=gone\n");
}

// The batch command takes a folder in the window's order: by name, numbers by their value.
TEST(BatchIntake, AFolderIsTakenByName)
{
    QTemporaryDir folder;
    test::CallLog log;
    test::ScriptedVideoEdit prober(log);
    // Plain text order would put "part 10" before "part 2" and the capitalised "Part 1" apart from
    // the rest. The expected order compares numbers by value and ignores case.
    for (const char* name : {"part 10.avi", "part 2.avi", "Part 1.mp4", "part 11.avi"}) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The scripted prober is given a duration of 5 for every file created.
        prober.durations[file.fileName()] = 5;
    }
    QStringList taken;
    // expandInputs turns the folder into its files, and takeSources probes them. Only the accepted
    // sources' file names are compared.
    for (const BatchSource& source : takeSources(expandInputs({folder.path()}), prober).accepted)
        taken << QFileInfo(source.path).fileName();
    EXPECT_EQ(taken, (QStringList{"Part 1.mp4", "part 2.avi", "part 10.avi", "part 11.avi"}));
}

} // namespace
