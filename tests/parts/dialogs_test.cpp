// The folder chooser, the wait window and the about box.
#include "dialogs/tfm_about.h"
#include "dialogs/tfm_dir.h"
#include "dialogs/tfm_hint.h"
#include "doubles/scripteddialogs.h"
#include "engine/engineerror.h"
#include "engine/skin/surfaceskin.h"
#include "widgets/modal.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QContextMenuEvent>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace kdo {
namespace {

// Drives three dialogs through gtest and QTest: a folder chooser, a wait window and an about box.
// Every fixture derives from MainWindowFixture, which shows a parent widget at a fixed geometry so
// that placement checks (centring, or an offset from its top-left) have a known reference. Modal
// runs register a callback with test::answerNextModal before exec(); the callback clicks and types
// into the dialog, and the test then checks the exec() result and the dialog's state. The wait
// window takes its elements from a skin file loaded in SetUp, and the about box reports opened
// links to a ScriptedDialogs double whose CallLog is compared afterwards. The button helper finds
// a QPushButton by object name.
QPushButton* button(QWidget* w, const char* name)
{
    auto* b = w->findChild<QPushButton*>(name);
    // EXPECT rather than ASSERT, because gtest's fatal assertions only compile in functions
    // returning void; the name is streamed so the failure message says which button was looked
    // for.
    EXPECT_NE(b, nullptr) << name;
    return b;
}

class MainWindowFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixed geometry, so that the centre and top-left of m_main's frame are predictable
        // references for the centring and offset checks below.
        m_main.setGeometry(200, 150, 702, 444);
        m_main.show();
        // Waiting for exposure lets frameGeometry settle before dialogs measure against it; a
        // fatal failure here makes gtest skip the test body.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_main));
    }
    QWidget m_main;
};

// ---- Folder chooser ----

class FolderChooser : public MainWindowFixture {
protected:
    // Shows the chooser modally and lets `act` answer it.
    int choose(std::function<void(Tfm_dir&)> act)
    {
        test::answerNextModal([&](QWidget*) { act(m_dir); });
        return m_dir.exec();
    }
    QTemporaryDir m_folder;
    // Declared in the derived class, m_dir is destroyed before the base's m_main, so it leaves its
    // parent before that parent could delete it a second time.
    Tfm_dir m_dir{&m_main};
};

// Checks the state before any exec(): title, first size, minimum size, button texts and an empty
// chosenFolder().
TEST_F(FolderChooser, OpensLargeAndResizableWithAPathFieldAndThePlaces)
{
    EXPECT_EQ(m_dir.windowTitle(), "Output Directory");
    EXPECT_EQ(m_dir.size(), QSize(Tfm_dir::kFirstWidth, Tfm_dir::kFirstHeight));
    EXPECT_EQ(m_dir.minimumSize(), QSize(287, 248));
    // A fixed-size dialog would have its maximum pinned to its current width, so a large maximum
    // is taken to mean resizable.
    EXPECT_GT(m_dir.maximumWidth(), 2000) << "resizable";
    EXPECT_EQ(button(&m_dir, "btn_ok")->text(), "Ok");
    EXPECT_EQ(button(&m_dir, "btn_cancel")->text(), "Cancel");
    EXPECT_TRUE(m_dir.chosenFolder().isEmpty());

    auto* path = m_dir.findChild<QLineEdit*>("ed_path");
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(path->text(), QDir::toNativeSeparators(QDir::homePath())) << "the selected folder is shown";
    auto* places = m_dir.findChild<QListWidget*>("places");
    ASSERT_NE(places, nullptr);
    QStringList folders;
    for (int i = 0; i < places->count(); ++i)
        folders << places->item(i)->data(Qt::UserRole).toString();
    EXPECT_EQ(folders.value(0), QDir::homePath());
    EXPECT_TRUE(folders.contains("/")) << folders.join(' ').toStdString();

    // A place selects its folder in the tree.
    m_dir.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_dir));
    const int root = int(folders.indexOf("/"));
    // Item rectangles are in viewport coordinates and list views take mouse input on their
    // viewport, so the click is sent there.
    QTest::mouseClick(places->viewport(), Qt::LeftButton, {}, places->visualItemRect(places->item(root)).center());
    EXPECT_EQ(path->text(), QDir::toNativeSeparators("/"));
    m_dir.resize(900, 600);
    EXPECT_EQ(m_dir.size(), QSize(900, 600));
    // After the resize the folder tree must take most of the new 900 pixel width.
    EXPECT_GT(m_dir.findChild<QWidget*>("ShellTreeView1")->width(), 500) << "the tree takes the room";
    m_dir.hide();
}

