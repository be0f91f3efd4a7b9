// What the main window shows of a batch: the controls that cannot act look disabled, the title
// carries the batch's progress, the status line its place and how it ended. The real window and
// conversion driver over scripted engine, dialogs and skin.
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/tfm_main.h"
#include "settings/inifile.h"
#include "widgets/windowfixture.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

using namespace kdo;

// Fixture over the real Tfm_main, built from the scripted services of WindowFixture; each test
// adds jobs, runs a batch to its end and reads back which controls are enabled.
class BatchWindow : public test::WindowFixture {
protected:
    // Becomes the output folder in SetUp, so every file a batch writes lands in a folder removed
    // with the fixture.
    QTemporaryDir out;

    void SetUp() override
    {
        addBoundSkinElements();
        // The nine names looks() reads; elementEnabled dereferences findElement's result at once,
        // so each must exist in the skin before a test asks for it.
        for (const char* name :
             {"addfile", "remove", "convert", "stop", "play", "begin", "bardown", "settings", "help"})
            skin.addElement("ipod", name);
        window = std::make_unique<Tfm_main>(services());
        window->show();
        // An ASSERT in SetUp ends the test here if the window never shows, before any look is read
        // from it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->state().settings.outputFolder = out.path();
        // Video/Open false keeps a finished batch from opening the output folder, as the driver
        // tests show with the same key.
        window->state().settings.settingsIni->writeBool("Video", "Open", false);
    }
    // Looks the element up under the window's root on each call, so the value is the one shown at
    // that moment.
    bool elementEnabled(const char* name) { return skin.windowRoot(window.get())->findElement(name)->isEnabled(); }
    // Finds the menu item by its handler name, the same lookup the menu tests use.
    bool itemEnabled(QMenu* menu, const char* handler) { return MainMenus::item(menu, handler)->isEnabled(); }
    // The looks of the controls: element or menu item name -> enabled.
    std::map<QString, bool> looks()
    {
        // Keys are a skin element's own name, or "list." or "file." before a handler name, so one
        // handler in both the job list popup and the file menu gives two entries, such as
        // "list.Stop3Click" and "file.Stop3Click".
        std::map<QString, bool> all;
        for (const char* name :
             {"addfile", "remove", "convert", "stop", "play", "begin", "bardown", "settings", "help"})
            all[name] = elementEnabled(name);
        QMenu* list = window->menus().PopupMenu1();
        QMenu* file = window->menus().PopupMenu_file();
        for (const char* handler :
             {"AddFile1Click", "RemoveFiles1Click", "Play1Click", "Converter1Click", "Stop3Click"})
            all[QString("list.") + handler] = itemEnabled(list, handler);
        for (const char* handler : {"AddFile1Click", "Convert1Click", "Stop3Click", "Exit1Click"})
            all[QString("file.") + handler] = itemEnabled(file, handler);
        return all;
    }
};

