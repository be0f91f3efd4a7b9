/*
 * Runs the main window's start and close against scripted services, with the settings file in a
 * temporary folder. It checks what the format panel shows after settings are restored, and what
 * the ini file holds after the first start and after close. Each test writes the ini text it
 * needs, calls start to build and expose a new window, reads the panel through formatPanel, and
 * compares the file whole or by fragments. For the size and the Boriginal flag, the selected
 * format's own section and defaults take precedence over the Video section; the Video section
 * fills in for a format that keeps no size of its own.
 */
#include "widgets/scriptedservices.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

// The main window's first show and close as far as they restore and store the settings and the
// format panel, with scripted engines and dialogs and the settings file in a temporary folder.
class FormatPanelStartup : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;

    void SetUp() override
    {
        // The skin element and compressor names are set before any window exists, because the
        // window built by start picks up the compressor names.
        skin.addElement("ipod", "pb");
        videoEdit.videoCompressorNames = {"Cinepak", "XviD MPEG-4"};
        videoEdit.audioCompressorNames = {"Windows Media Audio V2"};
    }

    QString iniPath() const { return config.filePath("roradurezadadez.ini"); }
    // An absent or unreadable file yields an empty byte array, so a comparison still runs before
    // anything is written.
    QByteArray iniText() const
    {
        QFile f(iniPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void writeIni(const QByteArray& text)
    {
        QFile f(iniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    void start()
    {
        // Assigning a new window destroys the previous one, so each restart in a loop builds
        // afresh over the same settings file.
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    OutputFormatPanel& panel() { return window->formatPanel(); }
};

TEST_F(FormatPanelStartup, FirstStartShowsTheDefaultsAndWritesTheCompressorChoice)
{
    ASSERT_EQ(settingsFilePath(), iniPath());
    start();
    EXPECT_EQ(window->windowTitle(), "Kiv Dezud Oriduzaze");
    EXPECT_EQ(window->size(), QSize(702, 444));
    EXPECT_EQ(panel().ed_format()->text(), "AVI- Audio Video Interleaved (*.avi)");
    EXPECT_EQ(panel().ed_format()->geometry(), QRect(392, 175, 206, 14));
    EXPECT_FALSE(panel().cb_format()->isVisible());
    EXPECT_EQ(panel().ed_width()->text(), "320");
    EXPECT_EQ(panel().ed_height()->text(), "240");
    EXPECT_FALSE(panel().ed_width()->isEnabled());
    EXPECT_TRUE(panel().rb_original()->isChecked());
    EXPECT_EQ(window->state().settings.outputFolder, defaultOutputFolder());
    // The value list puts Full Uncompressed before the engine's names, so the last video name sits
    // at index 2 and the only audio name at index 1, matching VC=2 and AC=1 in the file.
    EXPECT_EQ(window->state().valueLists.avicb_vc, (QStringList{"Full Uncompressed", "Cinepak", "XviD MPEG-4"}));
    EXPECT_EQ(iniText(), "[AVI]\nVC=2\nVCStr=XviD MPEG-4\nAC=1\nACStr=Windows Media Audio V2\n");

    window->close();
    // Close adds AVI's size keys and the Video section with format 0 and 320x240, then releases
    // the ini file.
    EXPECT_EQ(iniText(), "[AVI]\nVC=2\nVCStr=XviD MPEG-4\nAC=1\nACStr=Windows Media Audio V2\n"
                         "Boriginal=1\nwidth=320\nheight=240\n\n"
                         "[Video]\nOutFormat=0\nheight=240\nwidth=320\nBoriginal=1\n");
    EXPECT_FALSE(window->state().settings.settingsIni);
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
}

TEST_F(FormatPanelStartup, LaterStartRestoresTheFormatWithItsOwnSizeOrTheLastUsedOne)
{
    // Video holds 400x300 with Boriginal 1, yet the 3GP section's Boriginal 0 and 3GP's 176x144
    // defaults are what the panel shows.
    writeIni("[Video]\nOutFormat=4\nwidth=400\nheight=300\nBoriginal=1\n[3GP]\nBoriginal=0\n");
    start();
    EXPECT_EQ(panel().selectedOutputFormat(), 4);
    EXPECT_EQ(panel().ed_format()->text(), "Mobile Phone (*.3GP)");
    EXPECT_TRUE(panel().rb_custom()->isChecked()); // the 3GP section's flag wins
    EXPECT_FALSE(window->state().settings.keepOriginalSize);
    EXPECT_EQ(panel().ed_width()->text(), "176"); // and so does its size
    EXPECT_EQ(panel().ed_height()->text(), "144");
    EXPECT_TRUE(panel().ed_width()->isEnabled());
    window->close();

    // RealMedia keeps no size of its own: the size of the last conversion fills the fields.
    writeIni("[Video]\nOutFormat=6\nwidth=400\nheight=300\nBoriginal=0\n");
    start();
    EXPECT_EQ(panel().ed_format()->text(), "Real Media (*.rm)");
    EXPECT_EQ(panel().ed_width()->text(), "400");
    EXPECT_EQ(panel().ed_height()->text(), "300");
}

TEST_F(FormatPanelStartup, AStoredSizeSurvivesRestartsThatDoNotChangeIt)
{
    writeIni("[Video]\nOutFormat=0\nwidth=320\nheight=240\nBoriginal=1\n"
             "[AVI]\nBoriginal=0\nwidth=640\nheight=480\n");
    // Three start and close rounds must each read 640x480 from AVI's section and write the same
    // keys back unchanged.
    for (int run = 1; run <= 3; ++run) {
        start();
        EXPECT_EQ(panel().ed_width()->text(), "640") << "run " << run;
        EXPECT_EQ(panel().ed_height()->text(), "480") << "run " << run;
        EXPECT_TRUE(panel().rb_custom()->isChecked()) << "run " << run;
        window->close();
        const QByteArray text = iniText();
        EXPECT_TRUE(text.contains("[AVI]\nBoriginal=0\nwidth=640\nheight=480\n")) << text.constData();
    }
}

TEST_F(FormatPanelStartup, AStoredFormatOutsideTheListSelectsAvi)
{
    // 17 lies outside the format list, so AVI is selected and close writes 0 back.
    writeIni("[Video]\nOutFormat=17\n");
    start();
    EXPECT_EQ(panel().selectedOutputFormat(), 0);
    EXPECT_EQ(panel().ed_format()->text(), "AVI- Audio Video Interleaved (*.avi)");
    window->close();
    EXPECT_TRUE(iniText().contains("OutFormat=0\n"));
}

TEST_F(FormatPanelStartup, AFailedFirstShowAsksForARestartOnce)
{
    // The settings folder cannot be made: a file stands in its place.
    QFile blocker(config.filePath("blocked"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // With XDG_CONFIG_HOME naming a plain file, the settings folder cannot be created beneath it,
    // so the first show fails.
    qputenv("XDG_CONFIG_HOME", blocker.fileName().toUtf8());

    // The scripted dialogs hand out answers in order; No keeps the window open.
    dialogs.answers = {Dialogs::Button::No};
    start();
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)"});
    EXPECT_TRUE(window->isVisible()); // No: the program goes on

    dialogs.answers = {Dialogs::Button::Yes};
    window->close(); // the exit save fails too; Yes restarts once
    // The second message box comes from the failed save at close; Yes starts this executable
    // again, logged once.
    EXPECT_EQ(log.matching("messageBox").size(), 2);
    EXPECT_EQ(log.matching("startProgram"),
              QStringList{"startProgram(" + QCoreApplication::applicationFilePath() + ")"});
}

} // namespace
