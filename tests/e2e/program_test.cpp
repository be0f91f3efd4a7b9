// The whole main window with the real engine, file server and skin: batches started and stopped
// by skin clicks, and the close of the window in the middle of a batch. Scripted dialogs pick the
// files and record the folder opening.
#include "widgets/realservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"
#include "widgets/batchwait.h"
#include "support/media.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

namespace {

using namespace kdo;

class Program : public ::testing::Test, protected test::RealServices {
protected:
    static void SetUpTestSuite()
    {
        s_media = new QTemporaryDir;
        test::ClipSpec shortClip;
        shortClip.width = 160;
        shortClip.height = 120;
        ASSERT_TRUE(test::makeClip(s_media->filePath("short.avi"), shortClip));
        test::ClipSpec longClip;
        longClip.seconds = 20;
        longClip.width = 640;
        longClip.height = 480;
        ASSERT_TRUE(test::makeClip(s_media->filePath("long.avi"), longClip));
    }
    static void TearDownTestSuite()
    {
        delete s_media;
        s_media = nullptr;
    }
    static QTemporaryDir* s_media;

    std::unique_ptr<Tfm_main> window;
    QString out;

    void SetUp() override
    {
        out = home.filePath("out");
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        // A first start: the settings file was made with its defaults; the output goes to a test folder.
        window->state().settings.outputFolder = out;
    }

    void addFiles(const QStringList& names)
    {
        QStringList paths;
        for (const QString& name : names)
            paths << s_media->filePath(name);
        dialogs.fileSelections << paths;
        emit skin.OnClick("addfile");
        ASSERT_EQ(window->jobList().rowCount(), names.size());
    }
    void pickFormat(int format)
    {
        window->formatPanel().selectOutputFormat(format);
        window->formatPanel().applyOutputFormat();
    }
    QStringList statuses() const
    {
        QStringList all;
        for (int row = 0; row < window->jobList().rowCount(); ++row)
            all << window->jobList().LV()->topLevelItem(row)->text(3);
        return all;
    }
    QStringList outputs() const { return QDir(out).entryList(QDir::Files, QDir::Name); }
};

QTemporaryDir* Program::s_media = nullptr;

TEST_F(Program, ConvertClickConvertsTheListAndOpensTheFolder)
{
    addFiles({"short.avi", "short.avi"});
    for (const int format : {2, 3}) {
        pickFormat(format);
        dialogs.answers = {Dialogs::Button::Yes}; // asked the second time: convert the finished rows again
        ASSERT_TRUE(test::runBatchToEnd(
            window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
        EXPECT_EQ(statuses(), (QStringList{"Finish", "Finish"})) << format;
    }
    EXPECT_EQ(outputs(), (QStringList{"short.mp4", "short.mpg", "short_1.mp4", "short_1.mpg"}));
    for (const QString& file : outputs()) {
        const test::Decoded decoded = test::decodeFully(out + "/" + file);
        EXPECT_TRUE(decoded.ok) << file.toStdString() << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3, 0.5) << file.toStdString();
    }
    EXPECT_EQ(log.matching("openPath").size(), 2);
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Convert|2 files were already converted. Convert them again?)"});
}

// The formats after the twelve go through the window's format list, their stored settings and the
// real engine like the others.
TEST_F(Program, EncodedFormatsConvertWithTheirStoredSettings)
{
    QListWidget* list = window->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->count(), kOutputFormatCount);
    EXPECT_EQ(list->item(FormatMkv)->text(), "MKV - Matroska Video (*.mkv)");

