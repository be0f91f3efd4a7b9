// The real main window (real skin, engine probe and folder chooser; message boxes and the file
// dialog scripted) used from the keyboard, by drops and through its accessibility tree.
#include "dialogs/appicon.h"
#include "dialogs/tfm_dir.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "main/keyboardaccess.h"
#include "main/mainmenus.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "main/tfm_main.h"
#include "support/media.h"
#include "widgets/modal.h"
#include "widgets/realservices.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRadioButton>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <ostream>

// Readable failures for texts and lists of them.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

#include <memory>

namespace {

using namespace kdo;

// The real window with the commands that leave it (dialogs of their own, conversions, the settings
// window, exit) recorded in place of being run.
class RecordingMain final : public Tfm_main {
public:
    // Passes the services to the real window unchanged; only the commands below are replaced.
    RecordingMain(MainServices services, test::CallLog& log)
        : Tfm_main(services)
        , m_log(log)
    {
    }

    // Each override records its command's name instead of running it. Both convert roads record
    // "convert", so the tests do not tell them apart.
    void addFiles() override { m_log.add("addFiles"); }
    void addFolder() override { m_log.add("addFolder"); }
    void clearJobs() override { m_log.add("clearJobs"); }
    void removeJobs() override { m_log.add("removeJobs"); }
    void convertWithEngine() override { m_log.add("convert"); }
    void convertWithFileServer() override { m_log.add("convert"); }
    void stopConversion() override { m_log.add("stopConversion"); }
    void showSettings() override { m_log.add("showSettings"); }
    void exitProgram() override { m_log.add("exitProgram"); }
    void openKeyHelp() override { m_log.add("openKeyHelp"); }
    void play() override { m_log.add("play"); }
    void popupFileMenu() override { m_log.add("popupFileMenu"); }

private:
    test::CallLog& m_log;
};

// RealServices supplies the log, the scripted dialogs and the skin that these tests use.
class Desktop : public ::testing::Test, protected test::RealServices {
protected:
    std::unique_ptr<RecordingMain> window;
    // Holds the clips made by clip(); it is removed after each test.
    QTemporaryDir media;

    void SetUp() override
    {
        window = std::make_unique<RecordingMain>(services(), log);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // A message box during construction means the start-up reported an error.
        ASSERT_TRUE(log.matching("messageBox").isEmpty()) << "the start-up failed";
        // Cleared so that each test sees only its own calls.
        log.clear();
    }

    // A key as the window system delivers it: to the window, then to its focus widget.
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(window->windowHandle(), Qt::Key(code), modifiers);
    }
    QString focusName() const
    {
        QWidget* focus = QApplication::focusWidget();
        // Names the focus widget by its objectName, or "(none)" when nothing has focus.
        return focus ? focus->objectName() : QStringLiteral("(none)");
    }
    // Finds a child widget by object name; null when there is none.
    QWidget* stop(const char* name) const { return window->findChild<QWidget*>(QString::fromLatin1(name)); }
    QString clip(const QString& name, double seconds)
    {
        test::ClipSpec shape;
        shape.seconds = seconds;
        const QString path = QDir(media.path()).filePath(name);
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. Only the length is set; the other ClipSpec fields keep their defaults.
        EXPECT_TRUE(test::makeClip(path, shape));
        return path;
    }
};

