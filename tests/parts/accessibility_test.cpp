// The main window as screen readers see it: the real window, skin and conversion driver, over a
// scripted engine and dialogs.
#include "engine/skin/surfaceskin.h"
#include "main/conversiondriver.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/mainmenus.h"
#include "main/outputformatpanel.h"
#include "main/previewwindow.h"
#include "main/tfm_main.h"
#include "settings/inifile.h"
#include "dialogs/tfm_set.h"
#include "widgets/windowfixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace kdo;

class ReaderWindow : public test::WindowFixture {
protected:
    SurfaceSkin realSkin;
    QTemporaryDir out;

    void SetUp() override
    {
        // The fixture's scripted skin gets a "hint" element before the window is built; the window
        // itself is built with realSkin.
        skin.addElement("hint", "Shint");
        window = std::make_unique<Tfm_main>(MainServices{videoEdit, write, dialogs, realSkin, activityLog,
                                                         test::SharedJobEngines::factory(videoEdit, read, write)});
        window->show();
        // Waiting for exposure lets start-up finish; after that, any logged messageBox from the
        // scripted dialogs means start-up failed.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(log.matching("messageBox").isEmpty()) << "the start-up failed";
        // Output goes into the temporary folder, and the Video/Open setting is written as false
        // before any test converts.
        window->state().settings.outputFolder = out.path();
        window->state().settings.settingsIni->writeBool("Video", "Open", false);
    }
    // The reader's view of a skin element.
    QAccessibleInterface* reader(const char* element) const
    {
        // The element is looked up by object name; when no child has that name the result is
        // nullptr.
        QWidget* control = window->findChild<QWidget*>(QString::fromLatin1(element));
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
    bool offersPress(const char* element) const
    {
        // A press counts only if the control has an action interface and that interface lists the
        // press action.
        QAccessibleActionInterface* actions = reader(element)->actionInterface();
        return actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
    }
    // Converts every row with the engine; each job ends when the event loop next runs, the second
    // one failing.
    void failSecondJob()
    {
        // m_jobs counts conversions across calls, so only the first job succeeds and every later
        // one fails with the disk-full error.
        videoEdit.onConvert = [this] {
            videoEdit.jobSucceeds = m_jobs++ == 0;
            videoEdit.jobError = "write the output: No space left on device";
            videoEdit.jobFailure = FailureKind::DiskFull;
            // Completion is put on a zero timer, so onConvert returns before the job ends.
            QTimer::singleShot(0, &videoEdit, [this] { emit videoEdit.OnComplete(); });
        };
    }

private:
    int m_jobs = 0;
};

TEST_F(ReaderWindow, TheWindowIsAFrameNamedAfterTheProgramWhateverItsTitle)
{
    // The window keeps the program's name as its accessible name even after its title is changed
    // to show progress text.
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), "Kiv Dezud Oriduzaze");
    window->setWindowTitle("42 % \u2013 Kiv Dezud Oriduzaze");
    EXPECT_EQ(root->text(QAccessible::Name), "Kiv Dezud Oriduzaze");
}

TEST_F(ReaderWindow, GreyedCommandsAreInsensitiveAndOfferNoPress)
{
    // Before any job is added, all four commands are greyed.
    for (const char* name : {"convert", "remove", "play", "stop"}) {
        EXPECT_TRUE(reader(name)->state().disabled) << name;
        EXPECT_FALSE(reader(name)->state().focusable) << name << " is no Tab stop while greyed";
        EXPECT_FALSE(offersPress(name)) << name;
    }
    EXPECT_FALSE(reader("addfile")->state().disabled);
    EXPECT_TRUE(offersPress("addfile"));

    addJobs({"/src/a.avi"});
    EXPECT_FALSE(reader("convert")->state().disabled);
    EXPECT_TRUE(offersPress("convert"));
    EXPECT_TRUE(reader("convert")->state().focusable) << "a greyed command stays a Tab stop";
    EXPECT_TRUE(reader("stop")->state().disabled);

    // A press the reader makes on a greyed command does nothing.
    reader("stop")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTest::qWait(20);
    EXPECT_TRUE(log.matching("StopConvert").isEmpty());
}

// The press returns to the reader at once; the batch, which waits for the engine in a loop of its
// own, runs afterwards from the event loop.
TEST_F(ReaderWindow, PressingConvertReturnsBeforeTheBatchRuns)
{
    addJobs({"/src/a.avi", "/src/b.avi"});
    int jobs = 0;
    // Each job completes 50 ms after it starts, so the batch cannot end inside the press.
    videoEdit.onConvert = [this, &jobs] {
        ++jobs;
        QTimer::singleShot(50, &videoEdit, [this] { emit videoEdit.OnComplete(); });
    };
    reader("convert")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Straight after the press no job has started and the window is not converting, so the batch
    // is still queued.
    EXPECT_EQ(jobs, 0);
    EXPECT_FALSE(window->state().converting);
    ASSERT_TRUE(QTest::qWaitFor([&] { return jobs == 2 && !window->state().converting; }, 5000));
    EXPECT_EQ(window->jobList().status(1), JobStatus::Finish);
}

