#include "batchprocess.h"
#include "core/intakerules.h"
#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <vector>

namespace {

using namespace kdo;
using test::BatchRun;

// Whether the process has a handler for SIGTERM, from the caught-signals mask in /proc.
bool catchesSigterm(qint64 pid)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

// The sources every test shares, made once.
struct Sources {
    QTemporaryDir dir;
    QString clip; // 3 s, small picture and sound
    QString tone; // 3 s, sound only
    QString film; // 30 s, to stop mid-way
};
Sources* s_sources = nullptr;

class BatchRecords : public test::BatchCommandFixture {
protected:
    static void SetUpTestSuite()
    {
        s_sources = new Sources;
        const QString root = s_sources->dir.path();
        s_sources->clip = root + "/clip.avi";
        s_sources->tone = root + "/tone.wav";
        s_sources->film = root + "/film.avi";
        test::ClipSpec clip;
        clip.width = 160;
        clip.height = 120;
        ASSERT_TRUE(test::makeClip(s_sources->clip, clip));
        test::ClipSpec tone;
        tone.video = false;
        ASSERT_TRUE(test::makeClip(s_sources->tone, tone));
        test::ClipSpec film;
        film.seconds = 30;
        film.width = 640;
        film.height = 480;
        ASSERT_TRUE(test::makeClip(s_sources->film, film));
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    // Copies `source` to `path` under the test's home, making its folder.
    QString place(const QString& source, const QString& path) const
    {
        const QString target = home.filePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        return target;
    }

    static QMap<QString, QJsonObject> bySource(const BatchRun& run)
    {
        QMap<QString, QJsonObject> records;
        for (const QJsonObject& result : run.results) {
            const QString source = result.value("source").toString();
            EXPECT_FALSE(records.contains(source)) << "two records for " << source.toStdString();
            records[source] = result;
        }
        return records;
    }
};

// Same-caption sources, one process each, all started at once into one folder, with a job that
// fails beside them: every conversion takes a name of its own, none fails on a name, the failed
// record names no file, and no claim is left behind.
TEST_F(BatchRecords, ProcessesConvertingSameCaptionsIntoOneFolderTakeTheNextNumbers)
{
    constexpr int kProcesses = 6;
    std::vector<std::unique_ptr<QProcess>> processes;
    for (int i = 0; i <= kProcesses; ++i) {
        const bool failing = i == kProcesses;
        const QString source = place(s_sources->clip, QString("in%1/clash.avi").arg(i));
        QStringList arguments{"--format", "mp3", "--output", out, "--json", "--quiet", source};
        if (failing)
            arguments << "--begin"
                      << "9";
        processes.push_back(std::make_unique<QProcess>());
        start(*processes.back(), arguments);
    }
    QSet<QString> named;
    for (int i = 0; i <= kProcesses; ++i) {
        SCOPED_TRACE(i);
        const BatchRun run = finish(*processes[std::size_t(i)]);
        ASSERT_EQ(run.results.size(), 1u) << run.err.toStdString();
        const QJsonObject& result = run.results[0];
        if (i == kProcesses) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(result.value("status").toString(), "failed");
            EXPECT_EQ(result.value("output").toString(), "");
            continue;
        }
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(result.value("status").toString(), "converted") << result.value("reason").toString().toStdString();
        named.insert(QFileInfo(result.value("output").toString()).fileName());
    }
    // The failed job held a name while it ran, so one number may be passed over.
    QStringList candidates{"clash.mp3"};
    for (int k = 1; k <= kProcesses; ++k)
        candidates << QString("clash_%1.mp3").arg(k);
    EXPECT_EQ(named.size(), kProcesses);
    for (const QString& name : named)
        EXPECT_TRUE(candidates.contains(name)) << name.toStdString();
    QStringList made = named.values();
    made.sort();
    EXPECT_EQ(outputs().join(' ').toStdString(), made.join(' ').toStdString());
    for (const QString& name : made) {
        const test::Decoded decoded = test::decodeFully(out + "/" + name);
        EXPECT_TRUE(decoded.ok) << name.toStdString() << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3, 0.15) << name.toStdString();
    }
}