TEST_F(Desktop, TabAndShiftTabWalkTheCommandsInTheOrderOfWork)
{
    // A custom size opens the size fields. The format list is no Tab stop while it is closed, the
    // exclusive radio pair is one stop (the arrow keys move within it), and the commands greyed
    // while the list is empty are none.
    window->formatPanel().rb_custom()->click();
    // The custom size radio enables the width and height fields, which makes them Tab stops.
    ASSERT_TRUE(window->formatPanel().ed_width()->isEnabled());
    // Starts from the full order and drops the stops that cannot be reached in this state.
    QStringList expected = KeyboardAccess::kTabOrder;
    for (const char* skipped : {"cb_format", "rb_custom", "remove", "clear", "convert", "stop", "play", "pause",
                                "playstop", "bardown", "barup", "timestop", "begin", "end"})
        expected.removeAll(QLatin1String(skipped));

    EXPECT_EQ(focusName(), "LV") << "the window opens with the job list in focus";
    // addfile is the first stop of the expected order, while the window itself opens on the list.
    stop("addfile")->setFocus(Qt::TabFocusReason);
    QStringList forward{focusName()};
    // expected.size() - 1 Tab presses visit each remaining stop once.
    for (qsizetype i = 1; i < expected.size(); ++i) {
        key(Qt::Key_Tab);
        forward << focusName();
    }
    EXPECT_EQ(forward, expected);

    // Shift+Tab from the last stop walks back to the first, so it must match the reversed order.
    QStringList backward{focusName()};
    for (qsizetype i = 1; i < expected.size(); ++i) {
        key(Qt::Key_Tab, Qt::ShiftModifier);
        backward << focusName();
    }
    std::reverse(expected.begin(), expected.end());
    EXPECT_EQ(backward, expected);
}

TEST_F(Desktop, SpaceAndEnterRunTheFocusedSkinCommand)
{
    // Space, Return and keypad Enter each run the focused command.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"addfile", Qt::Key_Space, "addFiles"},  {"addfolder", Qt::Key_Return, "addFolder"},
        {"remove", Qt::Key_Enter, "removeJobs"}, {"clear", Qt::Key_Space, "clearJobs"},
        {"convert", Qt::Key_Return, "convert"},  {"stop", Qt::Key_Space, "stopConversion"},
        {"play", Qt::Key_Space, "play"},         {"settings", Qt::Key_Return, "showSettings"},
        {"file", Qt::Key_Space, "popupFileMenu"}};
    for (const auto& [name, code, operation] : cases) {
        log.clear();
        ASSERT_TRUE(stop(name)) << name;
        stop(name)->setFocus(Qt::TabFocusReason);
        key(code);
        // Exactly one call, so the key must not also reach another handler.
        EXPECT_EQ(log.calls, QStringList{operation}) << name;
    }
}

TEST_F(Desktop, TheFocusedCommandShowsARingThatTheSkinPaints)
{
    QWidget* convert = stop("convert");
    ASSERT_TRUE(convert);
    const QRect area = convert->geometry();
    stop("addfile")->setFocus(Qt::TabFocusReason);
    // Lets the repaint from the focus change happen before the grab.
    QApplication::processEvents();
    const QImage before = window->grab(area).toImage();
    convert->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage focused = window->grab(area).toImage();
    ASSERT_NE(before, focused);
    // The bright inner ring lies two pixels inside the element's edge.
    const QColor ring = focused.pixelColor(area.width() / 2, 2);
    EXPECT_GT(ring.red(), 200);
    EXPECT_LT(ring.blue(), 100);
}

TEST_F(Desktop, TheSeekBarMovesWithTheArrowKeys)
{
    QWidget* bar = stop("bar");
    ASSERT_TRUE(bar);
    bar->setFocus(Qt::TabFocusReason);
    SkinElement& element = window->skinElements().bar();
    // Positions run from 0 to 10000, the slider maximum checked elsewhere. Right adds 100 (5000 to
    // 5100), PageDown takes away 1000 (to 4100), and Home goes to 0.
    element.setPosition(5000);
    key(Qt::Key_Right);
    EXPECT_EQ(element.getPosition(), 5100);
    key(Qt::Key_PageDown);
    EXPECT_EQ(element.getPosition(), 4100);
    key(Qt::Key_Home);
    EXPECT_EQ(element.getPosition(), 0);
}

