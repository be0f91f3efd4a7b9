#include "batchprocess.h"
#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace kdo;
using test::BatchRun;

// The sources every test shares, made once.
struct Sources {
    QTemporaryDir dir;
    QString clip;          // 3 s, picture and sound
    QString tone;          // 3 s, sound only
    QString shortClip;     // 1 s
    QString notMedia;      // text named .avi
    QStringList longClips; // 3 x 40 s, for stopping mid-batch
};
Sources* s_sources = nullptr;

class BatchCommand : public test::BatchCommandFixture {
protected:
    static void SetUpTestSuite()
    {
        s_sources = new Sources;
        const QString root = s_sources->dir.path();
        s_sources->clip = root + "/clip.avi";
        s_sources->tone = root + "/tone.wav";
        s_sources->shortClip = root + "/short.avi";
        s_sources->notMedia = root + "/notes.avi";
        ASSERT_TRUE(test::makeClip(s_sources->clip));
        test::ClipSpec tone;
        tone.video = false;
        ASSERT_TRUE(test::makeClip(s_sources->tone, tone));
        test::ClipSpec shortClip;
        shortClip.seconds = 1;
        ASSERT_TRUE(test::makeClip(s_sources->shortClip, shortClip));
        QFile notes(s_sources->notMedia);
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("not a film\n");
        QDir().mkpath(root + "/long");
        test::ClipSpec longClip;
        longClip.seconds = 40;
        longClip.width = 640;
        longClip.height = 480;
        for (int i = 1; i <= 3; ++i) {
            s_sources->longClips << root + QString("/long/film%1.avi").arg(i);
            ASSERT_TRUE(test::makeClip(s_sources->longClips.last(), longClip));
        }
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }
};

// Every format, on the engine road and on the file server's, makes a file that decodes whole with
// the streams its kind has; the settings file is read, never written.
TEST_F(BatchCommand, EveryFormatMakesAFileThatDecodesWholeAndTheSettingsStayAsTheyWere)
{
    const QString settings = home.filePath("mine.ini");
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray stored = "[Video]\nOutFormat=3\n[MP3]\nBT=9\n";
    file.write(stored);
    file.close();
    const struct {
        const char* name;
        const char* ext;
        bool picture;
    } formats[] = {
        {"avi", ".avi", true},  {"mpeg1", ".mpg", true}, {"mpeg2", ".mpg", true}, {"mp4", ".mp4", true},
        {"3gp", ".3gp", true},  {"wmv", ".wmv", true},   {"rm", ".rm", true},     {"flv", ".flv", true},
        {"m4a", ".m4a", false}, {"mp3", ".mp3", false},  {"wma", ".wma", false},  {"wav", ".wav", false},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.name);
        const QString folder = out + "/" + f.name;
        const BatchRun run = batch({"--format", f.name, "--output", folder, "--settings", settings, "--json", "--jobs",
                                    "2", s_sources->clip, s_sources->tone});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        ASSERT_EQ(run.results.size(), 2u) << run.err.toStdString();
        QSet<QString> made;
        for (const QJsonObject& result : run.results) {
            EXPECT_EQ(result.value("status").toString(), "converted")
                << result.value("reason").toString().toStdString();
            made.insert(result.value("output").toString());
            EXPECT_GT(result.value("seconds").toDouble(), 0);
        }
        EXPECT_EQ(made, (QSet<QString>{folder + "/clip" + f.ext, folder + "/tone" + f.ext}));
        const test::Probed probed = test::probe(folder + "/clip" + f.ext);
        EXPECT_EQ(probed.count("video"), f.picture ? 1 : 0);
        EXPECT_EQ(probed.count("audio"), 1);
        for (const QString& output : made) {
            const test::Decoded decoded = test::decodeFully(output);
            EXPECT_TRUE(decoded.ok) << output.toStdString() << decoded.errors.toStdString();
            EXPECT_NEAR(decoded.seconds, 3, 0.15) << output.toStdString();
        }
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    EXPECT_FALSE(QFileInfo::exists(home.filePath("config/roradurezadadez.ini")));
}

