// The whole main window with the real engine, file server and skin: batches started and stopped
// by skin clicks, and the close of the window in the middle of a batch. Scripted dialogs pick the
// files and record the folder opening.
#include "support/realservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"
#include "support/batchwait.h"
#include "support/media.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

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
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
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
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
}

TEST_F(Program, StopClickEndsTheBatch)
{
    addFiles({"long.avi", "short.avi"});
    pickFormat(0);
    QTimer::singleShot(300, &skin, [this] { emit skin.OnClick("stop"); });
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Ready"}));
    EXPECT_FALSE(window->state().converting);
    EXPECT_EQ(log.matching("openPath").size(), 1);
}

TEST_F(Program, ClosingTheWindowInABatchStopsItAndSavesTheSettings)
{
    addFiles({"long.avi", "short.avi"});
    pickFormat(2);
    QTimer::singleShot(300, window.get(), [this] { window->close(); });
    ASSERT_TRUE(test::runBatchToEnd(
        window->conversionDriver(), [this] { emit skin.OnClick("convert"); }, 120000));
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(statuses(), (QStringList{"Finish", "Ready"}));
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
}

} // namespace
