/*
 * Drives the main window through RecordingMain, which logs preview and conversion requests instead
 * of running them, against the scripted services of WindowFixture. The tests cover the first show,
 * which writes the settings, binds the skin and lays out the controls; a skin that fails to load
 * and the restart question it asks; the order of steps on close; the error guard with its log
 * window; and how skin clicks, menu items, F1 and Delete reach the job list and the other windows.
 * Each test creates the window, shows it, then reads the recorded calls in order.
 */
#include "dialogs/logwindow.h"
#include "dialogs/tfm_about.h"
#include "dialogs/tfm_dir.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/filenames.h"
#include "platform/paths.h"
#include "dialogs/tfm_set.h"
#include "widgets/modal.h"
#include "widgets/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <sys/stat.h>

namespace {

using namespace kdo;

// The main window with the preview and conversion operations recorded, since their parts are not
// part of these tests.
class RecordingMain final : public Tfm_main {
public:
    // The log is held by reference and must outlive the window.
    RecordingMain(MainServices services, test::CallLog& log)
        : Tfm_main(services)
        , m_log(log)
    {
    }

    // These overrides only record, so no preview or conversion work runs in these tests.
    void play() override { record("play"); }
    void stopPreview() override { record("stopPreview"); }
    void convertWithEngine() override { record("convertWithEngine"); }
    void convertWithFileServer() override { record("convertWithFileServer"); }
    void stopConversion() override { record("stopConversion"); }

private:
    // Also says whether the settings file was still open, i.e. not yet saved and released.
    void record(const char* operation)
    {
        // Close and restart tests read this suffix to tell whether an operation came before or
        // after the settings were saved.
        m_log.add(QString::fromLatin1(operation) + (state().settings.settingsIni ? " (settings open)" : ""));
    }
    test::CallLog& m_log;
};

class MainWindow : public test::WindowFixture {
protected:
    void SetUp() override { addBoundSkinElements(); }
    // Kept apart from start() so a test can change the window's state before its first show.
    void create() { window = std::make_unique<RecordingMain>(services(), log); }
    void start()
    {
        if (!window)
            create();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    JobList& jobs() { return window->jobList(); }
    // Emits the skin's click signal with an element name, as the skin does when that element is
    // clicked.
    void click(const char* element) { emit skin.OnClick(QString::fromLatin1(element)); }
};

TEST_F(MainWindow, FirstShowLoadsTheSettingsBindsTheSkinAndPlacesTheControls)
{
    create();
    // Set before the first show so the checks below prove the show clears both flags.
    window->state().converting = true;
    window->state().previewActive = true;
    start();

    EXPECT_TRUE(QFile::exists(settingsFilePath())) << "the default settings are written";
    EXPECT_EQ(log.matching("loadSkinFile").value(0), "loadSkinFile(" + dataFolder() + "/vi3duz.dll)");
    // Every call from loadSkinFile onward, so calls made before the skin loads do not affect the
    // comparison.
    const QStringList skinCalls = log.calls.mid(int(log.calls.indexOf(log.matching("loadSkinFile").value(0))));
    // At 0% the bar is set to zero width, from 26 to 26, while the state keeps its full rect from
    // 26 to 377.
    EXPECT_EQ(skinCalls,
              (QStringList{"loadSkinFile(" + dataFolder() + "/vi3duz.dll)", "attachWindow(fm_main)",
                           "applySection(fm_main,ipod)", "pb.setRect(26,417,26,429)", "pb.redraw", "pbpos.setText(0%)",
                           "pbpos.redraw", "pbpos.setVisible(0)", "pbpos.redraw", "pbpos.setText()", "pbpos.redraw"}));
    for (const char* name : BoundSkinElements::kNames)
        EXPECT_TRUE(window->skinElements().isBound(name)) << name;
    EXPECT_EQ(window->state().progressBarRect, (SkinRect{26, 417, 377, 429}));

    const MainState& s = window->state();
    EXPECT_FALSE(s.converting);
    EXPECT_FALSE(s.previewActive);

    EXPECT_EQ(window->windowTitle(), "Kiv Dezud Oriduzaze");
    EXPECT_FALSE(window->testAttribute(Qt::WA_Moved)) << "the window manager places the window";
    EXPECT_EQ(window->size(), QSize(702, 444));
    EXPECT_EQ(jobs().LV()->geometry(), QRect(26, 150, 348, 232));
    EXPECT_EQ(window->VideoEdit1()->geometry(), QRect(387, 245, 247, 121));
    EXPECT_FALSE(window->VideoEdit1()->isVisible());
    EXPECT_FALSE(window->formatPanel().cb_format()->isVisible());
    EXPECT_EQ(window->formatPanel().ed_width()->text(), "320");
    EXPECT_TRUE(log.matching("messageBox").isEmpty());

    // The other windows exist, hidden, with their captions.
    EXPECT_EQ(window->fm_dir().windowTitle(), "Output Directory");
    EXPECT_EQ(window->fm_about().windowTitle(), "About");
    EXPECT_EQ(window->fm_set().windowTitle(), "Settings");
    EXPECT_FALSE(window->fm_set().isVisible());
}

TEST_F(MainWindow, ASkinWithoutSomeElementsStartsAndItsOperationsWriteNothing)
{
    // A skin with only the pb element, so every other bound element, such as time and pbpos, is
    // absent.
    test::ScriptedSkin partial{log};
    partial.addElement("ipod", "pb", {26, 417, 377, 429});
    // Services built by hand to swap in the partial skin; the other members are the fixture's.
    window = std::make_unique<RecordingMain>(MainServices{videoEdit, write, dialogs, partial, activityLog,
                                                          test::SharedJobEngines::factory(videoEdit, read, write)},
                                             log);
    start();
    EXPECT_FALSE(window->skinElements().isBound("time"));
    EXPECT_FALSE(window->skinElements().isBound("pbpos"));
    addJobs({"/m/a.avi"});
    EXPECT_EQ(jobs().rowCount(), 1);
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
}

TEST_F(MainWindow, AnUnreadableSkinAsksForARestartAndNoLeavesTheWindowRunning)
{
    skin.failLoad = true;
    dialogs.answers = {Dialogs::Button::No};
    start();
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)"});
    EXPECT_TRUE(window->isVisible());
    // The list keeps a geometry other than the skinned one at 26,150, which shows the show stopped
    // at the failed skin.
    EXPECT_EQ(jobs().LV()->geometry(), QRect(8, 72, 350, 289)) << "the steps after the skin did not run";
    EXPECT_TRUE(log.matching("startProgram").isEmpty());
}

// Yes during the first show: the window is closed and has let go of whatever a new start would
// hand its files to before the new program starts, and the process entry learns of the restart.
TEST_F(MainWindow, ARestartChosenInTheFirstShowIsKnownBeforeTheNewProgramStarts)
{
    skin.failLoad = true;
    dialogs.answers = {Dialogs::Button::Yes};
    create();
    QStringList atStart;
    QObject::connect(window.get(), &Tfm_main::restartStarting, [&atStart] { atStart << "restartStarting"; });
    // Runs when startProgram is called, recording the window's state at that very moment.
    dialogs.onStartProgram = [this, &atStart] {
        atStart << QString("window %1, settings %2")
                       .arg(window->isVisible() ? "shown" : "closed",
                            window->state().settings.settingsIni ? "open" : "saved");
    };
    window->show();
    // restartStarting is emitted first, and by the time the new program starts the window is
    // closed and the settings saved.
    EXPECT_EQ(atStart, (QStringList{"restartStarting", "window closed, settings saved"}));
    EXPECT_TRUE(window->restartChosen());
    EXPECT_EQ(log.matching("startProgram").size(), 1);
}

TEST_F(MainWindow, CloseStopsTheConversionThenThePreviewThenSavesTheSettings)
{
    start();
    window->state().converting = true;
    window->state().previewActive = true;
    log.clear();
    window->close();
    // Conversion stops before preview, and both happen while the settings are still open, that is
    // before the save.
    EXPECT_EQ(log.calls, (QStringList{"stopConversion (settings open)", "stopPreview (settings open)"}));
    EXPECT_FALSE(window->state().settings.settingsIni) << "saved and released";
    QFile ini(settingsFilePath());
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_TRUE(ini.readAll().contains("[Video]\nOutFormat=0"));
}

TEST_F(MainWindow, ErrorPolicyNoLeavesEverythingAndYesClosesAndStartsTheProgramAgain)
{
    start();
    window->state().converting = true;
    log.clear();
    dialogs.answers = {Dialogs::Button::No};
    // The guard catches the exception and asks; No leaves the conversion running and the settings
    // open.
    window->guard([] { throw std::runtime_error("disk on fire"); });
    EXPECT_EQ(log.calls,
              QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)"});
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Information);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->state().converting);
    EXPECT_TRUE(window->state().settings.settingsIni);

    log.clear();
    dialogs.answers = {Dialogs::Button::Yes};
    // An int, not a std::exception, goes the same way; Yes stops the conversion still marked
    // running, closes the window and starts the program again from its own path, with no
    // stopPreview since no preview was active.
    window->guard([] { throw 42; });
    EXPECT_EQ(log.calls,
              (QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)",
                           "stopConversion (settings open)",
                           "startProgram(" + QCoreApplication::applicationFilePath() + ")"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->state().settings.settingsIni);
}