// One map of looks is compared in four states: an empty list, two idle jobs, the middle of a
// batch, and the list cleared again after it.
TEST_F(BatchWindow, ControlsThatCannotActLookDisabledWithNoJobsAndDuringABatch)
{
    const std::map<QString, bool> empty = looks();
    const std::map<QString, bool> noJobs{{"addfile", true},
                                         {"remove", false},
                                         {"convert", false},
                                         {"stop", false},
                                         {"play", false},
                                         {"begin", false},
                                         {"bardown", false},
                                         {"settings", true},
                                         {"help", true},
                                         {"list.AddFile1Click", true},
                                         {"list.RemoveFiles1Click", false},
                                         {"list.Play1Click", false},
                                         {"list.Converter1Click", false},
                                         {"list.Stop3Click", false},
                                         {"file.AddFile1Click", true},
                                         {"file.Convert1Click", false},
                                         {"file.Stop3Click", false},
                                         {"file.Exit1Click", true}};
    EXPECT_EQ(empty, noJobs);

    // Two jobs enable remove, convert, play, begin and bardown; stop stays disabled until a batch
    // runs.
    addJobs({"/src/a.avi", "/src/b.avi"});
    const std::map<QString, bool> idle{{"addfile", true},
                                       {"remove", true},
                                       {"convert", true},
                                       {"stop", false},
                                       {"play", true},
                                       {"begin", true},
                                       {"bardown", true},
                                       {"settings", true},
                                       {"help", true},
                                       {"list.AddFile1Click", true},
                                       {"list.RemoveFiles1Click", true},
                                       {"list.Play1Click", true},
                                       {"list.Converter1Click", true},
                                       {"list.Stop3Click", false},
                                       {"file.AddFile1Click", true},
                                       {"file.Convert1Click", true},
                                       {"file.Stop3Click", false},
                                       {"file.Exit1Click", true}};
    EXPECT_EQ(looks(), idle);

    std::map<QString, bool> duringBatch;
    // The look is taken from a zero-time timer, so it is read from the event loop while the batch
    // is running rather than inside the engine's call.
    videoEdit.onConvert = [&] {
        QTimer::singleShot(0, &videoEdit, [&] {
            // Only the first job's look is kept; each job then completes at once.
            if (duringBatch.empty())
                duringBatch = looks();
            emit videoEdit.OnComplete();
        });
    };
    // Runs the batch to its end; both jobs complete through the timer above.
    convertToEnd();
    const std::map<QString, bool> converting{{"addfile", false},
                                             {"remove", false},
                                             {"convert", false},
                                             {"stop", true},
                                             {"play", false},
                                             {"begin", false},
                                             {"bardown", true},
                                             {"settings", false},
                                             {"help", true},
                                             {"list.AddFile1Click", false},
                                             {"list.RemoveFiles1Click", false},
                                             {"list.Play1Click", false},
                                             {"list.Converter1Click", false},
                                             {"list.Stop3Click", true},
                                             {"file.AddFile1Click", false},
                                             {"file.Convert1Click", false},
                                             {"file.Stop3Click", true},
                                             {"file.Exit1Click", true}};
    EXPECT_EQ(duringBatch, converting);
    // Once the batch has ended the controls return to the idle look, not to the one during it.
    EXPECT_EQ(looks(), idle);

    // Clearing the view directly, with no command, is enough to bring back the no-jobs look.
    window->jobList().LV()->clear();
    EXPECT_EQ(looks(), noJobs);
}

// The first job succeeds and the second fails, so the end shows both counts and the failure's
// message.
TEST_F(BatchWindow, TheTitleCarriesTheProgressAndTheStatusLineThePlaceThenTheOutcome)
{
    addJobs({"/src/a.avi", "/src/b.avi"});
    QString titleHalfWayThroughTheFirst;
    QString placeInTheSecond;
    int job = 0;
    videoEdit.onConvert = [&] {
        // The counter is read before its increment, so the first call sees 0 and sets first; the
        // error fields are set for both jobs but only the failing one reports them.
        const bool first = job++ == 0;
        videoEdit.jobSucceeds = first;
        videoEdit.jobError = "open output: File name too long";
        videoEdit.jobFailure = FailureKind::NameTooLong;
        // On the job's thread: the window hears of the progress before the check below runs.
        emit videoEdit.OnProcessing(5, 10);
        // first is captured by value because job has already moved on when the timer fires.
        QTimer::singleShot(0, &videoEdit, [&, first] {
            if (first)
                titleHalfWayThroughTheFirst = window->windowTitle();
            else
                placeInTheSecond = window->skinElements().batchinfo().text();
            emit videoEdit.OnComplete();
        });
    };
    convertToEnd();

    // Worked: 5 of 10 seconds in the first of two jobs is half of one file out of two, (0 + 0.5) /
    // 2 = 25 % of the batch.
    EXPECT_EQ(titleHalfWayThroughTheFirst, QString::fromUtf8("25 % \u2013 Kiv Dezud Oriduzaze"));
    EXPECT_EQ(placeInTheSecond, "File 2 of 2");
    // After the batch the title loses its percent, and the status line gives the counts of
    // converted and failed files.
    EXPECT_EQ(window->windowTitle(), "Kiv Dezud Oriduzaze");
    EXPECT_EQ(window->skinElements().batchinfo().text(), "Done: 1 file converted, 1 failed");
    // One information box counts the failures; its detailed text names the file, then the reason
    // with the engine's error in parentheses.
    EXPECT_EQ(log.matching("messageBox"), QStringList{"messageBox(Information|1 of 2 files could not be converted.)"});
    EXPECT_EQ(dialogs.extrasGiven.last().detailedText,
              "b.avi: The file name is too long for the file system (open output: File name too long)");
}

} // namespace