TEST_F(BatchCommand, TrimMarksCutTheSpanOnBothRoads)
{
    for (const char* format : {"mp4", "mpeg1"}) {
        SCOPED_TRACE(format);
        const BatchRun run = batch(
            {"--format", format, "--output", out, "--begin", "1", "--end", "2.5", "--quiet", s_sources->clip});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
    ASSERT_EQ(outputs(), (QStringList{"clip.mp4", "clip.mpg"}));
    for (const QString& name : outputs()) {
        const test::Decoded decoded = test::decodeFully(out + "/" + name);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 1.5, 0.1) << name.toStdString();
    }
}

// A begin at the source's end or past it converts nothing on either road: each file fails with the
// empty-span reason and leaves no output.
TEST_F(BatchCommand, ABeginAtOrPastTheEndFailsOnBothRoads)
{
    for (const char* format : {"mp4", "mp3", "mpeg1"}) {
        // The clip's stated length is 3.04 s (its last frame).
        for (const char* begin : {"3.04", "9"}) {
            SCOPED_TRACE(std::string(format) + " from " + begin);
            const BatchRun run = batch(
                {"--format", format, "--output", out, "--begin", begin, "--json", "--quiet", s_sources->clip});
            EXPECT_EQ(run.exitCode, 1) << run.err.toStdString();
            ASSERT_EQ(run.results.size(), 1u) << run.err.toStdString();
            EXPECT_EQ(run.results[0].value("status").toString(), "failed");
            EXPECT_TRUE(
                run.results[0].value("reason").toString().startsWith("The marked span holds nothing to convert"))
                << run.results[0].value("reason").toString().toStdString();
        }
    }
    EXPECT_TRUE(outputs().isEmpty()) << outputs().join(' ').toStdString();
}

// A size is used where the format has one; where the profile sets it, the command says it is not used.
TEST_F(BatchCommand, SizeIsUsedWhereTheFormatHasOneAndOtherwiseAWarningSaysSo)
{
    const struct {
        const char* format;
        const char* output;
        int width;
        bool warned;
    } cases[] = {
        {"flv", "clip.flv", 176, false},
        {"mpeg2", "clip.mpg", 176, false},
        {"wmv", "clip.wmv", 320, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.format);
        const BatchRun run = batch(
            {"--format", c.format, "--output", out, "--size", "176x144", "--quiet", s_sources->clip});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.err.contains("--size does not apply"), c.warned) << run.err.toStdString();
        const test::Probed probed = test::probe(out + "/" + c.output);
        ASSERT_TRUE(probed.first("video"));
        EXPECT_EQ(probed.first("video")->width, c.width);
    }
}

// Folders are taken one level deep with the window's extensions; files too short or unreadable are
// listed with their reasons, and the rest of the batch converts.
TEST_F(BatchCommand, RefusedFilesAreListedWithTheirReasonsAndTheRestConverts)
{
    const QString folder = home.filePath("in");
    QDir().mkpath(folder + "/deeper");
    for (const QString& source : {s_sources->clip, s_sources->shortClip, s_sources->notMedia})
        ASSERT_TRUE(QFile::copy(source, folder + "/" + QFileInfo(source).fileName()));
    ASSERT_TRUE(QFile::copy(s_sources->clip, folder + "/deeper/nested.avi"));
    ASSERT_TRUE(QFile::copy(s_sources->clip, folder + "/clip.txt"));
    const BatchRun run = batch({"--format", "mp3", "--output", out, "--json", folder, home.filePath("gone.avi")});
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_TRUE(run.err.contains("refused " + folder
                                 + "/short.avi: It lasts 1.0 seconds; files shorter than 2 "
                                   "seconds are not added."))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("refused " + folder + "/notes.avi: ")) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("refused " + home.filePath("gone.avi") + ": ")) << run.err.toStdString();
    EXPECT_EQ(run.err.count("refused "), 3);
    // A record for every input, then the summary.
    ASSERT_EQ(run.results.size(), 4u);
    QMap<QString, QString> statuses;
    for (const QJsonObject& result : run.results)
        statuses[QFileInfo(result.value("source").toString()).fileName()] = result.value("status").toString();
    EXPECT_EQ(statuses, (QMap<QString, QString>{{"clip.avi", "converted"},
                                                {"short.avi", "refused"},
                                                {"notes.avi", "refused"},
                                                {"gone.avi", "refused"}}));
    EXPECT_EQ(run.summary.value("refused").toInt(), 3);
    EXPECT_EQ(run.summary.value("converted").toInt(), 1);
    EXPECT_EQ(run.summary.value("inputs").toInt(), 4);
    EXPECT_EQ(outputs(), QStringList{"clip.mp3"});
}