// Enter in the tree takes the selected folder; a folder typed into the path field wins over it,
// "~" standing for home; a typed path that names no folder keeps the window open.
TEST_F(FolderChooser, EnterTakesTheSelectedOrTypedFolder)
{
    // A real subfolder is made so that the typed path names an existing folder.
    QDir(m_folder.path()).mkdir("typed");
    const QString typed = m_folder.filePath("typed");
    choose([&](Tfm_dir& d) {
        ASSERT_TRUE(d.selectFolder(m_folder.path()));
        // Return pressed on the tree accepts whatever folder it has selected.
        QTest::keyClick(d.findChild<QWidget*>("ShellTreeView1"), Qt::Key_Return);
    });
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(m_folder.path()));

    bool openAfterNonsense = false;
    const int result = choose([&](Tfm_dir& d) {
        auto* path = d.findChild<QLineEdit*>("ed_path");
        path->setText(m_folder.filePath("no such folder"));
        QTest::keyClick(path, Qt::Key_Return);
        // Read inside the callback, while the dialog is still running; after exec() returns it
        // would be hidden in any case.
        openAfterNonsense = d.isVisible();
        path->setText(typed);
        QTest::keyClick(path, Qt::Key_Return);
    });
    EXPECT_TRUE(openAfterNonsense);
    EXPECT_EQ(result, QDialog::Accepted);
    // chosenFolder() uses native separators, whatever form the path field was given.
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(typed));

    choose([&](Tfm_dir& d) {
        auto* path = d.findChild<QLineEdit*>("ed_path");
        path->setText("~");
        // Key_Enter (the keypad key) accepts just as Return does, and "~" is expanded to the home
        // path.
        QTest::keyClick(path, Qt::Key_Enter);
    });
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(QDir::homePath()));
}

// The chooser opens at the folder its caller names, else where it was left.
// The path field has the focus with its path selected: a path typed at once replaces it. A path
// that names no folder is said so, and the window stays.
TEST_F(FolderChooser, APathTypedAtOnceGoesToThePathFieldAndOneThatNamesNoFolderIsSaidSo)
{
    QDir(m_folder.path()).mkdir("typed");
    const QString typed = QDir::toNativeSeparators(m_folder.filePath("typed"));
    QString shownProblem;
    const int result = choose([&](Tfm_dir& d) {
        // Focus is only known once the window is active; without this wait focusWidget() could
        // still be the main window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        ASSERT_EQ(focus->objectName(), "ed_path");
        // The field opens with its path selected, so typed keys replace the home path rather than
        // append to it.
        QTest::keyClicks(focus, m_folder.filePath("nowhere"));
        QTest::keyClick(focus, Qt::Key_Return);
        auto* problem = d.findChild<QLabel*>("lbl_problem");
        ASSERT_NE(problem, nullptr);
        ASSERT_TRUE(d.isVisible());
        // An empty string here means the problem label was hidden, which the expectation below
        // would then catch.
        shownProblem = problem->isVisible() ? problem->text() : QString();
        auto* path = d.findChild<QLineEdit*>("ed_path");
        // Selecting all makes the new typing replace the bad path.
        path->selectAll();
        QTest::keyClicks(path, m_folder.filePath("typed"));
        EXPECT_FALSE(problem->isVisible()) << "typing again hides it";
        QTest::keyClick(path, Qt::Key_Return);
    });
    EXPECT_EQ(result, QDialog::Accepted);
    // The message quotes the path exactly as typed, without native separators, while
    // chosenFolder() below is native.
    EXPECT_EQ(shownProblem, "\"" + m_folder.filePath("nowhere") + "\" is not a folder.");
    EXPECT_EQ(m_dir.chosenFolder(), typed);
}

TEST_F(FolderChooser, NewFolderMakesAFolderInTheSelectedOneAndSelectsIt)
{
    ASSERT_TRUE(m_dir.selectFolder(m_folder.path()));
    // makeFolder creates the folder inside the selected one and then selects the new folder, which
    // the path field then shows.
    EXPECT_TRUE(m_dir.makeFolder("made here"));
    EXPECT_TRUE(QFileInfo(m_folder.filePath("made here")).isDir());
    EXPECT_EQ(m_dir.findChild<QLineEdit*>("ed_path")->text(), QDir::toNativeSeparators(m_folder.filePath("made here")));
    // The parent is selected again, because the previous call moved the selection into "made
    // here"; otherwise the repeat would try to create it inside itself.
    ASSERT_TRUE(m_dir.selectFolder(m_folder.path()));
    EXPECT_FALSE(m_dir.makeFolder("made here")) << "it exists";
    // A name containing a slash is refused rather than creating nested folders.
    EXPECT_FALSE(m_dir.makeFolder("a/b"));
    EXPECT_EQ(button(&m_dir, "btn_new")->text(), "New Folder");
}

