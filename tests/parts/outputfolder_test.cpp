// The output folder on the main window: the desktop's Videos folder by default, a stored folder
// kept, "browse" choosing another through the folder chooser, and the settings dialog's field and
// the main window's always showing the one setting.
#include "dialogs/tfm_dir.h"
#include "widgets/scriptedservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/outputfolderpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "settings/inifile.h"
#include "dialogs/tfm_set.h"
#include "widgets/modal.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

class OutputFolder : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<Tfm_main> window;
    QTemporaryDir elsewhere;

    void SetUp() override { addBoundSkinElements(); }
    void start()
    {
        window = std::make_unique<Tfm_main>(services());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    QString shown() { return window->outputFolderPanel().ed_outputfolder()->path(); }
    QString stored() { return IniFile(settingsFilePath()).readString("Video", "output", "?"); }
    void writeFile(const QString& path, const QByteArray& text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // Shows the settings dialog and lets `act` work in it before OK or Cancel.
    void inSettings(const std::function<void(Tfm_set&)>& act)
    {
        test::answerNextModal([&](QWidget* w) {
            auto* dialog = qobject_cast<Tfm_set*>(w);
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        emit skin.OnClick("settings");
    }
};

// The Videos folder as user-dirs.dirs names it, else ~/Videos (not the older ~/My Video).
TEST_F(OutputFolder, DefaultsToTheDesktopsVideosFolder)
{
    writeFile(config.filePath("user-dirs.dirs"), "XDG_VIDEOS_DIR=\"" + elsewhere.path().toUtf8() + "/Filme\"\n");
    EXPECT_EQ(defaultOutputFolder(), elsewhere.path() + "/Filme");
    QFile::remove(config.filePath("user-dirs.dirs"));
    EXPECT_EQ(defaultOutputFolder(), QDir::homePath() + "/Videos");

    start();
    EXPECT_EQ(shown(), QDir::toNativeSeparators(QDir::homePath() + "/Videos"));
    EXPECT_EQ(window->state().settings.outputFolder, QDir::homePath() + "/Videos");
}

TEST_F(OutputFolder, AStoredFolderIsKeptAsItIs)
{
    writeFile(settingsFilePath(), "[Video]\noutput=" + elsewhere.path().toUtf8() + "/My Video\n");
    start();
    EXPECT_EQ(shown(), QDir::toNativeSeparators(elsewhere.path() + "/My Video"));
    EXPECT_EQ(window->state().settings.outputFolder, elsewhere.path() + "/My Video");
}

// Browse opens the chooser at the output folder; the choice is the setting at once, and the
// settings dialog then shows it. Cancel changes nothing.
TEST_F(OutputFolder, BrowseChoosesTheFolderThatTheSettingsDialogThenShows)
{
    start();
    QDir(elsewhere.path()).mkdir("start");
    QDir(elsewhere.path()).mkdir("chosen");
    window->state().settings.outputFolder = elsewhere.filePath("start");
    QString caption, openedAt;
    test::answerNextModal([&](QWidget* w) {
        auto* dir = qobject_cast<Tfm_dir*>(w);
        ASSERT_NE(dir, nullptr);
        caption = dir->windowTitle();
        openedAt = dir->findChild<QLineEdit*>("ed_path")->text();
        ASSERT_TRUE(dir->selectFolder(elsewhere.filePath("chosen")));
        dir->btn_okClick();
    });
    emit skin.OnClick("browse");
    EXPECT_EQ(caption, "Output Directory");
    EXPECT_EQ(openedAt, QDir::toNativeSeparators(elsewhere.filePath("start")));
    const QString chosen = QDir::toNativeSeparators(elsewhere.filePath("chosen"));
    EXPECT_EQ(window->state().settings.outputFolder, chosen);
    EXPECT_EQ(stored(), chosen);
    EXPECT_EQ(shown(), chosen);

    QString inDialog;
    inSettings([&](Tfm_set& d) {
        inDialog = d.findChild<QLineEdit*>("ed_output")->text();
        d.reject();
    });
    EXPECT_EQ(inDialog, chosen);

    test::answerNextModal([](QWidget* w) { qobject_cast<Tfm_dir*>(w)->btn_cancelClick(); });
    emit skin.OnClick("browse");
    EXPECT_EQ(stored(), chosen);
    EXPECT_EQ(shown(), chosen);
}

// OK in the settings dialog shows its folder on the main window; Cancel leaves the one before.
TEST_F(OutputFolder, TheSettingsDialogsFolderShowsOnTheMainWindow)
{
    start();
    const QString before = shown();
    inSettings([&](Tfm_set& d) {
        d.findChild<QLineEdit*>("ed_output")->setText(elsewhere.filePath("typed"));
        d.reject();
    });
    EXPECT_EQ(shown(), before);
    inSettings([&](Tfm_set& d) {
        d.findChild<QLineEdit*>("ed_output")->setText(elsewhere.filePath("typed"));
        d.findChild<QPushButton*>("Button1")->click();
    });
    EXPECT_EQ(shown(), QDir::toNativeSeparators(elsewhere.filePath("typed")));
    EXPECT_EQ(stored(), elsewhere.filePath("typed"));
}

// A folder typed into the field is the setting at once, "~" the home folder; Escape brings back the
// one shown; out of focus a long path loses its middle.
TEST_F(OutputFolder, ATypedFolderIsTheSettingAndEscapeBringsBackTheOneShown)
{
    start();
    OutputFolderField* field = window->outputFolderPanel().ed_outputfolder();
    const QString before = shown();
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, elsewhere.filePath("typed"));
    QTest::keyClick(field, Qt::Key_Escape);
    EXPECT_EQ(field->text(), before);
    EXPECT_EQ(window->state().settings.outputFolder, QDir::fromNativeSeparators(before));

    field->selectAll();
    QTest::keyClicks(field, elsewhere.filePath("typed") + "/");
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_EQ(window->state().settings.outputFolder, elsewhere.filePath("typed"));
    EXPECT_EQ(stored(), elsewhere.filePath("typed"));

    field->selectAll();
    QTest::keyClicks(field, "~/clips");
    window->jobList().LV()->setFocus();
    EXPECT_EQ(window->state().settings.outputFolder, QDir::homePath() + "/clips");
    EXPECT_EQ(shown(), QDir::toNativeSeparators(QDir::homePath() + "/clips"));
}

// During a batch the folder stays: the jobs of one batch go to one folder.
TEST_F(OutputFolder, BrowseDoesNothingDuringABatch)
{
    start();
    window->state().converting = true;
    bool opened = false;
    // A chooser that opened anyway is closed, so the test fails rather than waits.
    QTimer::singleShot(300, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            dialog->reject();
        }
    });
    emit skin.OnClick("browse");
    QTest::qWait(400);
    EXPECT_FALSE(opened);
    window->state().converting = false;
}

} // namespace