// A SIGTERM mid-run with --keep-stopped leaves a valid shorter file and a stopped record; a rerun
// with --skip-existing converts it again under the next number and says why; the run after that
// skips the whole output and names it.
TEST_F(BatchRecords, AStoppedRunResumesToAWholeOutput)
{
    QProcess process;
    start(process, {"--format", "mp4", "--output", out, "--json", "--keep-stopped", s_sources->film});
    for (int i = 0; i < 1000 && QDir(out).entryList({".kdo-partial-*"}, QDir::Files | QDir::Hidden).isEmpty(); ++i)
        QThread::msleep(10);
    QThread::msleep(300);
    ::kill(pid_t(process.processId()), SIGTERM);
    const BatchRun stopped = finish(process);
    EXPECT_EQ(stopped.exitCode, 143) << stopped.err.toStdString();
    ASSERT_EQ(stopped.results.size(), 1u) << stopped.err.toStdString();
    EXPECT_EQ(stopped.results[0].value("status").toString(), "stopped");
    EXPECT_EQ(stopped.results[0].value("output").toString(), out + "/film.mp4");
    const test::Decoded shorter = test::decodeFully(out + "/film.mp4");
    ASSERT_TRUE(shorter.ok) << shorter.errors.toStdString();
    ASSERT_LT(shorter.seconds, 29);

    const BatchRun rerun = batch({"--format", "mp4", "--output", out, "--json", "--skip-existing", s_sources->film});
    EXPECT_EQ(rerun.exitCode, 0) << rerun.err.toStdString();
    ASSERT_EQ(rerun.results.size(), 1u);
    EXPECT_EQ(rerun.results[0].value("status").toString(), "converted");
    EXPECT_EQ(rerun.results[0].value("output").toString(), out + "/film_1.mp4");
    EXPECT_TRUE(rerun.results[0].value("reason").toString().contains(out + "/film.mp4 is not whole"))
        << rerun.results[0].value("reason").toString().toStdString();
    const test::Decoded whole = test::decodeFully(out + "/film_1.mp4");
    EXPECT_TRUE(whole.ok) << whole.errors.toStdString();
    EXPECT_NEAR(whole.seconds, 30, 0.15);

    const BatchRun settled = batch({"--format", "mp4", "--output", out, "--json", "--skip-existing", s_sources->film});
    EXPECT_EQ(settled.exitCode, 0);
    ASSERT_EQ(settled.results.size(), 1u);
    EXPECT_EQ(settled.results[0].value("status").toString(), "skipped");
    EXPECT_EQ(settled.results[0].value("output").toString(), out + "/film_1.mp4");
    EXPECT_EQ(settled.summary.value("skipped").toInt(), 1);
    EXPECT_EQ(outputs(), (QStringList{"film.mp4", "film_1.mp4"}));
}