// The error's text, which the question never shows, is in the log by the time the question asks;
// "Show Log" shows the log read-only and "Copy" puts all of it on the clipboard.
TEST_F(MainWindow, TheGuardLogsTheErrorBeforeAskingAndShowLogShowsAndCopiesIt)
{
    start();
    QString logAtQuestion;
    // Reads the log while the question is open, which shows the error was written before asking.
    dialogs.whileModal = [this, &logAtQuestion] { logAtQuestion = activityLog.readAll(); };
    dialogs.answers = {Dialogs::Button::No, Dialogs::Button::No};
    window->guard([] { throw std::runtime_error("disk on fire"); });
    EXPECT_TRUE(logAtQuestion.contains(" error: disk on fire\n")) << logAtQuestion.toStdString();
    // A thrown value of no known type is logged as of an unknown kind.
    window->guard([] { throw 42; });
    EXPECT_TRUE(activityLog.readAll().contains(" error: of an unknown kind\n"));

    MainMenus::item(window->menus().PopupMenu_help(), "ShowLog1Click")->trigger();
    LogWindow& shown = window->logWindow();
    ASSERT_TRUE(shown.isVisible());
    EXPECT_TRUE(shown.text()->isReadOnly());
    EXPECT_EQ(shown.text()->toPlainText(), activityLog.readAll());

    activityLog.write("a later line");
    MainMenus::item(window->menus().PopupMenu_help(), "ShowLog1Click")->trigger();
    EXPECT_TRUE(shown.text()->toPlainText().endsWith(" a later line\n")) << "shown again, read again";
    shown.findChild<QPushButton*>("btn_copy")->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), activityLog.readAll());
}