TEST_F(ReaderWindow, TheProgressBarAndTheBatchLineExposeTheirValueAndText)
{
    addJobs({"/src/a.avi", "/src/b.avi"});
    QAccessibleInterface* bar = reader("pb");
    ASSERT_TRUE(bar && bar->valueInterface());
    EXPECT_EQ(bar->role(), QAccessible::ProgressBar);
    // With a maximum of 10000, progress of 5.0 out of 10.0 reads as 5000 and the text "50%".
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 10000);

    // Each job reports half its span done, then ends once the reader has seen the bar at 50%.
    videoEdit.onConvert = [&] {
        // Progress is reported from a zero timer after onConvert returns; qWaitFor runs the event
        // loop, so the bar updates before OnComplete is sent.
        QTimer::singleShot(0, &videoEdit, [&] {
            emit videoEdit.OnProcessing(5.0, 10.0);
            EXPECT_TRUE(QTest::qWaitFor([&] { return bar->valueInterface()->currentValue().toInt() == 5000; }, 5000));
            EXPECT_EQ(bar->text(QAccessible::Value), "50%");
            emit videoEdit.OnComplete();
        });
    };
    convertToEnd();
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 0) << "the bar is empty after the batch";

    QAccessibleInterface* line = reader("batchinfo");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->role(), QAccessible::StaticText);
    EXPECT_EQ(line->text(QAccessible::Name), "Done: 2 files converted");
}

TEST_F(ReaderWindow, AFailedRowsStatusDescribesWhyItFailed)
{
    addJobs({"/src/a.avi", "/src/b.avi"});
    failSecondJob();
    convertToEnd();
    ASSERT_EQ(window->jobList().status(1), JobStatus::Failed);

    // Column 3 holds the status text; row 1 is the second job, the one failSecondJob makes fail.
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(window->jobList().LV());
    ASSERT_TRUE(list && list->tableInterface());
    QAccessibleInterface* failed = list->tableInterface()->cellAt(1, 3);
    QAccessibleInterface* finished = list->tableInterface()->cellAt(0, 3);
    ASSERT_TRUE(failed && finished);
    EXPECT_EQ(failed->text(QAccessible::Name), "Failed");
    // The failed cell's description is the row's tool tip, which carries the engine's error text;
    // the finished row has none.
    EXPECT_EQ(failed->text(QAccessible::Description), window->jobList().statusToolTip(1));
    EXPECT_TRUE(failed->text(QAccessible::Description).contains("No space left on device"));
    EXPECT_TRUE(finished->text(QAccessible::Description).isEmpty());
}

// The preview's own window is a window to readers; the settings dialog's format list has a name and
// its drop-down lists are named by their labels, not by the entry they show.
TEST_F(ReaderWindow, ThePreviewWindowIsAWindowAndListsAreNamedByTheirLabels)
{
    window->showPreviewWindow();
    QAccessibleInterface* preview = QAccessible::queryAccessibleInterface(window->previewWindow());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->role(), QAccessible::Window);
    EXPECT_EQ(preview->text(QAccessible::Name), "Preview");
    window->previewWindow()->close();

    Tfm_set& settings = window->fm_set();
    QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(settings.findChild<QTreeWidget*>("tv"));
    EXPECT_EQ(tree->text(QAccessible::Name), "Output formats");
    const QList<QComboBox*> lists = settings.findChildren<QComboBox*>();
    EXPECT_GT(lists.size(), 20);
    for (QComboBox* list : lists) {
        // A list with entries but no selection gets its first entry, so the name-versus-value
        // checks have text to compare.
        if (list->count() > 0 && list->currentIndex() < 0)
            list->setCurrentIndex(0);
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(list);
        EXPECT_EQ(reader->role(), QAccessible::ComboBox) << list->objectName().toStdString();
        EXPECT_FALSE(reader->text(QAccessible::Name).isEmpty()) << list->objectName().toStdString();
        if (!list->currentText().isEmpty()) {
            // A list's name must come from its label, not from the entry it shows.
            EXPECT_NE(reader->text(QAccessible::Name), list->currentText()) << list->objectName().toStdString();
        }
        EXPECT_EQ(reader->text(QAccessible::Value), list->currentText()) << list->objectName().toStdString();
    }
    auto* filesAtOnce = settings.findChild<QComboBox*>("cb_filesatonce");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(filesAtOnce)->text(QAccessible::Name), "Files converted at once:");
}

// Nothing out of focus reads as focused: neither a cell of the list nor the last item of a closed
// menu.
TEST_F(ReaderWindow, NoCellOrClosedMenuItemReadsAsFocused)
{
    addJobs({"/m/a.avi", "/m/b.avi"});
    QTreeWidget* list = window->jobList().LV();
    // Focus moves to the format edit box, and the test waits until the job list has lost it.
    window->formatPanel().ed_format()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->hasFocus(); }));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list);
    for (int i = 0; i < table->childCount(); ++i)
        EXPECT_FALSE(table->child(i)->state().focused) << table->child(i)->text(QAccessible::Name).toStdString();
    EXPECT_EQ(window->jobList().selectedRow(), 0) << "the selection stays";
    list->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return list->hasFocus(); }));
    EXPECT_TRUE(list->currentIndex().isValid()) << "the place comes back with the focus";

    QMenu* menu = window->menus().PopupMenu_file();
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
    // An item is made active and then the menu is hidden; the active action must clear once the
    // menu closes.
    menu->setActiveAction(menu->actions().first());
    menu->hide();
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->activeAction() == nullptr; }));
}

} // namespace
