/*
 * End-to-end tests of how media enters the job list: generated clips and broken files are offered
 * through the folder chooser, the file dialog and `openPaths`, and each test checks which become
 * rows and which raise a refusal. The fixture builds the real main window over a temporary
 * configuration, and every dialog it opens is recorded in `log`. `dialogs` hands out queued
 * `answers` and `fileSelections`, and `answerNextModal` drives the real `Tfm_dir`. Tests fill
 * those queues before calling the window.
 */
#include "app/ffmpegjobengines.h"
#include "dialogs/tfm_dir.h"
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "engine/editor/ffmpegvideoedit.h"
#include "engine/fileserver/videofile.h"
#include "engine/skin/surfaceskin.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/tfm_main.h"
#include "platform/activitylog.h"
#include "platform/paths.h"
#include "support/media.h"
#include "widgets/modal.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using namespace kdo;

// Sets only the length, the presence of video and the extra codec arguments; every other field
// keeps its default, so a caller needing a frame size sets it afterwards.
test::ClipSpec clipSpec(double seconds, bool video = true, QStringList codecArgs = {})
{
    test::ClipSpec clip;
    clip.seconds = seconds;
    clip.video = video;
    clip.codecArgs = std::move(codecArgs);
    return clip;
}

// The main window with the real engine probe and the real skin; message boxes and the file dialog
// are answered by script, the folder chooser is the real one.
class Intake : public ::testing::Test {
protected:
    QTemporaryDir config;
    QTemporaryDir media;
    test::CallLog log;
    FfmpegVideoEdit videoEdit;
    FfmpegVideoFile write;
    // Built from `log`, which is declared above it, so every scripted dialog lands in the same
    // call log the tests read.
    test::ScriptedDialogs dialogs{log};
    SurfaceSkin skin;
    // Members are constructed in declaration order, so `config` already exists when its path is
    // taken here.
    ActivityLog activityLog{config.filePath("state/kivdezud.log")};
    std::unique_ptr<Tfm_main> window;

    void SetUp() override
    {
        // Set before the window is constructed, so paths it resolves from these variables fall
        // inside the temporary directory.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.filePath("data").toUtf8());
        window = std::make_unique<Tfm_main>(
            MainServices{videoEdit, write, dialogs, skin, activityLog, FfmpegJobEngines::factory()});
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // Start-up must raise no message box, because the tests count `messageBox` entries as
        // refusals.
        ASSERT_TRUE(log.matching("messageBox").isEmpty()) << "the start-up failed";
    }
    void TearDown() override
    {
        // The window is destroyed while the variables still point at the temporary directory.
        window.reset();
        qunsetenv("XDG_CONFIG_HOME");
        qunsetenv("XDG_DATA_HOME");
    }