// A named pipe where the log should be (left by a tool, made by a prank) neither keeps the window
// from opening nor blocks a line written later; "Show Log" says that no log is kept.
TEST_F(MainWindow, APipeInPlaceOfTheLogNeitherBlocksTheWindowNorIsWritten)
{
    // A FIFO at the log's path, created before the first show.
    ASSERT_EQ(::mkfifo(fileNameBytes(activityLog.filePath()).constData(), 0600), 0);
    start();
    dialogs.answers = {Dialogs::Button::No};
    window->guard([] { throw std::runtime_error("disk on fire"); });
    // The failed write leaves a problem text behind.
    EXPECT_FALSE(activityLog.problem().isEmpty());
    MainMenus::item(window->menus().PopupMenu_help(), "ShowLog1Click")->trigger();
    EXPECT_EQ(window->logWindow().text()->toPlainText(),
              "No log is kept: " + activityLog.filePath() + " is not a regular file.");
}

TEST_F(MainWindow, SkinClicksReachTheJobListThePagesAndThePreviewAndConversion)
{
    start();
    addJobs({"/m/a.avi", "/m/b.avi"});
    log.clear();
    // Element names are matched as written: Remove with a capital and dir change no rows and
    // record no calls.
    click("Remove");
    click("dir");
    EXPECT_EQ(jobs().rowCount(), 2);
    click("remove");
    EXPECT_EQ(jobs().rowCount(), 1);
    click("play");
    click("convert");
    // Output format 6 sends the next convert to the file-server route instead of the engine.
    window->formatPanel().selectOutputFormat(6);
    click("convert");
    click("website");
    EXPECT_EQ(log.calls.join('\n'),
              QStringList({"play (settings open)", "convertWithEngine (settings open)",
                           "convertWithFileServer (settings open)", "openUrl(https://kivdezud.example.org)"})
                  .join('\n'));
    // Yes to the question that clear asks before emptying the list.
    dialogs.answers = {Dialogs::Button::Yes};
    click("clear");
    EXPECT_EQ(jobs().rowCount(), 0);
    click("addfile");
    EXPECT_EQ(log.matching("openFiles").size(), 1);
}

