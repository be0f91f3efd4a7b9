#include "dialogs/tfm_about.h"
#include "dialogs/tfm_dir.h"
#include "doubles/scriptedservices.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "platform/paths.h"
#include "settings/tfm_set.h"
#include "support/modal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

using namespace kdo;

// The main window with the preview and conversion operations recorded, since their parts are not
// part of these tests.
class RecordingMain final : public Tfm_main {
public:
    RecordingMain(MainServices services, test::CallLog& log)
        : Tfm_main(services)
        , m_log(log)
    {
    }

    void play() override { record("play"); }
    void stopPreview() override { record("stopPreview"); }
    void convertWithEngine() override { record("convertWithEngine"); }
    void convertWithFileServer() override { record("convertWithFileServer"); }
    void stopConversion() override { record("stopConversion"); }

private:
    // Also says whether the settings file was still open, i.e. not yet saved and released.
    void record(const char* operation)
    {
        m_log.add(QString::fromLatin1(operation) + (state().settings.settingsIni ? " (settings open)" : ""));
    }
    test::CallLog& m_log;
};

class MainWindow : public ::testing::Test, protected test::ScriptedServices {
protected:
    std::unique_ptr<RecordingMain> window;

    void SetUp() override { addBoundSkinElements(); }
    void create() { window = std::make_unique<RecordingMain>(services(), log); }
    void start()
    {
        if (!window)
            create();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    JobList& jobs() { return window->jobList(); }
    void addJobs(const QStringList& paths)
    {
        for (const QString& p : paths)
            videoEdit.durations[p] = 30;
        dialogs.fileSelections << paths;
        jobs().addFiles();
    }
    void click(const char* element) { emit skin.OnClick(QString::fromLatin1(element)); }
};

TEST_F(MainWindow, FirstShowLoadsTheSettingsBindsTheSkinAndPlacesTheControls)
{
    create();
    window->state().converting = true;
    window->state().previewActive = true;
    start();

    EXPECT_TRUE(QFile::exists(settingsFilePath())) << "the default settings are written";
    EXPECT_EQ(log.matching("loadSkinFile").value(0), "loadSkinFile(" + dataFolder() + "/vi3duz.dll)");
    const QStringList skinCalls = log.calls.mid(int(log.calls.indexOf(log.matching("loadSkinFile").value(0))));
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
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(254, 208));
    EXPECT_EQ(window->size(), QSize(702, 444));
    EXPECT_EQ(jobs().LV()->geometry(), QRect(26, 150, 348, 232));
    EXPECT_EQ(window->VideoEdit1()->geometry(), QRect(387, 245, 247, 149));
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
    test::ScriptedSkin partial{log};
    partial.addElement("ipod", "pb", {26, 417, 377, 429});
    window = std::make_unique<RecordingMain>(MainServices{videoEdit, read, write, dialogs, partial}, log);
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
    EXPECT_EQ(jobs().LV()->geometry(), QRect(8, 72, 350, 289)) << "the steps after the skin did not run";
    EXPECT_TRUE(log.matching("startProgram").isEmpty());
}

TEST_F(MainWindow, CloseStopsTheConversionThenThePreviewThenSavesTheSettings)
{
    start();
    window->state().converting = true;
    window->state().previewActive = true;
    log.clear();
    window->close();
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
    window->guard([] { throw std::runtime_error("disk on fire"); });
    EXPECT_EQ(log.calls,
              QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)"});
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Information);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->state().converting);
    EXPECT_TRUE(window->state().settings.settingsIni);

    log.clear();
    dialogs.answers = {Dialogs::Button::Yes};
    window->guard([] { throw 42; });
    EXPECT_EQ(log.calls,
              (QStringList{"messageBox(Information|A system error occurs,do you want to restart this program?)",
                           "stopConversion (settings open)",
                           "startProgram(" + QCoreApplication::applicationFilePath() + ")"}));
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->state().settings.settingsIni);
}

TEST_F(MainWindow, SkinClicksReachTheJobListThePagesAndThePreviewAndConversion)
{
    start();
    addJobs({"/m/a.avi", "/m/b.avi"});
    log.clear();
    click("Remove");
    click("dir");
    EXPECT_EQ(jobs().rowCount(), 2);
    click("remove");
    EXPECT_EQ(jobs().rowCount(), 1);
    click("play");
    click("convert");
    window->formatPanel().selectOutputFormat(6);
    click("convert");
    click("website");
    EXPECT_EQ(log.calls.join('\n'),
              QStringList({"play (settings open)", "convertWithEngine (settings open)",
                           "convertWithFileServer (settings open)", "openUrl(https://kivdezud.example.org)"})
                  .join('\n'));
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
    EXPECT_EQ(jobs().LV()->topLevelItem(0)->text(2), "00:00:12");
}

TEST_F(MainWindow, FOneAndDeleteActOnceInsideAModalWindowOfTheProgram)
{
    start();
    addJobs({"/m/a.avi", "/m/b.avi", "/m/c.avi"});
    log.clear();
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
    QTest::mouseClick(window->formatPanel().rb_custom(), Qt::LeftButton);
    width->setFocus();
    width->setCursorPosition(0);
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(width->text(), "20");
    EXPECT_EQ(jobs().rowCount(), 3);

    // A text field of the settings dialog keeps Delete too.
    QString fieldText;
    test::answerNextModal([&](QWidget* w) {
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

    jobs().LV()->setFocus();
    QTest::keyClick(window->windowHandle(), Qt::Key_Delete);
    EXPECT_EQ(jobs().rowCount(), 2) << "outside a text field Delete removes the selected job";
}

TEST_F(MainWindow, TheSettingsElementsShowTheSettingsDialogModally)
{
    start();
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
    EXPECT_EQ(list->geometry().topLeft(), QPoint(387, 191));
    emit skin.OnMouseDown("pbtrack", 1, 0, 0);
    EXPECT_FALSE(list->isVisible());
}

} // namespace