TEST_F(FolderChooser, OpensAtTheCallersFolderElseWhereItWasLeft)
{
    m_dir.openAt(m_folder.path());
    choose([](Tfm_dir& d) { button(&d, "btn_ok")->click(); });
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(m_folder.path()));
    // openAt with a folder that does not exist falls back to the folder where the chooser was
    // left, which is the one chosen by the run above.
    m_dir.openAt(m_folder.filePath("gone"));
    choose([](Tfm_dir& d) { button(&d, "btn_ok")->click(); });
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(m_folder.path()));
}

TEST_F(FolderChooser, OkReturnsTheSelectedFolderUnderTheCallersCaption)
{
    // The caption set by the caller before exec() must still be the title while the dialog runs.
    for (const char* caption : {"File Directory", "Output Directory"}) {
        m_dir.setWindowTitle(caption);
        QString seenCaption;
        const int result = choose([&](Tfm_dir& d) {
            seenCaption = d.windowTitle();
            ASSERT_TRUE(d.selectFolder(m_folder.path()));
            button(&d, "btn_ok")->click();
        });
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_EQ(seenCaption, caption);
        EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(m_folder.path()));
    }
}

TEST_F(FolderChooser, OpensWithTheHomeFolderSelected)
{
    choose([](Tfm_dir& d) { button(&d, "btn_ok")->click(); });
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(QDir::homePath()));
}

TEST_F(FolderChooser, OkWithNothingSelectedKeepsTheWindowOpen)
{
    bool stillOpen = false;
    const int result = choose([&](Tfm_dir& d) {
        // With nothing selected, Ok neither accepts nor closes; only Cancel ends the run, with
        // Rejected.
        d.clearSelection();
        button(&d, "btn_ok")->click();
        stillOpen = d.isVisible();
        button(&d, "btn_cancel")->click();
    });
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_TRUE(m_dir.chosenFolder().isEmpty());
}