TEST_F(Desktop, TheWindowShortcutsRunTheirCommandsAndAreShownInTheMenus)
{
    const std::tuple<int, Qt::KeyboardModifiers, const char*> cases[] = {
        {Qt::Key_O, Qt::ControlModifier, "addFiles"},
        {Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier, "addFolder"},
        {Qt::Key_Return, Qt::ControlModifier, "convert"},
        {Qt::Key_Escape, Qt::NoModifier, "stopConversion"},
        {Qt::Key_Comma, Qt::ControlModifier, "showSettings"},
        {Qt::Key_Q, Qt::ControlModifier, "exitProgram"},
        {Qt::Key_F1, Qt::NoModifier, "openKeyHelp"}};
    // An item greyed because its command cannot act now takes no shortcut.
    log.clear();
    // With the list empty the Convert item is greyed, so Ctrl+Return does nothing.
    stop("addfile")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(log.calls.isEmpty()) << log.calls.join(',').toStdString();
    // Every item enabled: each shortcut reaches its command.
    for (const char* name : {"Convert1Click", "Stop3Click"})
        window->menus().setItemEnabled(QString::fromLatin1(name), true);
    for (const auto& [code, modifiers, operation] : cases) {
        // Each shortcut is tried from a skin command and from the job list, so it must work from
        // anywhere in the window.
        for (QWidget* focus : {stop("addfile"), static_cast<QWidget*>(window->jobList().LV())}) {
            log.clear();
            focus->setFocus(Qt::TabFocusReason);
            key(code, modifiers);
            EXPECT_EQ(log.calls, QStringList{operation}) << QKeySequence(code | modifiers).toString().toStdString();
        }
    }

    // Delete, with the list focused, reaches the key hook's remove.
    log.clear();
    window->jobList().LV()->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Delete);
    EXPECT_EQ(log.calls, QStringList{"removeJobs"});

    QStringList shown;
    // Lists each file-menu item as text=shortcut, skipping separators. Remove shows Del in its
    // text but has no shortcut of its own, because the key hook handles it.
    for (QAction* a : window->menus().PopupMenu_file()->actions())
        if (!a->isSeparator())
            shown << a->text() + "=" + a->shortcut().toString();
    EXPECT_EQ(shown, (QStringList{"&Add File=Ctrl+O", "Add &Directory=Ctrl+Shift+O",
                                  "&Remove Files\tDel=", "&Clear List=", "Co&nvert=Ctrl+Return", "&Stop=Esc",
                                  "Convert &Failed and Interrupted Files=", "Se&ttings=Ctrl+,", "E&xit=Ctrl+Q"}));
    // The help item likewise shows F1 only in its text.
    EXPECT_EQ(MainMenus::item(window->menus().PopupMenu_help(), "Keys1Click")->text(), "&Keys\tF1");
}

TEST_F(Desktop, TheFormatListOpensChoosesAndClosesFromTheKeyboard)
{
    QWidget* format = stop("format");
    ASSERT_TRUE(format);
    QListWidget* list = window->formatPanel().cb_format();
    format->setFocus(Qt::TabFocusReason);
    // Space on the format element opens the list and moves focus into it.
    key(Qt::Key_Space);
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), list);
    // Down moves to another row; Return takes it, closes the list and gives focus back to the
    // element.
    key(Qt::Key_Down);
    const int chosen = list->currentRow();
    key(Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(window->formatPanel().selectedOutputFormat(), chosen);
    EXPECT_EQ(QApplication::focusWidget(), format);

    key(Qt::Key_Space);
    ASSERT_TRUE(list->isVisible());
    // Escape closes the list without a change and does not reach the window's Escape shortcut,
    // since no stopConversion is recorded.
    key(Qt::Key_Escape);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(window->formatPanel().selectedOutputFormat(), chosen);
    EXPECT_TRUE(log.matching("stopConversion").isEmpty());
}