// Eight sources with one caption on four workers, and a file already in the folder under the
// first name: every job gets a name of its own and the existing file is left as it was.
TEST_F(BatchCommand, NamesNeverClashUnderFourJobsAndNothingIsOverwritten)
{
    QStringList sources;
    for (int i = 0; i < 8; ++i) {
        const QString folder = home.filePath(QString("in%1").arg(i));
        QDir().mkpath(folder);
        sources << folder + "/clip.avi";
        ASSERT_TRUE(QFile::copy(s_sources->clip, sources.last()));
    }
    QDir().mkpath(out);
    QFile existing(out + "/clip.mp3");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("keep me");
    existing.close();

    const BatchRun run = batch(QStringList{"--format", "mp3", "--output", out, "--json", "--jobs", "4"} + sources);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.results.size(), 8u);
    QStringList expected{"clip.mp3"};
    for (int k = 1; k <= 8; ++k)
        expected << QString("clip_%1.mp3").arg(k);
    EXPECT_EQ(outputs(), expected);
    QSet<QString> named;
    for (const QJsonObject& result : run.results)
        named.insert(result.value("output").toString());
    EXPECT_EQ(named.size(), 8);
    EXPECT_FALSE(named.contains(out + "/clip.mp3"));
    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), "keep me");
    for (int k = 1; k <= 8; ++k) {
        const test::Decoded decoded = test::decodeFully(out + QString("/clip_%1.mp3").arg(k));
        EXPECT_TRUE(decoded.ok) << k << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3, 0.15) << k;
    }
}

TEST_F(BatchCommand, BadUsageEndsWithTwoAndAnUnwritableOutputWithOneBeforeAnythingRuns)
{
    const struct {
        QStringList arguments;
        const char* said;
    } usage[] = {
        {{"--format", "mov", s_sources->clip}, "unknown format"},
        {{"--jobs", "0", s_sources->clip}, "--jobs takes"},
        {{}, "no file or folder"},
        {{"--settings", home.filePath("none.ini"), s_sources->clip}, "does not exist"},
    };
    for (const auto& u : usage) {
        const BatchRun run = batch(QStringList{"--output", out} + u.arguments);
        EXPECT_EQ(run.exitCode, 2) << u.said;
        EXPECT_TRUE(run.err.contains(u.said)) << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(out));

    QFile blocker(out);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const BatchRun run = batch({"--output", out, "--format", "mp3", "--json", s_sources->clip});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("cannot be written")) << run.err.toStdString();
    ASSERT_EQ(run.results.size(), 1u);
    EXPECT_EQ(run.results[0].value("status").toString(), "failed");
    EXPECT_TRUE(run.results[0].value("reason").toString().startsWith("The output folder"));
}

// The usage names the command as its users call it, however it was started: a path with a blank
// once left half of itself in the usage line.
TEST_F(BatchCommand, TheUsageNamesTheCommandWhereverItWasStartedFrom)
{
    const QString folder = home.filePath("my tools");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString started = folder + "/kivdezud-batch";
    ASSERT_TRUE(QFile::link(KDO_BATCH_EXE, started));
    for (const QString& argument : {QStringLiteral("--help"), QStringLiteral("--no-such-option")}) {
        QProcess process;
        process.start(started, {argument});
        ASSERT_TRUE(process.waitForFinished());
        const QString said = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
        EXPECT_TRUE(said.split('\n').contains("Usage: kivdezud-batch [options] FILE|FOLDER...")) << said.toStdString();
        EXPECT_FALSE(said.contains("my tools")) << said.toStdString();
    }
}

TEST_F(BatchCommand, SkipExistingConvertsOnlyWhatHasNoOutputYet)
{
    ASSERT_EQ(batch({"--format", "wav", "--output", out, "--quiet", s_sources->clip, s_sources->tone}).exitCode, 0);
    ASSERT_TRUE(QFile::remove(out + "/tone.wav"));
    const BatchRun run = batch(
        {"--format", "wav", "--output", out, "--json", "--skip-existing", s_sources->clip, s_sources->tone});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.results.size(), 2u);
    QMap<QString, QString> statuses;
    for (const QJsonObject& result : run.results)
        statuses[QFileInfo(result.value("source").toString()).fileName()] = result.value("status").toString();
    EXPECT_EQ(statuses.value("clip.avi"), "skipped");
    EXPECT_EQ(statuses.value("tone.wav"), "converted");
    EXPECT_EQ(outputs(), (QStringList{"clip.wav", "tone.wav"}));
}

