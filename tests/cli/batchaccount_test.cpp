// Every input given to the batch command ends with a record, under any name: inputs that yield no
// job, places that cannot be written, standard output closed, names that are not UTF-8, and
// --skip-existing before outputs of other sources or cut short, a library's own messages. The
// permission cases run as an unprivileged user, also when the suite runs as the superuser.

#include "batchprocess.h"
#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace kdo;
using test::BatchRun;

constexpr uid_t kNobody = 65534;

// The sources every test shares, made once.
struct Sources {
    QTemporaryDir dir;
    QString clip; // 3 s, small picture and sound
    QString tone; // 4 s, sound only
};
Sources* s_sources = nullptr;

class BatchAccount : public test::BatchCommandFixture {
protected:
    static void SetUpTestSuite()
    {
        s_sources = new Sources;
        s_sources->clip = s_sources->dir.filePath("clip.avi");
        s_sources->tone = s_sources->dir.filePath("tone.wav");
        test::ClipSpec clip;
        clip.width = 160;
        clip.height = 120;
        ASSERT_TRUE(test::makeClip(s_sources->clip, clip));
        test::ClipSpec tone;
        tone.video = false;
        tone.seconds = 4;
        ASSERT_TRUE(test::makeClip(s_sources->tone, tone));
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    void SetUp() override
    {
        // The unprivileged user makes the outputs and reads the sources in the test's home.
        ASSERT_TRUE(QFile::setPermissions(home.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                           | QFileDevice::ExeOwner | QFileDevice::ReadOther
                                                           | QFileDevice::WriteOther | QFileDevice::ExeOther));
    }

    QString place(const QString& source, const QString& path) const
    {
        const QString target = home.filePath(path);
        QDir().mkpath(QFileInfo(target).absolutePath());
        EXPECT_TRUE(QFile::copy(source, target)) << target.toStdString();
        return target;
    }

    // Runs the command through the shell, as this user or, for the superuser, as nobody; `shell`
    // is the shell's command line, "$@" the command and its arguments.
    BatchRun run(const QStringList& arguments, const QString& shell = QStringLiteral("exec \"$@\"")) const
    {
        QStringList command{"-c", shell, "sh"};
        if (::geteuid() == 0)
            command << "setpriv" << QString("--reuid=%1").arg(kNobody) << QString("--regid=%1").arg(kNobody)
                    << "--clear-groups";
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start("/bin/sh", command + QStringList{KDO_BATCH_EXE} + arguments);
        EXPECT_TRUE(process.waitForStarted());
        return finish(process);
    }

    static QMap<QString, QJsonObject> bySource(const BatchRun& run)
    {
        QMap<QString, QJsonObject> records;
        for (const QJsonObject& result : run.results)
            records[result.value("source").toString()] = result;
        return records;
    }
};

// Inputs that yield no job each get a refusal record that names the real cause, and a line on
// standard error; a source no one could convert here ends with 3 even when nothing converted.
TEST_F(BatchAccount, EveryInputThatYieldsNoJobHasARecordWithItsCause)
{
    const QString clip = place(s_sources->clip, "in/clip.avi");
    const QString locked = home.filePath("locked");
    place(s_sources->clip, "locked/inside.avi");
    ASSERT_TRUE(QFile::setPermissions(locked, {}));
    const QString empty = home.filePath("empty");
    QDir().mkpath(empty);
    const QString notes = home.filePath("notes");
    QDir().mkpath(notes);
    QFile text(notes + "/readme.txt");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    const QString secret = place(s_sources->clip, "secret.avi");
    ASSERT_TRUE(QFile::setPermissions(secret, {}));
    const QString gone = home.filePath("gone.avi");

    struct Refusal {
        const char* reason;
        bool retry;
    };
    const Refusal unreadableFolder{"The folder cannot be read: permission denied.", true};
    const Refusal noMedia{"No media files in this folder", false};
    const Refusal unreadableFile{"The file cannot be read: permission denied.", true};
    const struct {
        QStringList inputs;
        int exitCode;
        QMap<QString, Refusal> refused;
    } cases[] = {
        {{clip, locked, locked + "/inside.avi", empty, notes, secret, gone},
         3,
         {{locked, unreadableFolder},
          {locked + "/inside.avi", unreadableFile},
          {empty, noMedia},
          {notes, noMedia},
          {secret, unreadableFile},
          {gone, {"The file does not exist.", true}}}},
        {{empty}, 3, {{empty, noMedia}}},
        {{locked}, 3, {{locked, unreadableFolder}}},
    };
    for (const auto& c : cases) {
        const BatchRun result = run(QStringList{"--format", "mp3", "--output", out, "--json"} + c.inputs);
        const std::string said = result.err.toStdString();
        EXPECT_EQ(result.exitCode, c.exitCode) << said;
        const QMap<QString, QJsonObject> records = bySource(result);
        EXPECT_EQ(records.size(), c.inputs.size()) << said;
        EXPECT_EQ(result.summary.value("inputs").toInt(), c.inputs.size());
        for (auto refusal = c.refused.begin(); refusal != c.refused.end(); ++refusal) {
            const QJsonObject record = records.value(refusal.key());
            EXPECT_EQ(record.value("status").toString(), "refused") << refusal.key().toStdString();
            EXPECT_TRUE(record.value("reason").toString().startsWith(refusal->reason))
                << record.value("reason").toString().toStdString();
            EXPECT_EQ(record.value("retry").toBool(), refusal->retry) << refusal.key().toStdString();
            EXPECT_TRUE(result.err.contains("refused " + refusal.key() + ": " + refusal->reason)) << said;
        }
    }
    EXPECT_EQ(outputs(), QStringList{"clip.mp3"});
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A place the records or the log cannot reach, or an output folder that cannot be written, ends
// the command with 1 before anything is converted, even when the inputs give no job.
TEST_F(BatchAccount, PlacesThatCannotBeWrittenStopTheStartWithOne)
{
    const QString clip = place(s_sources->clip, "in/clip.avi");
    const QString empty = home.filePath("empty");
    QDir().mkpath(empty);
    const QString blocker = home.filePath("blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const struct {
        QStringList arguments;
        const char* said;
        qsizetype records;
    } cases[] = {
        {{"--output", blocker, empty}, "cannot be written", 1},
        {{"--output", blocker, clip}, "cannot be written", 1},
        {{"--output", out, "--log", "/proc/nope/batch.log", clip}, "the log file /proc/nope/batch.log cannot be", 0},
        {{"--output", out, "--json-file", "/proc/nope/r.jsonl", clip}, "the --json-file /proc/nope/r.jsonl", 0},
    };
    for (const auto& c : cases) {
        const BatchRun result = run(QStringList{"--format", "mp3", "--json"} + c.arguments);
        EXPECT_EQ(result.exitCode, 1) << c.said;
        EXPECT_TRUE(result.err.contains(c.said)) << result.err.toStdString();
        EXPECT_EQ(qsizetype(result.results.size()), c.records) << c.said;
        if (c.records > 0) {
            EXPECT_EQ(result.results[0].value("status").toString(), "failed");
        }
        EXPECT_FALSE(QFileInfo::exists(out)) << c.said;
    }
}

// With standard output closed the records reach --json-file whole; without one the command does
// not start, since every record would be lost.
TEST_F(BatchAccount, AClosedStandardOutputLosesNoRecord)
{
    const QString clip = place(s_sources->clip, "in/clip.avi");
    const QString closedOutput = "exec \"$@\" >&-";
    const BatchRun lost = run({"--format", "mp3", "--output", out, "--json", clip}, closedOutput);
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_TRUE(lost.err.contains("standard output is closed")) << lost.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(out));

    const QString records = home.filePath("records.jsonl");
    const BatchRun kept = run({"--format", "mp3", "--output", out, "--json", "--json-file", records, clip},
                              closedOutput);
    EXPECT_EQ(kept.exitCode, 0) << kept.err.toStdString();
    QFile file(records);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    ASSERT_EQ(lines.size(), 3) << "a record, the summary and the final line break";
    EXPECT_EQ(QJsonDocument::fromJson(lines[0]).object().value("status").toString(), "converted");
    EXPECT_TRUE(QJsonDocument::fromJson(lines[1]).object().value("summary").toBool());
    EXPECT_EQ(outputs(), QStringList{"clip.mp3"});
}

// Two sources whose names differ in a byte that is not UTF-8, into an output folder whose name is
// not UTF-8: both converted into that very folder, their records apart by their bytes, and the
// merge keeps them apart.
TEST_F(BatchAccount, NamesThatAreNotUtf8StayWholeInFoldersAndRecords)
{
    const QByteArray in = QFile::encodeName(home.filePath("in"));
    QDir().mkpath(home.filePath("in"));
    for (const char* name : {"/x\xfe.wav", "/x\xff.wav"})
        ASSERT_TRUE(QFile::copy(s_sources->tone, QFile::decodeName(in + "/tmp.wav"))
                    && ::rename((in + "/tmp.wav").constData(), (in + name).constData()) == 0);
    const QString list = home.filePath("list");
    QFile listFile(list);
    ASSERT_TRUE(listFile.open(QIODevice::WriteOnly));
    listFile.write(in + "/x\xfe.wav" + '\0' + in + "/x\xff.wav" + '\0');
    listFile.close();
    const QString records = home.filePath("records.jsonl");
    const BatchRun result = run({"--format", "mp3", "--json-file", records, "--files-from", list, "-0"},
                                QString("exec \"$@\" --output \"$(printf '%s/out\\376' '%1')\"").arg(home.path()));
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QByteArray folder = QFile::encodeName(home.path()) + "/out\xfe";
    for (const char* name : {"/x\xfe.mp3", "/x\xff.mp3"}) {
        struct stat status {};
        EXPECT_EQ(::stat((folder + name).constData(), &status), 0) << QByteArray(name).toHex().constData();
    }
    EXPECT_FALSE(QFileInfo::exists(home.filePath(QString::fromUtf8("out\xef\xbf\xbd"))));

    const BatchRun merged = batch({"--summarize", records});
    EXPECT_EQ(merged.exitCode, 0) << merged.err.toStdString();
    ASSERT_EQ(merged.results.size(), 2u);
    EXPECT_EQ(merged.results[0].value("sourceBytes").toString(), QFile::decodeName(in) + "/x%FE.wav");
    EXPECT_EQ(merged.results[1].value("sourceBytes").toString(), QFile::decodeName(in) + "/x%FF.wav");
    EXPECT_EQ(merged.results[1].value("outputBytes").toString(), QFile::decodeName(folder.chopped(1)) + "%FE/x%FF.mp3");
    // Qt cannot name these files to remove them.
    QProcess::execute("rm", {"-rf", "--", home.path()});
}

// --skip-existing takes an output for done only when this very source made it and it is whole:
// a source of the same caption in another folder is converted, each then skips onto its own
// output, and an output cut to half its bytes is made again.
TEST_F(BatchAccount, SkipExistingNeverTakesAnotherSourcesOrACutOutput)
{
    const QString first = place(s_sources->clip, "one/clip.avi");
    const QString second = place(s_sources->tone, "two/clip.wav");
    const QStringList options{"--format", "flac", "--output", out, "--json", "--skip-existing"};
    ASSERT_EQ(run(options + QStringList{first}).exitCode, 0);

    const BatchRun other = run(options + QStringList{second});
    ASSERT_EQ(other.results.size(), 1u);
    EXPECT_EQ(other.results[0].value("status").toString(), "converted");
    EXPECT_EQ(other.results[0].value("output").toString(), out + "/clip_1.flac");

    const BatchRun both = run(options + QStringList{first, second});
    EXPECT_EQ(both.exitCode, 0) << both.err.toStdString();
    const QMap<QString, QJsonObject> records = bySource(both);
    EXPECT_EQ(records.value(first).value("status").toString(), "skipped");
    EXPECT_EQ(records.value(first).value("output").toString(), out + "/clip.flac");
    EXPECT_EQ(records.value(second).value("status").toString(), "skipped");
    EXPECT_EQ(records.value(second).value("output").toString(), out + "/clip_1.flac");

    QFile cut(out + "/clip_1.flac");
    ASSERT_TRUE(cut.resize(cut.size() / 2));
    const BatchRun again = run(options + QStringList{second});
    ASSERT_EQ(again.results.size(), 1u);
    EXPECT_EQ(again.results[0].value("status").toString(), "converted");
    EXPECT_EQ(again.results[0].value("output").toString(), out + "/clip_2.flac");
    const test::Decoded whole = test::decodeFully(out + "/clip_2.flac");
    EXPECT_TRUE(whole.ok) << whole.errors.toStdString();
    EXPECT_NEAR(whole.seconds, 4, 0.15);
}

// An encoder library that writes to standard error itself (x265 without /sys, as in some
// containers) reaches the log, and standard error only under --verbose.
TEST_F(BatchAccount, WhatALibraryWritesToStandardErrorGoesToTheLogUnlessVerbose)
{
    const int unshared = QProcess::execute("unshare", {"-m", "true"});
    if (unshared == -2)
        GTEST_SKIP() << "no unshare program (Debian package util-linux), so /sys cannot be hidden";
    if (unshared != 0)
        GTEST_SKIP() << "no mount namespace of its own for this user, so /sys cannot be hidden";
    const QString clip = place(s_sources->clip, "in/clip.avi");
    const QString logFile = home.filePath("batch.log");
    const auto hevcWithoutSys = [&](const QStringList& more) {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start("unshare", QStringList{"-m", "sh", "-c", "mount -t tmpfs none /sys && exec \"$@\"", "sh",
                                             KDO_BATCH_EXE, "--format", "hevc", "--output", out, "--log", logFile}
                                     + more + QStringList{clip});
        EXPECT_TRUE(process.waitForStarted());
        return finish(process);
    };
    const BatchRun quiet = hevcWithoutSys({});
    EXPECT_EQ(quiet.exitCode, 0) << quiet.err.toStdString();
    EXPECT_FALSE(quiet.err.contains("x265")) << quiet.err.toStdString();
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains("stderr: x265 [error]")) << logged.toStdString();

    const BatchRun verbose = hevcWithoutSys({"--verbose"});
    EXPECT_EQ(verbose.exitCode, 0) << verbose.err.toStdString();
    EXPECT_TRUE(verbose.err.contains("x265 [error]")) << verbose.err.toStdString();
}

} // namespace