// A drag of files and a folder onto the list is taken; the same drag while a batch runs is not.
TEST_F(Desktop, DroppedFilesAndFoldersGoThroughTheIntakeUnlessABatchRuns)
{
    // The 3 s and 2.5 s clips are taken; the 1 s clip is refused as too short.
    const QString first = clip("first.avi", 3);
    QDir(media.path()).mkdir("folder");
    clip("folder/inner.avi", 2.5);
    clip("folder/short.avi", 1);
    QMimeData data;
    // Two local paths and one remote URL in a single drag.
    data.setUrls({QUrl::fromLocalFile(first), QUrl::fromLocalFile(media.filePath("folder")),
                  QUrl("https://example.org/remote.avi")});
    JobListView* lv = window->jobList().LV();
    // The list's centre in window coordinates, since the events are sent to the window.
    const QPoint onList = lv->mapTo(window.get(), lv->rect().center());

    // Sends the enter event and, only when it is accepted, the drop. converting is set for the
    // drag and cleared afterwards, and the short wait lets posted work run.
    const auto drag = [&](bool converting) {
        window->state().converting = converting;
        QDragEnterEvent enter(onList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(onList, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (enter.isAccepted())
            QApplication::sendEvent(window.get(), &drop);
        QTest::qWait(50);
        window->state().converting = false;
        return enter.isAccepted();
    };

    // Refused while a batch runs, so nothing is added.
    EXPECT_FALSE(drag(true));
    EXPECT_EQ(window->jobList().rowCount(), 0);

    // No answers the question about the short clip.
    dialogs.answers = {Dialogs::Button::No};
    EXPECT_TRUE(drag(false));
    // Waits, since rows may arrive after the drop returns.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->jobList().rowCount() == 2; }));
    EXPECT_EQ(window->state().jobTable[0].sourcePath, first);
    // The folder is expanded to its clips, and only inner.avi passes.
    EXPECT_EQ(window->state().jobTable[1].sourcePath, media.filePath("folder/inner.avi"));
    EXPECT_EQ(log.matching("messageBox").size(), 1) << "the short clip is refused with the usual question";

    // A drag that holds only a remote URL is not accepted even on enter.
    QMimeData remote;
    remote.setUrls({QUrl("https://example.org/remote.avi")});
    QDragEnterEvent enter(onList, Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    EXPECT_FALSE(enter.isAccepted()) << "only local files are taken";
}

TEST_F(Desktop, PathsFromOutsideGoThroughTheIntakeInTheirOrder)
{
    const QString a = clip("a.avi", 2.5);
    const QString b = clip("b.avi", 3);
    // Rows follow the given order, b before a; the missing path gives one message box.
    window->openPaths({b, a, media.filePath("missing.avi")});
    ASSERT_EQ(window->jobList().rowCount(), 2);
    EXPECT_EQ(window->state().jobTable[0].sourcePath, b);
    EXPECT_EQ(window->state().jobTable[1].sourcePath, a);
    EXPECT_EQ(log.matching("messageBox").size(), 1);

    // While converting, paths from outside are ignored.
    window->state().converting = true;
    window->openPaths({a});
    window->state().converting = false;
    EXPECT_EQ(window->jobList().rowCount(), 2);
}

// The window icon is read from the icon theme folder beside the data, as an installed program has it.
TEST(ApplicationIcon, ComesInEveryInstalledSize)
{
    const QIcon icon = applicationIcon();
    ASSERT_FALSE(icon.isNull());
    QList<int> sizes;
    for (const QSize& size : icon.availableSizes())
        sizes << size.width();
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, (QList<int>{16, 22, 24, 32, 48, 64, 128, 256}));
}

// Finds the interface with that name and role below `root`, depth first.
QAccessibleInterface* findAccessible(QAccessibleInterface* root, const QString& name, QAccessible::Role role)
{
    // Matches name and role together, so an element with the same name but another role is passed
    // over.
    if (root->text(QAccessible::Name) == name && root->role() == role)
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (QAccessibleInterface* found = findAccessible(root->child(i), name, role))
            return found;
    return nullptr;
}

TEST_F(Desktop, TheAccessibilityTreeNamesEveryCommandAndControl)
{
    QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window.get());
    ASSERT_TRUE(root);
    EXPECT_EQ(root->role(), QAccessible::Window);
    EXPECT_EQ(root->text(QAccessible::Name), "Kiv Dezud Oriduzaze");
    const std::pair<const char*, QAccessible::Role> expected[] = {{"Add files", QAccessible::Button},
                                                                  {"Add folder", QAccessible::Button},
                                                                  {"Remove", QAccessible::Button},
                                                                  {"Clear", QAccessible::Button},
                                                                  {"Convert", QAccessible::Button},
                                                                  {"Stop", QAccessible::Button},
                                                                  {"Settings", QAccessible::Button},
                                                                  {"Play", QAccessible::Button},
                                                                  {"Pause or resume", QAccessible::Button},
                                                                  {"Set the begin time here", QAccessible::Button},
                                                                  {"Choose the output format", QAccessible::Button},
                                                                  {"Position in the clip", QAccessible::Slider},
                                                                  {"Progress of the current file",
                                                                   QAccessible::ProgressBar},
                                                                  {"Begin time", QAccessible::StaticText},
                                                                  {"Source files", QAccessible::Tree},
                                                                  {"Output format", QAccessible::EditableText},
                                                                  {"Width", QAccessible::EditableText},
                                                                  {"Height", QAccessible::EditableText}};
    for (const auto& [name, role] : expected)
        EXPECT_TRUE(findAccessible(root, name, role)) << name;

    // The skin surface that holds the command elements is one pane with more than twenty
    // accessible children.
    QAccessibleInterface* surface = QAccessible::queryAccessibleInterface(stop("convert")->parentWidget());
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface->role(), QAccessible::Pane);
    EXPECT_GT(surface->childCount(), 20);

    QAccessibleInterface* convert = findAccessible(root, "Convert", QAccessible::Button);
    ASSERT_TRUE(convert);
    EXPECT_EQ(convert->text(QAccessible::Description), "Convert every file of the list");
    EXPECT_FALSE(convert->state().focused);
    // Focus is reported even for a greyed command that is given focus directly, though Tab never
    // lands on it.
    stop("convert")->setFocus(Qt::TabFocusReason);
    EXPECT_TRUE(convert->state().focused);
    EXPECT_TRUE(convert->state().disabled) << "greyed while the list is empty";
    EXPECT_FALSE(convert->state().focusable) << "a greyed command is no Tab stop";

    // The press is posted: the reader's call returns before the command runs.
    QAccessibleInterface* addFiles = findAccessible(root, "Add files", QAccessible::Button);
    ASSERT_TRUE(addFiles && addFiles->actionInterface());
    EXPECT_TRUE(addFiles->state().focusable);
    QAccessibleActionInterface* press = addFiles->actionInterface();
    EXPECT_TRUE(press->actionNames().contains(QAccessibleActionInterface::pressAction()));
    log.clear();
    press->doAction(QAccessibleActionInterface::pressAction());
    // Nothing yet, because the action is posted and not run inside doAction.
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.calls == QStringList{"addFiles"}; }, 2000))
        << log.calls.join(' ').toStdString();

    QAccessibleInterface* bar = findAccessible(root, "Position in the clip", QAccessible::Slider);
    ASSERT_TRUE(bar && bar->valueInterface());
    // Setting the value moves the skin bar itself.
    bar->valueInterface()->setCurrentValue(2500);
    EXPECT_EQ(window->skinElements().bar().getPosition(), 2500);
    EXPECT_EQ(bar->valueInterface()->maximumValue().toInt(), 10000);
}

TEST_F(Desktop, HiddenElementsAreHiddenFromTheKeyboardAndTheReader)
{
    QWidget* pause = stop("pause");
    ASSERT_TRUE(pause);
    QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(pause);
    // Both commands lit, so that only being hidden keeps the Tab off the pause.
    SkinElement* root = services().skin.windowRoot(window.get());
    for (const char* name : {"play", "pause", "playstop"})
        root->findElement(name)->setEnabled(true);
    SkinElement* element = root->findElement("pause");
    // Hiding the element marks its widget as invisible to assistive readers.
    element->setVisible(false);
    EXPECT_TRUE(reader->state().invisible);
    stop("play")->setFocus(Qt::TabFocusReason);
    // Tab from play skips the hidden pause and lands on playstop.
    key(Qt::Key_Tab);
    EXPECT_EQ(focusName(), "playstop");
    element->setVisible(true);
    element->setRect(SkinRect{10, 20, 30, 40});
    // The widget follows setRect: a SkinRect of 10, 20, 30, 40 gives a 20x20 box at (10, 20), so
    // its last two values are the right and bottom edges.
    EXPECT_EQ(pause->geometry(), QRect(10, 20, 20, 20));
}

} // namespace