// A stop mid-batch, on either road, ends every running job: each input has one record, written
// before the exit, and the folder holds only whole files, plus with --keep-stopped the stopped
// jobs' valid shorter ones; no partial file, no name claim.
TEST_F(BatchCommand, SignalsMidBatchRecordEveryInputAndLeaveOnlyValidFiles)
{
    const struct {
        int signal;
        const char* format;
        int exitCode;
        bool keep;
    } stops[] = {{SIGINT, "mp4", 130, true}, {SIGTERM, "mpeg2", 143, false}, {SIGHUP, "mp4", 129, false}};
    for (const auto& s : stops) {
        SCOPED_TRACE(s.signal);
        const QString folder = out + QString("/%1").arg(s.signal);
        QProcess process;
        QStringList arguments{"--format", s.format, "--output", folder, "--json", "--jobs", "2"};
        if (s.keep)
            arguments << "--keep-stopped";
        start(process, arguments + s_sources->longClips);
        // Stop once the first job writes its file.
        for (int i = 0; i < 1000 && QDir(folder).entryList({".kdo-partial-*"}, QDir::Files | QDir::Hidden).isEmpty();
             ++i)
            QThread::msleep(10);
        QThread::msleep(100);
        ::kill(pid_t(process.processId()), s.signal);
        const BatchRun run = finish(process);
        EXPECT_EQ(run.exitCode, s.exitCode) << run.err.toStdString();
        QSet<QString> reported;
        QSet<QString> sources;
        int stopped = 0;
        for (const QJsonObject& result : run.results) {
            sources.insert(result.value("source").toString());
            const QString output = result.value("output").toString();
            const bool wasStopped = result.value("status").toString() == "stopped";
            stopped += wasStopped;
            if (output.isEmpty())
                continue;
            EXPECT_TRUE(s.keep || !wasStopped) << output.toStdString();
            reported.insert(QFileInfo(output).fileName());
            const test::Decoded decoded = test::decodeFully(output);
            EXPECT_TRUE(decoded.ok) << output.toStdString() << decoded.errors.toStdString();
            EXPECT_GT(decoded.seconds, 0);
            if (wasStopped)
                EXPECT_LT(decoded.seconds, 39);
            else
                EXPECT_NEAR(decoded.seconds, 40, 0.15);
        }
        EXPECT_EQ(run.results.size(), 3u);
        EXPECT_EQ(sources, QSet<QString>(s_sources->longClips.begin(), s_sources->longClips.end()));
        EXPECT_GE(stopped, 1);
        EXPECT_EQ(run.summary.value("stopped").toInt(), stopped);
        const QStringList left = filesIn(folder);
        EXPECT_EQ(QSet<QString>(left.begin(), left.end()), reported);
    }
}