TEST_F(MainWindow, FileAndHelpElementsOpenTheirMenusWhoseItemsReachTheirOperations)
{
    start();
    click("file");
    EXPECT_TRUE(window->menus().PopupMenu_file()->isVisible());
    window->menus().PopupMenu_file()->hide();
    click("help");
    EXPECT_TRUE(window->menus().PopupMenu_help()->isVisible());
    window->menus().PopupMenu_help()->hide();

    log.clear();
    MainMenus::item(window->menus().PopupMenu_help(), "N6Click")->trigger();
    MainMenus::item(window->menus().PopupMenu_help(), "Countus1Click")->trigger();
    EXPECT_EQ(log.calls, (QStringList{"openPath(" + dataFolder() + "/help/ruriruvorod.html)",
                                      "openUrl(https://kivdezud.example.org/contact.php)"}));

    // Exit closes the window and saves and releases the settings.
    MainMenus::item(window->menus().PopupMenu_file(), "Exit1Click")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->state().settings.settingsIni);
}

TEST_F(MainWindow, AddFolderAsksTheFolderChooserCaptionedFileDirectory)
{
    QTemporaryDir media;
    QFile(media.filePath("clip.avi")).open(QIODevice::WriteOnly);
    videoEdit.durations[QDir(media.path()).filePath("clip.avi")] = 12;
    start();
    QString caption;
    // Handles the next modal window: checks it is the folder chooser, picks the temporary folder
    // and confirms.
    test::answerNextModal([&](QWidget* w) {
        caption = w->windowTitle();
        auto* dir = qobject_cast<Tfm_dir*>(w);
        ASSERT_TRUE(dir);
        ASSERT_TRUE(dir->selectFolder(media.path()));
        dir->btn_okClick();
    });
    click("addfolder");
    EXPECT_EQ(caption, "File Directory");
    ASSERT_EQ(jobs().rowCount(), 1);
    // The scripted 12 seconds show as 00:00:12 in the length column.
    EXPECT_EQ(jobs().LV()->topLevelItem(0)->text(2), "00:00:12");
}

// "Add folder" on 520 files: File > Exit, or Stop, given while it runs ends it at the next file,
// as they end a batch, rather than after every file was probed.
TEST(BigIntake, ExitOrStopEndsTheIntakeAtItsNextFile)
{
    QTemporaryDir media;
    for (int i = 0; i < 520; ++i)
        ASSERT_TRUE(QFile(media.filePath(QString("clip%1.avi").arg(i))).open(QIODevice::WriteOnly));
    for (const char* item : {"Exit1Click", "Stop3Click"}) {
        SCOPED_TRACE(item);
        // Fresh services and a fresh window for each menu item, so the first item's outcome cannot
        // affect the second.
        test::ScriptedServices services;
        services.addBoundSkinElements();
        for (int i = 0; i < 520; ++i)
            services.videoEdit.durations[media.filePath(QString("clip%1.avi").arg(i))] = 30;
        Tfm_main window(services.services());
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

        int probes = 0;
        // At the fifth probe a zero-delay timer queues the menu command; it runs when the intake
        // next lets events through, before the sixth file is probed.
        services.videoEdit.onProbe = [&probes, &window, item] {
            if (++probes == 5)
                QTimer::singleShot(0, &window, [&window, item] {
                    MainMenus::item(window.menus().PopupMenu_file(), item)->trigger();
                });
        };
        test::answerNextModal([&](QWidget* w) {
            auto* dir = qobject_cast<Tfm_dir*>(w);
            ASSERT_TRUE(dir);
            ASSERT_TRUE(dir->selectFolder(media.path()));
            dir->btn_okClick();
        });
        window.addFolder();
        EXPECT_EQ(probes, 5) << "the intake went on";
        EXPECT_EQ(window.jobList().rowCount(), 5);
        // Exit hides the window; Stop leaves it shown.
        EXPECT_EQ(window.isVisible(), QByteArray(item) == "Stop3Click");

        // The next intake runs whole.
        if (window.isVisible()) {
            services.videoEdit.onProbe = nullptr;
            // Two more files after the stop take the row count from 5 to 7.
            services.dialogs.fileSelections << QStringList{media.filePath("clip7.avi"), media.filePath("clip8.avi")};
            window.addFiles();
            EXPECT_EQ(window.jobList().rowCount(), 7);
        }
    }
}