    IniFile& ini = window->state().settings.ini();
    writeSetting(ini, key::MkvVc, 2);  // AV1
    writeSetting(ini, key::MkvAc, 2);  // FLAC
    writeSetting(ini, key::OpusAb, 9); // 96 kbit/s
    addFiles({"short.avi"});
    struct Case {
        int format;
        const char* file;
        const char* video;
        const char* audio;
    };
    for (const Case& c : {Case{FormatHevcMp4, "short.mp4", "hevc", "aac"}, Case{FormatMkv, "short.mkv", "av1", "flac"},
                          Case{FormatOpus, "short.opus", "", "opus"}}) {
        SCOPED_TRACE(c.file);
        pickFormat(c.format);
        dialogs.answers = {Dialogs::Button::Yes}; // the row finished in the format before converts again
        ASSERT_TRUE(test::runBatchToEnd(
            window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
        EXPECT_EQ(statuses(), QStringList{"Finish"});
        const QString file = out + "/" + c.file;
        const test::Probed probed = test::probe(file);
        ASSERT_TRUE(probed.ok);
        EXPECT_EQ(probed.count("video"), QString(c.video).isEmpty() ? 0 : 1);
        if (probed.first("video")) {
            EXPECT_EQ(probed.first("video")->codec, c.video);
            EXPECT_EQ(probed.first("video")->width, 160);
        }
        ASSERT_NE(probed.first("audio"), nullptr);
        EXPECT_EQ(probed.first("audio")->codec, c.audio);
        const test::Decoded decoded = test::decodeFully(file);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3, 0.5);
    }
    // Only the question before each batch after the first.
    EXPECT_EQ(log.matching("messageBox"),
              QStringList(2, "messageBox(Convert|1 file was already converted. Convert it again?)"));
}

TEST_F(Program, StopClickEndsTheBatchOnceTheJobHasWoundDown)
{
    addFiles({"long.avi", "short.avi"});
    pickFormat(0);
    QString titleWhileStopping;
    QTimer::singleShot(300, &skin, [this, &titleWhileStopping] {
        emit skin.OnClick("stop");
        titleWhileStopping = window->windowTitle();
    });
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    EXPECT_EQ(titleWhileStopping, QString::fromUtf8("Stopping… – Kiv Dezud Oriduzaze"));
    EXPECT_EQ(window->windowTitle(), "Kiv Dezud Oriduzaze");
    // The stopped job's shorter file is there the moment the batch has ended.
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Ready"}));
    ASSERT_EQ(outputs(), QStringList{"long.avi"});
    const test::Decoded decoded = test::decodeFully(out + "/long.avi");
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_LT(decoded.seconds, 19);
    EXPECT_FALSE(window->state().converting);
    EXPECT_EQ(log.matching("openPath").size(), 1);
}

// The close stops the batch and waits, saying so, until its jobs have wound down: the job list is
// saved with what they really made.
TEST_F(Program, ClosingTheWindowInABatchStopsItAndSavesTheSettingsOnceTheJobsHaveEnded)
{
    addFiles({"long.avi", "short.avi"});
    pickFormat(2);
    bool visibleWhileStopping = false;
    QTimer::singleShot(300, window.get(), [this, &visibleWhileStopping] {
        window->close();
        visibleWhileStopping = window->isVisible() && window->state().stopping;
    });
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    EXPECT_TRUE(visibleWhileStopping);
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    EXPECT_EQ(statuses(), (QStringList{"Stopped", "Ready"}));
    EXPECT_FALSE(window->state().converting);
    EXPECT_FALSE(window->state().settings.settingsIni); // saved and released
    EXPECT_EQ(IniFile(settingsFilePath()).readInteger("Video", "OutFormat", -1), 2);
    // Neither the restart question nor the folder: the program is closing.
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
    EXPECT_TRUE(log.matching("openPath").isEmpty());
    ASSERT_EQ(outputs(), QStringList{"long.mpg"});
    const test::Decoded decoded = test::decodeFully(out + "/long.mpg");
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_LT(decoded.seconds, 19);
    QFile saved(jobListFilePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("\"status\": \"Stopped\""));
}

// Stop, a Convert at once after it, and the close, at moments a seeded random clock picks, with 1,
// 2 and 4 files at once on both roads: every "Finish" row has its whole file, every "Stopped" row
// its shorter one, no other row a file, nothing partial or claimed is left, and no batch starts
// before the last one has ended.
class StopAtAnyMoment : public Program, public ::testing::WithParamInterface<int> {
protected:
    int batchesRunning = 0;
    int mostAtOnce = 0;

    void SetUp() override
    {
        Program::SetUp();
        window->state().settings.ini().writeInteger("Video", "FilesAtOnce", GetParam());
        window->state().settings.ini().writeBool("Video", "Open", false);
        QObject::connect(&window->conversionDriver(), &ConversionDriver::batchStarted,
                         [this] { mostAtOnce = std::max(mostAtOnce, ++batchesRunning); });
        QObject::connect(&window->conversionDriver(), &ConversionDriver::batchEnded, [this] { --batchesRunning; });
    }