// A stop after the reader of the records went away (a dropped connection): the batch still winds
// down, removing its partial file and its name claim, instead of dying on the broken pipe.
TEST_F(BatchRecords, AStopAfterTheReaderLeftStillCleansUp)
{
    QProcess process;
    start(process, {"--format", "mp4", "--output", out, "--json", s_sources->film});
    for (int i = 0; i < 1000 && QDir(out).entryList({".kdo-partial-*"}, QDir::Files | QDir::Hidden).isEmpty(); ++i)
        QThread::msleep(10);
    process.closeReadChannel(QProcess::StandardOutput);
    ::kill(pid_t(process.processId()), SIGTERM);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 143);
    EXPECT_EQ(QDir(out).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

// A SIGTERM soon after the start, while the sources are still being read or the first converts:
// every input still gets its one record before the exit, and nothing is left in the folder but
// whole outputs.
TEST_F(BatchRecords, AnEarlyStopStillAccountsForEveryInput)
{
    QStringList sources;
    for (int i = 0; i < 40; ++i)
        sources << place(s_sources->clip, QString("many/c%1.avi").arg(i));
    QProcess process;
    // --no-keep: the sources' MP3 sound would be copied, too quickly for the stop to find a job running.
    start(process, {"--format", "mp3", "--no-keep", "--output", out, "--json", "--quiet", home.filePath("many")});
    // Once the command has taken SIGTERM over (a slow start, as under a sanitizer, may take a while).
    for (int i = 0; i < 1000 && !catchesSigterm(process.processId()); ++i)
        QThread::msleep(10);
    QThread::msleep(200);
    ::kill(pid_t(process.processId()), SIGTERM);
    const BatchRun run = finish(process);
    EXPECT_EQ(run.exitCode, 143) << run.err.toStdString();
    const QMap<QString, QJsonObject> records = bySource(run);
    QStringList sorted = sources;
    sorted.sort();
    EXPECT_EQ(records.keys(), sorted);
    EXPECT_EQ(run.summary.value("inputs").toInt(), 40);
    EXPECT_GE(run.summary.value("stopped").toInt(), 1);
    for (const QJsonObject& result : run.results)
        if (result.value("status").toString() == "converted")
            EXPECT_TRUE(test::decodeFully(result.value("output").toString()).ok);
        else
            EXPECT_EQ(result.value("output").toString(), "");
    EXPECT_EQ(outputs().size(), run.summary.value("converted").toInt());
}

// A NUL-separated list on standard input, the outputs in the sources' folders under --output, and
// shares of the same list that together convert every source once.
TEST_F(BatchRecords, ListsSharesAndMirroredFoldersAccountForEverySourceOnce)
{
    const QStringList sources{place(s_sources->tone, "tree/x.wav"), place(s_sources->tone, "tree/a/x.wav"),
                              place(s_sources->tone, "tree/b/x.wav"), place(s_sources->tone, "tree/b/c/z.wav")};
    const QString root = home.filePath("tree");
    QByteArray list;
    for (const QString& source : sources)
        list += QFile::encodeName(source) + '\0';
    const QStringList mirrored{"x.mp3", "a/x.mp3", "b/x.mp3", "b/c/z.mp3"};

    QProcess process;
    start(process, {"--format", "mp3", "--output", out, "--json", "--mirror-tree", root, "--files-from", "-", "-0"});
    process.write(list);
    process.closeWriteChannel();
    const BatchRun run = finish(process);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QMap<QString, QJsonObject> records = bySource(run);
    ASSERT_EQ(records.size(), sources.size());
    for (int i = 0; i < sources.size(); ++i)
        EXPECT_EQ(records[sources[i]].value("output").toString(), out + "/" + mirrored[i]);

    const QString shared = home.filePath("shared");
    QSet<QString> converted;
    for (int shard = 0; shard < 3; ++shard) {
        const BatchRun share = batch({"--format", "mp3", "--output", shared, "--json", "--mirror-tree", root, "--shard",
                                      QString("%1/3").arg(shard), root, root + "/a", root + "/b", root + "/b/c"});
        EXPECT_EQ(share.exitCode, 0) << share.err.toStdString();
        for (const QString& source : bySource(share).keys()) {
            EXPECT_FALSE(converted.contains(source)) << source.toStdString();
            converted.insert(source);
        }
    }
    EXPECT_EQ(converted, QSet<QString>(sources.begin(), sources.end()));
    for (const QString& name : mirrored)
        EXPECT_TRUE(QFileInfo::exists(shared + "/" + name)) << name.toStdString();

    const BatchRun outside = batch({"--shard", "3/3", root});
    EXPECT_EQ(outside.exitCode, 2);
    EXPECT_TRUE(outside.err.contains("--array=0-2")) << outside.err.toStdString();
}

// A converted file's record lists the kinds of stream copied as they were: the clip's MP3 sound fits
// the MP3 format's stored choices; --no-keep encodes it.
TEST_F(BatchRecords, AConvertedRecordSaysWhichStreamsWereKept)
{
    const BatchRun kept = batch({"--format", "mp3", "--output", out, "--json", s_sources->clip});
    ASSERT_EQ(kept.results.size(), 1u) << kept.err.toStdString();
    EXPECT_EQ(kept.results[0].value("kept").toArray(), QJsonArray({"audio"}));
    const BatchRun encoded = batch({"--format", "mp3", "--no-keep", "--output", out, "--json", s_sources->clip});
    ASSERT_EQ(encoded.results.size(), 1u) << encoded.err.toStdString();
    EXPECT_EQ(encoded.results[0].value("kept").toArray(), QJsonArray());
}

// What --list-extensions prints is what a folder scan takes: an empty file of each kind in a
// folder gets a refusal record, a file of any other kind none.
TEST_F(BatchRecords, ListedExtensionsAreWhatTheFolderScanTakes)
{
    QProcess lister;
    start(lister, {"--list-extensions"});
    ASSERT_TRUE(lister.waitForFinished());
    EXPECT_EQ(lister.exitCode(), 0);
    const QStringList listed = QString::fromUtf8(lister.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    for (const char* kind : {"avi", "mkv", "webm", "ts", "m2ts", "mp3", "flac", "opus", "wma"})
        EXPECT_TRUE(listed.contains(kind)) << kind;

    const QString folder = home.filePath("kinds");
    QDir().mkpath(folder);
    QSet<QString> expected;
    for (const QString& extension : listed + QStringList{"txt", "dat"}) {
        QFile empty(folder + "/empty." + extension);
        ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
        if (listed.contains(extension))
            expected.insert(empty.fileName());
    }
    const BatchRun run = batch({"--format", "mp3", "--output", out, "--json", folder});
    EXPECT_EQ(run.exitCode, 3) << run.err.toStdString();
    const QList<QString> refused = bySource(run).keys();
    EXPECT_EQ(QSet<QString>(refused.begin(), refused.end()), expected);
    EXPECT_EQ(run.summary.value("refused").toInt(), expected.size());
}

// The results of a run and of its rerun merge into the last status of each source; the exit status
// says whether the account is settled.
TEST_F(BatchRecords, SummarizeMergesRunsIntoTheLastStatusOfEachSource)
{
    const QString notMedia = home.filePath("notes.avi");
    QFile notes(notMedia);
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a film\n");
    notes.close();
    const auto saved = [this](const QString& name, const QStringList& arguments) {
        QProcess process;
        process.setStandardOutputFile(home.filePath(name));
        start(process, arguments);
        process.waitForFinished(300000);
        return process.exitCode();
    };
    EXPECT_EQ(saved("first.jsonl",
                    {"--format", "mp3", "--output", out, "--json", "--begin", "9", s_sources->clip, notMedia}),
              1);
    EXPECT_EQ(saved("rerun.jsonl", {"--format", "mp3", "--output", out, "--json", s_sources->clip}), 0);

    const struct {
        QStringList files;
        int exitCode;
        const char* clipStatus;
    } cases[] = {
        {{"first.jsonl"}, 1, "failed"},
        {{"first.jsonl", "rerun.jsonl"}, 0, "converted"},
        {{"rerun.jsonl", "first.jsonl"}, 1, "failed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.files.join(' ').toStdString());
        QStringList arguments{"--summarize"};
        for (const QString& file : c.files)
            arguments << home.filePath(file);
        const BatchRun run = batch(arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err.toStdString();
        const QMap<QString, QJsonObject> records = bySource(run);
        EXPECT_EQ(records.value(s_sources->clip).value("status").toString(), c.clipStatus);
        EXPECT_EQ(records.value(notMedia).value("status").toString(), "refused");
        EXPECT_EQ(run.summary.value("inputs").toInt(), 2);
    }
    EXPECT_EQ(batch({"--summarize", home.filePath("none.jsonl")}).exitCode, 2);
}

} // namespace