// A path given by its bytes, not valid UTF-8: the row shows a replacement character, the job
// keeps the bytes for the engine.
TEST_F(MainWindow, ANameThatIsNotUtf8ShowsAReplacementCharacterAndKeepsItsBytes)
{
    start();
    const QString path = fileNameFromBytes("/m/clip\xff.avi");
    videoEdit.durations[path] = 30;
    window->openPaths({path});
    ASSERT_EQ(jobs().rowCount(), 1);
    // The byte 0xFF becomes U+FFFD, written here as its UTF-8 bytes EF BF BD.
    EXPECT_EQ(jobs().LV()->topLevelItem(0)->text(0), QString::fromUtf8("clip\xef\xbf\xbd"));
    EXPECT_EQ(fileNameBytes(window->state().jobTable[0].sourcePath), QByteArray("/m/clip\xff.avi"));
}

TEST_F(MainWindow, FOneAndDeleteActOnceInsideAModalWindowOfTheProgram)
{
    start();
    addJobs({"/m/a.avi", "/m/b.avi", "/m/c.avi"});
    log.clear();
    // Inside the About window, a modal window of the program, F1 opens the help page and Delete
    // removes the selected job, taking the list from 3 rows to 2.
    test::answerNextModal([](QWidget* w) {
        QTest::keyClick(w->windowHandle(), Qt::Key_F1);
        QTest::keyClick(w->windowHandle(), Qt::Key_Delete);
        w->close();
    });
    MainMenus::item(window->menus().PopupMenu_help(), "About1Click")->trigger();
    EXPECT_EQ(log.matching("openPath"), QStringList{"openPath(" + dataFolder() + "/help/Daderevozorovedur.html)"});
    EXPECT_EQ(jobs().rowCount(), 2);
}

TEST_F(MainWindow, DeleteInATextFieldEditsTheTextAndKeepsTheJobs)
{
    start();
    addJobs({"/m/a.avi", "/m/b.avi", "/m/c.avi"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QLineEdit* width = window->formatPanel().ed_width();
    // Choosing the custom size enables the width field, whose text is 320; Delete at position 0
    // leaves 20.
    QTest::mouseClick(window->formatPanel().rb_custom(), Qt::LeftButton);
    width->setFocus();
    width->setCursorPosition(0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(width->text(), "20");
    EXPECT_EQ(jobs().rowCount(), 3);

    // A text field of the settings dialog keeps Delete too.
    QString fieldText;
    test::answerNextModal([&](QWidget* w) {
        // The first visible, enabled, editable line edit of the settings dialog; abc with Delete
        // at position 0 becomes bc.
        for (QLineEdit* edit : w->findChildren<QLineEdit*>()) {
            if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly()) {
                edit->setFocus();
                edit->setText("abc");
                edit->setCursorPosition(0);
                QTest::keyClick(w->windowHandle(), Qt::Key_Delete);
                fieldText = edit->text();
                break;
            }
        }
        w->close();
    });
    click("settings");
    EXPECT_EQ(fieldText, "bc");
    EXPECT_EQ(jobs().rowCount(), 3);

    // With the list focused, the same key through the window removes a job instead.
    jobs().LV()->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(jobs().rowCount(), 2) << "outside a text field Delete removes the selected job";
}

TEST_F(MainWindow, TheSettingsElementsShowTheSettingsDialogModally)
{
    start();
    // Both element names open the same dialog.
    for (const char* element : {"settings", "set"}) {
        bool shown = false;
        test::answerNextModal([&](QWidget* w) {
            shown = qobject_cast<Tfm_set*>(w) != nullptr;
            w->close();
        });
        click(element);
        EXPECT_TRUE(shown) << element;
    }
}

TEST_F(MainWindow, APressOnTheSkinClosesTheFormatListAndFormatOpensIt)
{
    start();
    QListWidget* list = window->formatPanel().cb_format();
    emit skin.OnMouseDown("format", 1, 0, 0);
    EXPECT_TRUE(list->isVisible());
    // The list opens at 387,191 within its parent.
    EXPECT_EQ(list->geometry().topLeft(), QPoint(387, 191));
    // A press on another element, here pbtrack, closes it.
    emit skin.OnMouseDown("pbtrack", 1, 0, 0);
    EXPECT_FALSE(list->isVisible());
}

} // namespace