    // Each row's file of this round: whole for "Finish", shorter for "Stopped", none otherwise.
    void checkRows(const QStringList& sources, int round)
    {
        for (int row = 0; row < int(sources.size()); ++row) {
            const Timerec& job = window->state().jobTable[std::size_t(row)];
            const QString status = statuses()[row];
            SCOPED_TRACE(QStringLiteral("round %1, row %2: %3 %4")
                             .arg(round)
                             .arg(row)
                             .arg(status, job.failureReason)
                             .toStdString());
            const double length = sources[row] == "long.avi" ? 20 : 3;
            if (status != "Finish" && status != "Stopped") {
                EXPECT_TRUE(status == "Interrupted" || status == "Ready");
                continue;
            }
            m_filesMade.insert(job.outputPath);
            ASSERT_TRUE(QFileInfo(job.outputPath).isFile()) << job.outputPath.toStdString();
            const test::Decoded decoded = test::decodeFully(job.outputPath);
            EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
            if (status == "Finish")
                EXPECT_NEAR(decoded.seconds, length, 0.3);
            else
                EXPECT_LT(decoded.seconds, length - 0.05);
        }
        const QStringList left = QDir(out).entryList({".kdo-partial-*", ".kdo-claim-*"},
                                                     QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        EXPECT_EQ(outputs().size(), m_filesMade.size());
    }

private:
    QSet<QString> m_filesMade; // what the rows of every round so far say they made
};

TEST_P(StopAtAnyMoment, LeavesOnlyWholeOrKeptShorterFilesAndNeverOverlapsBatches)
{
    const QStringList sources{"long.avi", "short.avi", "long.avi", "short.avi", "short.avi"};
    addFiles(sources);
    std::mt19937 random(1234 + GetParam());
    std::uniform_int_distribution<int> moment(50, 2500);
    const int formats[] = {FormatAvi, FormatMpeg2, FormatMpeg4, FormatMkv};
    for (int round = 0; round < 4; ++round) {
        pickFormat(formats[round]);
        QTimer::singleShot(moment(random), &skin, [this] {
            emit skin.OnClick("stop");
            emit skin.OnClick("convert"); // waits for the stopped batch's end: starts nothing
        });
        ASSERT_TRUE(test::runBatchToEnd(
            window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
        ASSERT_FALSE(window->state().converting);
        checkRows(sources, round);
    }
    EXPECT_EQ(mostAtOnce, 1);
    EXPECT_EQ(batchesRunning, 0);

    // The close, at a moment of its own.
    const qint64 closeAt = moment(random);
    QTimer::singleShot(closeAt, window.get(), [this] { window->close(); });
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 5000));
    checkRows(sources, 4);
}

INSTANTIATE_TEST_SUITE_P(FilesAtOnce, StopAtAnyMoment, ::testing::Values(1, 2, 4));

// Four slow encoders at once: the close shows at once that the batch is stopping, and the window
// goes soon after the last job has ended.
TEST_F(Program, ExitWithSlowEncodersShowsTheStopAtOnceAndEndsSoonAfterTheLastJob)
{
    IniFile& ini = window->state().settings.ini();
    ini.writeInteger("Video", "FilesAtOnce", 4);
    writeSetting(ini, key::HevcSpeed, 2);
    addFiles({"long.avi", "long.avi", "long.avi", "long.avi"});
    pickFormat(FormatHevcMp4);
    QElapsedTimer clock;
    qint64 lastJobEnded = -1;
    QObject::connect(&window->conversionDriver(), &ConversionDriver::batchEnded,
                     [&] { lastJobEnded = clock.elapsed(); });
    QString titleAfterClose;
    QStringList rowsAfterClose;
    QTimer::singleShot(1500, window.get(), [&] {
        clock.start();
        window->close();
        titleAfterClose = window->windowTitle();
        rowsAfterClose = statuses();
    });
    emit skin.OnClick("convert");
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->isVisible(); }, 120000));
    const qint64 closed = clock.elapsed();
    EXPECT_EQ(titleAfterClose, QString::fromUtf8("Stopping… – Kiv Dezud Oriduzaze"));
    EXPECT_EQ(rowsAfterClose, QStringList(4, QString::fromUtf8("Stopping…")));
    ASSERT_GE(lastJobEnded, 0);
    EXPECT_LT(closed - lastJobEnded, 2000);
    for (int row = 0; row < 4; ++row)
        EXPECT_TRUE(statuses()[row] == "Stopped" || statuses()[row] == "Interrupted") << statuses()[row].toStdString();
}

} // namespace