    QString path(const QString& name) const { return QDir(media.path()).filePath(name); }
    void writeBytes(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    JobList& jobs() { return window->jobList(); }
    // Caption and time column of each row, sorted (a folder scan goes in file-system order).
    QStringList sortedRows()
    {
        QStringList rows;
        for (int i = 0; i < jobs().rowCount(); ++i)
            rows << jobs().LV()->topLevelItem(i)->text(0) + " " + jobs().LV()->topLevelItem(i)->text(2);
        rows.sort();
        return rows;
    }
    // The rows with their lengths in whole seconds, for sources whose exact length varies by codec.
    QStringList sortedRowsInSeconds()
    {
        QStringList rows = sortedRows();
        // Drops a trailing millisecond part, so "good 00:00:03.040" becomes "good 00:00:03", while
        // "sound 00:00:04" is left unchanged.
        rows.replaceInStrings(QRegularExpression(QStringLiteral("\\.\\d{3}$")), QString());
        return rows;
    }
};

TEST_F(Intake, AFolderOfRealAndBrokenMediaAddsOnlyThePlayableFilesOfTwoSecondsOrMore)
{
    ASSERT_TRUE(test::makeClip(path("good.avi"), clipSpec(3.0)));
    ASSERT_TRUE(test::makeClip(path("sound.MP4"), clipSpec(4.0, false)));
    // One second long, under the two-second minimum, so it is refused although it plays.
    ASSERT_TRUE(test::makeClip(path("short.mpg"), clipSpec(1.0, true, {"-c:v", "mpeg1video", "-c:a", "mp2"})));
    ASSERT_TRUE(test::makeClip(path("whole.mp4"), clipSpec(3.0)));
    QFile whole(path("whole.mp4"));
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    // Keeps the first third of a valid MP4, then removes the whole file so that only the broken
    // copy is scanned.
    writeBytes("truncated.mp4", whole.read(whole.size() / 3));
    QFile::remove(path("whole.mp4"));
    writeBytes("empty.avi", {});
    // 64 KiB of random bytes named as a VOB.
    QByteArray noise(64 * 1024, '\0');
    for (char& c : noise)
        c = char(QRandomGenerator::global()->generate() & 0xff);
    writeBytes("random.vob", noise);
    writeBytes("notes.flv", "these are no moving pictures\n");
    // Not a media extension, so it is expected to raise no refusal; five refusals are counted
    // below.
    writeBytes("skipped.txt", "not looked at");

    test::answerNextModal([&](QWidget* w) {
        auto* dir = qobject_cast<Tfm_dir*>(w);
        ASSERT_TRUE(dir);
        ASSERT_TRUE(dir->selectFolder(media.path()));
        dir->btn_okClick();
    });
    // Eight `No` answers cover more than the five refusals expected.
    dialogs.answers = QList<Dialogs::Button>(8, Dialogs::Button::No);
    window->addFolder();

    // The audio-only file is listed despite its upper-case extension, with a length showing no
    // fraction.
    EXPECT_EQ(sortedRows(), (QStringList{"good 00:00:03.040", "sound 00:00:04"}));
    QStringList refused = log.matching("messageBox");
    refused.sort();
    ASSERT_EQ(refused.size(), 5) << refused.join('\n').toStdString();
    for (const char* name : {"empty.avi", "notes.flv", "random.vob", "short.mpg", "truncated.mp4"})
        EXPECT_EQ(refused.filter(QString("|") + name + " can not be supported").size(), 1) << name;
    EXPECT_EQ(log.matching("openUrl").size(), 0);
}

TEST_F(Intake, AwkwardNamesAreProbedAndListedExactly)
{
    const QStringList names = {"with space.avi", "quote\"d'.avi", "semi;colon $(x).avi", "-leading.avi",
                               "Ünïcødé Видео.avi"};
    QStringList paths;
    for (const QString& name : names) {
        ASSERT_TRUE(test::makeClip(path(name), clipSpec(2.5)));
        paths << path(name);
    }
    // The dialog returns the paths in this order, and the rows are checked index by index in the
    // same order, unlike a folder scan.
    dialogs.fileSelections << paths;
    window->addFiles();

    ASSERT_EQ(jobs().rowCount(), 5) << log.matching("messageBox").join('\n').toStdString();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(window->state().jobTable[std::size_t(i)].sourcePath, paths[i]);
        // The caption is the file name with its four-character ".avi" removed; quotes, `$()` and a
        // leading dash arrive unchanged.
        EXPECT_EQ(jobs().LV()->topLevelItem(i)->text(0), QString(names[i]).chopped(4));
        EXPECT_EQ(jobs().LV()->topLevelItem(i)->text(2), "00:00:02.560");
    }
    // The file dialog is opened exactly once, on the videos folder.
    EXPECT_EQ(log.matching("openFiles"), QStringList{"openFiles(" + videosFolder() + ")"});
}