TEST_F(FolderChooser, CancelCloseBoxAndEscapeChooseNothingAfterAnEarlierChoice)
{
    const std::pair<const char*, std::function<void(Tfm_dir&)>> ways[] = {
        {"Cancel", [](Tfm_dir& d) { button(&d, "btn_cancel")->click(); }},
        {"close box", [](Tfm_dir& d) { d.close(); }},
        {"Escape", [](Tfm_dir& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
    };
    for (const auto& [way, act] : ways) {
        choose([&](Tfm_dir& d) {
            ASSERT_TRUE(d.selectFolder(m_folder.path()));
            button(&d, "btn_ok")->click();
        });
        // Fatal, because the emptiness check below only shows a reset if a folder had been chosen
        // first.
        ASSERT_FALSE(m_dir.chosenFolder().isEmpty());
        EXPECT_EQ(choose(act), QDialog::Rejected) << way;
        EXPECT_TRUE(m_dir.chosenFolder().isEmpty()) << way;
    }
}

TEST_F(FolderChooser, FirstShowCentresOverTheMainWindowLaterShowsKeepItsPlace)
{
    m_dir.show();
    EXPECT_EQ(m_dir.frameGeometry().center(), m_main.frameGeometry().center());
    // Once moved and hidden, the dialog is shown again at the moved position instead of being
    // centred again.
    m_dir.move(40, 30);
    m_dir.hide();
    m_dir.show();
    EXPECT_EQ(m_dir.pos(), QPoint(40, 30));
    m_dir.hide();
}

TEST_F(FolderChooser, RightClickSelectsTheFolderUnderThePointer)
{
    m_dir.show();
    auto* tree = m_dir.findChild<QTreeView*>("ShellTreeView1");
    ASSERT_TRUE(m_dir.selectFolder(m_folder.path()));
    // The current index is m_folder itself, so its parent row is the folder that contains it.
    const QModelIndex parent = tree->currentIndex().parent();
    // Scrolled into view so that visualRect gives a point inside the viewport.
    tree->scrollTo(parent);
    const QPoint at = tree->visualRect(parent).center();
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, tree->viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(tree->viewport(), &menu);
    button(&m_dir, "btn_ok")->click();
    // absolutePath() of the temporary folder is its containing folder, the row that was
    // right-clicked.
    EXPECT_EQ(m_dir.chosenFolder(), QDir::toNativeSeparators(QFileInfo(m_folder.path()).absolutePath()));
}

TEST_F(FolderChooser, TakesNoFileAsAFolder)
{
    QFile file(m_folder.filePath("clip.avi"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file's path is refused, and selectFolder reports this with false.
    EXPECT_FALSE(m_dir.selectFolder(file.fileName()));
}

// ---- Wait window ----

class WaitWindow : public MainWindowFixture {
protected:
    void SetUp() override
    {
        // The base SetUp runs first so that the main window is exposed before the skin and the
        // hint are used.
        MainWindowFixture::SetUp();
        // The shipped skin file, copied beside the test executables by the build.
        m_skin.loadSkinFile(QCoreApplication::applicationDirPath() + "/vi3duz.dll");
    }
    SkinElement* shint() { return m_skin.windowRoot(&m_hint)->findElement("Shint"); }
    void showPrepared()
    {
        // prepareWaitWindow is called before every show; the tests below show that it resets the
        // dots, starts the timer and throws if the skin lacks Shint.
        m_hint.prepareWaitWindow();
        m_hint.show();
    }

    SurfaceSkin m_skin;
    // Declared after m_skin, so it is built from an already loaded skin object and destroyed
    // before it.
    Tfm_hint m_hint{m_skin, &m_main};
};

TEST_F(WaitWindow, ShowsShintAndStartsItsTimerWithoutText)
{
    EXPECT_EQ(m_hint.windowTitle(), "Hint");
    EXPECT_EQ(m_hint.size(), QSize(374, 45));
    // The timer only runs after prepareWaitWindow and show.
    EXPECT_FALSE(m_hint.timer1().isActive());
    showPrepared();
    EXPECT_TRUE(shint()->isVisible());
    EXPECT_TRUE(shint()->text().isEmpty());
    EXPECT_TRUE(m_hint.timer1().isActive());
    EXPECT_EQ(m_hint.timer1().interval(), 3000);
}

// The dots grow by one per tick up to ten, the eleventh tick gives thirteen, and the twelfth
// starts over at one, so the cycle is eleven ticks: 33 s and 66 s both give thirteen dots.
TEST_F(WaitWindow, DotsFollowTheTableTickByTick)
{
    showPrepared();
    // Seconds after the show, and the dots the text ends in.
    const std::pair<int, int> expected[] = {{3, 1},  {6, 2},  {9, 3},   {30, 10}, {33, 13},
                                            {36, 1}, {39, 2}, {66, 13}, {69, 1}};
    int elapsed = 0;
    for (const auto& [second, dots] : expected) {
        while (elapsed < second) {
            // The tick handler is called directly instead of waiting real time.
            m_hint.Timer1Timer();
            // Whole seconds per tick; with a 3 s tick, reaching second 9 takes three calls.
            elapsed += Tfm_hint::kTickMs / 1000;
        }
        EXPECT_EQ(shint()->text(), Tfm_hint::baseText() + QString(dots, '.')) << second << " s";
    }
}

TEST_F(WaitWindow, EachShowStartsTheDotsAgainAndClosingStopsTheTimer)
{
    showPrepared();
    for (int i = 0; i < 4; ++i)
        m_hint.Timer1Timer();
    m_hint.close();
    EXPECT_FALSE(m_hint.timer1().isActive());
    showPrepared();
    // After closing, a new show restarts the count, so one tick gives a single dot, not five.
    m_hint.Timer1Timer();
    EXPECT_EQ(shint()->text(), Tfm_hint::baseText() + ".");
    // done() must stop the timer just as close() does.
    m_hint.done(QDialog::Accepted); // how the conversion closes it
    EXPECT_FALSE(m_hint.timer1().isActive());
}

TEST_F(WaitWindow, FirstShowCentresLaterShowsSitBesideTheMainWindow)
{
    showPrepared();
    EXPECT_EQ(m_hint.frameGeometry().center(), m_main.frameGeometry().center());
    m_hint.close();
    showPrepared();
    // The first show centres over the main window; later shows sit 160 right and 100 down from its
    // frame's top-left.
    EXPECT_EQ(m_hint.pos(), m_main.frameGeometry().topLeft() + QPoint(160, 100));
    m_hint.close();
}

TEST_F(WaitWindow, ASkinWithoutShintIsAnError)
{
    QTemporaryDir dir;
    QFile file(dir.filePath("skin.dll"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A minimal skin whose hint section holds only a text element named message, so the lookup of
    // Shint finds nothing.
    file.write("kdoskin 1\nsection hint 374 45\n  text message 0 0 374 45\nend\n");
    file.close();
    // Reloading replaces the skin loaded in SetUp for m_hint's later use.
    m_skin.loadSkinFile(file.fileName());
    EXPECT_THROW(m_hint.prepareWaitWindow(), EngineError);
}

// ---- About box ----

class AboutBox : public MainWindowFixture {
protected:
    // Members are built in order: the log, then the double that writes to it, then the box that
    // uses the double.
    test::CallLog m_log;
    test::ScriptedDialogs m_dialogs{m_log};
    Tfm_about m_about{m_dialogs, &m_main};
};

TEST_F(AboutBox, LaysOutItsTexts)
{
    EXPECT_EQ(m_about.windowTitle(), "About");
    EXPECT_EQ(m_about.size(), QSize(293, 208));
    auto* name = m_about.findChild<QLabel*>("Label1");
    EXPECT_EQ(name->text(), "Kiv Dezud Oriduzaze");
    EXPECT_TRUE(name->font().bold());
    EXPECT_EQ(m_about.findChild<QLabel*>("lbl_web")->text(), "Visit our web");
    EXPECT_EQ(button(&m_about, "btn_contact")->text(), "Contact us ");
    EXPECT_EQ(button(&m_about, "btn_close")->text(), "Close");
    // The image label must carry a loaded pixmap.
    EXPECT_FALSE(m_about.findChild<QLabel*>("Image1")->pixmap().isNull());
}

// In every language the program has, each text of the box shows whole inside it.
TEST(AboutBoxInLanguages, EveryTextShowsWholeInsideTheBox)
{
    // If no translation file matches, the loop does not run and the test passes without checking
    // anything.
    for (const QString& file : QDir(":/i18n").entryList({"kivdezud_*.qm"}, QDir::Files)) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(file, ":/i18n"));
        // Installed before the box is built, so texts set at construction come out translated; it
        // is removed right afterwards, and the widgets keep the texts they were given.
        QCoreApplication::installTranslator(&translator);
        test::CallLog log;
        test::ScriptedDialogs dialogs{log};
        QWidget main;
        Tfm_about about{dialogs, &main};
        QCoreApplication::removeTranslator(&translator);
        for (QWidget* w : about.findChildren<QWidget*>()) {
            const std::string where = file.toStdString() + " " + w->objectName().toStdString();
            // Each child's geometry, in its parent's coordinates, must lie inside the box's
            // rectangle.
            EXPECT_TRUE(about.rect().contains(w->geometry())) << where;
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                // Six pixels are kept beyond the text advance to allow for the button's frame.
                EXPECT_GT(w->width(), w->fontMetrics().horizontalAdvance(button->text()) + 6) << where;
            } else if (qobject_cast<QLabel*>(w)) {
                EXPECT_GE(w->width(), w->sizeHint().width()) << where;
            }
        }
    }
}

TEST_F(AboutBox, WebLabelTurnsRedUnderTheMouse)
{
    auto* web = m_about.findChild<QLabel*>("lbl_web");
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(Qt::blue));
    // Local, scene and global positions of the simulated pointer.
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QCoreApplication::sendEvent(web, &enter);
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(Qt::red));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(web, &leave);
    EXPECT_EQ(web->palette().color(QPalette::WindowText), QColor(Qt::blue));
}

TEST_F(AboutBox, OpensTheMakersPagesAndCloses)
{
    // An immediately invoked lambda lets the result be const while the answer is registered first.
    const int result = [&] {
        test::answerNextModal([&](QWidget* w) {
            // The about box opens at the same 160,100 offset from the main window's top-left as
            // the later wait windows do.
            EXPECT_EQ(w->pos(), m_main.frameGeometry().topLeft() + QPoint(160, 100));
            auto* web = w->findChild<QLabel*>("lbl_web");
            QTest::mouseClick(web, Qt::LeftButton, {}, QPoint(3, 3));
            button(w, "btn_contact")->click();
            button(w, "btn_close")->click();
        });
        return m_about.exec();
    }();
    EXPECT_EQ(result, QDialog::Accepted);
    // Clicking the web label and then Contact record exactly two URL openings, in that order, and
    // Close ends the run with Accepted.
    EXPECT_EQ(m_log.calls, QStringList({"openUrl(https://kivdezud.example.org)",
                                        "openUrl(https://kivdezud.example.org/contact.php)"}));
}

} // namespace
} // namespace kdo