// Servers without a display: the executable needs no display library at all.
// Names that are not valid UTF-8, in a folder and as an argument, in a UTF-8 locale: each is
// converted under its own bytes, none is passed over.
TEST_F(BatchCommand, NamesThatAreNotUtf8AreConvertedByTheirBytes)
{
    const QByteArray folder = QFile::encodeName(home.filePath("odd"));
    ASSERT_EQ(::mkdir(folder.constData(), 0700), 0);
    QFile clip(s_sources->tone);
    ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
    const QByteArray data = clip.readAll();
    for (const QByteArray& name : {QByteArray("in folder \xff.wav"), QByteArray("argument \xe9t\xe9.wav")}) {
        const int fd = ::open((folder + "/" + name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        ASSERT_GE(fd, 0);
        ASSERT_EQ(::write(fd, data.constData(), std::size_t(data.size())), data.size());
        ::close(fd);
    }
    const QByteArray scan = folder + "/scan";
    ASSERT_EQ(::mkdir(scan.constData(), 0700), 0);
    ASSERT_EQ(::rename((folder + "/in folder \xff.wav").constData(), (scan + "/in folder \xff.wav").constData()), 0);

    // The argument's bytes pass through the shell, which a QString argument list could not carry.
    QProcess process;
    QProcessEnvironment env = environment();
    env.insert("LC_ALL", "C.UTF-8");
    env.insert("BATCH", KDO_BATCH_EXE);
    env.insert("OUT", out);
    env.insert("SCAN", QFile::decodeName(scan));
    env.insert("ODD", QFile::decodeName(folder));
    process.setProcessEnvironment(env);
    process.start("/bin/sh", {"-c", "exec \"$BATCH\" --format mp3 --output \"$OUT\" --json \"$SCAN\" "
                                    "\"$ODD/$(printf 'argument \\351t\\351.wav')\""});
    ASSERT_TRUE(process.waitForStarted());
    const BatchRun run = finish(process);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    ASSERT_EQ(run.results.size(), 2u) << run.err.toStdString();
    for (const QJsonObject& result : run.results)
        EXPECT_EQ(result.value("status").toString(), "converted") << result.value("reason").toString().toStdString();

    QStringList made;
    for (const char* name : {"in folder \xff.mp3", "argument \xe9t\xe9.mp3"}) {
        const QByteArray path = QFile::encodeName(out) + "/" + name;
        struct stat status {};
        EXPECT_EQ(::stat(path.constData(), &status), 0) << "no output named " << QByteArray(name).toHex().constData();
        EXPECT_GT(status.st_size, 1000);
    }
    EXPECT_TRUE(run.err.contains(QString::fromUtf8("in folder \xef\xbf\xbd.wav"))) << run.err.toStdString();
}

// libav's own messages stay off standard error unless --verbose; --log keeps them, with each
// file's outcome and timing.
TEST_F(BatchCommand, LibavMessagesGoToTheLogAndToStandardErrorOnlyWhenVerbose)
{
    // A clip with a stretch of garbage in its middle: the decoder complains and goes on.
    QFile source(s_sources->clip);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray data = source.readAll();
    for (qsizetype i = data.size() * 2 / 5; i < data.size() * 3 / 5; i += 7)
        data[i] = char(0xa5);
    const QString damaged = home.filePath("damaged.avi");
    QFile copy(damaged);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(data);
    copy.close();

    const QString logFile = home.filePath("logs/batch.log");
    const BatchRun quiet = batch({"--format", "mp3", "--output", out, "--log", logFile, damaged});
    EXPECT_FALSE(quiet.err.contains(" @ 0x")) << quiet.err.toStdString();
    QFile log(logFile);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString logged = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(logged.contains(" libav: [")) << logged.toStdString();
    EXPECT_TRUE(logged.contains("kivdezud-batch started: --format mp3")) << logged.toStdString();
    EXPECT_TRUE(logged.contains(QRegularExpression(" (converted|failed) " + QRegularExpression::escape(damaged))))
        << logged.toStdString();

    // --quiet leaves standard error to the command's own failures, refusals and warnings.
    const BatchRun silent = batch({"--format", "mp3", "--output", out, "--quiet", damaged, s_sources->notMedia});
    for (const QString& line : silent.err.split('\n', Qt::SkipEmptyParts))
        EXPECT_TRUE(line.startsWith("failed ") || line.startsWith("refused ") || line.startsWith("kivdezud-batch: "))
            << line.toStdString();

    const BatchRun verbose = batch({"--format", "mp3", "--output", out, "--verbose", damaged});
    EXPECT_TRUE(verbose.err.contains(" @ 0x")) << verbose.err.toStdString();
}

TEST_F(BatchCommand, LinksNoWidgetsAndRunsWithoutADisplay)
{
    QProcess readelf;
    readelf.start("readelf", {"-d", KDO_BATCH_EXE});
    ASSERT_TRUE(readelf.waitForFinished());
    const QString needed = QString::fromUtf8(readelf.readAllStandardOutput());
    EXPECT_TRUE(needed.contains("libQt6Core.so")) << needed.toStdString();
    for (const char* library : {"libQt6Widgets", "libQt6Gui", "libQt6Multimedia", "libX11", "libxcb", "libGL"})
        EXPECT_FALSE(needed.contains(library)) << library;
    const BatchRun run = batch({"--format", "mp3", "--output", out, "--quiet", s_sources->tone});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(outputs(), QStringList{"tone.mp3"});
}

} // namespace