// Today's camera, web and music files, each made by ffmpeg in its usual codecs, are probed by the
// real engine and taken by every road: the folder chooser, the file dialog, and the paths of the
// command line and of drops (a folder and single files). A short one is refused as any source is.
TEST_F(Intake, TodaysKindsAreReadByTheEngineOnEveryRoad)
{
    const QList<std::pair<QString, QStringList>> kinds = {
        {"phone.mov", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"}},
        {"film.mkv", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "libopus"}},
        {"web.webm", {"-c:v", "libvpx", "-deadline", "realtime", "-cpu-used", "8", "-c:a", "libopus"}},
        {"broadcast.ts", {"-c:v", "mpeg2video", "-c:a", "mp2"}},
        {"camera.mts", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "ac3"}},
        {"disc.m2ts", {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "ac3"}},
        {"free.ogv", {"-c:v", "libtheora", "-c:a", "libvorbis"}},
        {"song.mp3", {"-c:a", "libmp3lame"}},
        {"tune.m4a", {"-c:a", "aac"}},
        {"raw.aac", {"-c:a", "aac"}},
        {"take.wav", {"-c:a", "pcm_s16le"}},
        {"lossless.flac", {"-c:a", "flac"}},
        {"vorbis.ogg", {"-c:a", "libvorbis"}},
        {"voice.opus", {"-c:a", "libopus"}},
        {"windows.wma", {"-c:a", "wmav2"}},
    };
    QStringList paths;
    QStringList expectedRows;
    for (const auto& [name, codecs] : kinds) {
        // A kind counts as audio-only when its arguments name no video codec.
        const bool audioOnly = !codecs.contains("-c:v");
        test::ClipSpec clip = clipSpec(3.5, !audioOnly, codecs);
        clip.width = 160;
        clip.height = 120;
        ASSERT_TRUE(test::makeClip(path(name), clip));
        paths << path(name);
        // The caption is the name up to its first dot, and the length is compared in whole
        // seconds: 3.5 s is expected as "00:00:03".
        expectedRows << QString(name).section('.', 0, 0) + " 00:00:03";
    }
    expectedRows.sort();
    // Made after the expected rows are built, so it is the one refusal each road must raise.
    ASSERT_TRUE(test::makeClip(path("short.webm"), clipSpec(1.0, true, {"-c:v", "libvpx", "-c:a", "libopus"})));
    const QString refusal = "messageBox(Information|short.webm can not be supported";
    dialogs.answers = {Dialogs::Button::No};

    test::answerNextModal([&](QWidget* w) {
        auto* dir = qobject_cast<Tfm_dir*>(w);
        ASSERT_TRUE(dir);
        ASSERT_TRUE(dir->selectFolder(media.path()));
        dir->btn_okClick();
    });
    window->addFolder();
    EXPECT_EQ(sortedRowsInSeconds(), expectedRows) << log.matching("messageBox").join('\n').toStdString();
    EXPECT_EQ(log.matching(refusal).size(), 1);

    // Refills the answers and empties both the list and the log, so each road's rows and its
    // single refusal are counted on their own.
    const auto rowsAfter = [&](const char* road, const std::function<void()>& add) {
        dialogs.answers = {Dialogs::Button::Yes, Dialogs::Button::No};
        window->clearJobs();
        // A failed `ASSERT` here returns only from the lambda, not from the test.
        ASSERT_EQ(jobs().rowCount(), 0);
        log.clear();
        add();
        EXPECT_EQ(sortedRowsInSeconds(), expectedRows) << road << "\n"
                                                       << log.matching("messageBox").join('\n').toStdString();
        EXPECT_EQ(log.matching(refusal).size(), 1) << road;
    };
    rowsAfter("file dialog", [&] {
        dialogs.fileSelections << paths + QStringList{path("short.webm")};
        window->addFiles();
    });
    // Passes the folder itself, which must be scanned like the chooser's choice.
    rowsAfter("folder argument", [&] { window->openPaths({media.path()}); });
    rowsAfter("file arguments", [&] { window->openPaths(paths + QStringList{path("short.webm")}); });
}

} // namespace
