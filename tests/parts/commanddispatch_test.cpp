/*
 * Checks how a click on a named skin element and a menu item reach MainCommands. RecordingCommands
 * appends each operation's name to a CallLog and answers the two queries from its format and
 * failedOrInterrupted fields, so each check compares the log with the one operation expected.
 * dispatchElementClick maps exact element names to operations and sends convert to the file-server
 * road for formats 1, 2 and 6. MainMenus builds three menus whose items run their operation
 * through the guard it was given, enables the convert-failed item on aboutToShow, and pops the
 * file and help menus up at fixed offsets from the window.
 */
#include "doubles/calllog.h"
#include "main/commanddispatch.h"
#include "main/maincommands.h"
#include "main/mainmenus.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Records which operation each command reached.
class RecordingCommands final : public MainCommands {
public:
    // Holds the operation names in the order the operations were called.
    test::CallLog log;
    // What selectedOutputFormat answers; 0 sends convert to convertWithEngine.
    int format = 0;
    // What hasFailedOrInterruptedJobs answers; the menus read it when they are about to show.
    bool failedOrInterrupted = false;

    // Every operation logs its name only; the two queries log nothing, so a log never shows how
    // often dispatch asked for the format.
    void addFiles() override { log.add("addFiles"); }
    void addFolder() override { log.add("addFolder"); }
    void removeJobs() override { log.add("removeJobs"); }
    void clearJobs() override { log.add("clearJobs"); }
    void play() override { log.add("play"); }
    void pause() override { log.add("pause"); }
    void stopPreview() override { log.add("stopPreview"); }
    void setBegin() override { log.add("setBegin"); }
    void setEnd() override { log.add("setEnd"); }
    void stepBack() override { log.add("stepBack"); }
    void stepForward() override { log.add("stepForward"); }
    void showPreviewWindow() override { log.add("showPreviewWindow"); }
    int selectedOutputFormat() const override { return format; }
    void convertWithEngine() override { log.add("convertWithEngine"); }
    void convertWithFileServer() override { log.add("convertWithFileServer"); }
    void stopConversion() override { log.add("stopConversion"); }
    void convertFailedAndInterrupted() override { log.add("convertFailedAndInterrupted"); }
    bool hasFailedOrInterruptedJobs() const override { return failedOrInterrupted; }
    void showSettings() override { log.add("showSettings"); }
    void chooseOutputFolder() override { log.add("chooseOutputFolder"); }
    void showAbout() override { log.add("showAbout"); }
    void showLog() override { log.add("showLog"); }
    void popupFileMenu() override { log.add("popupFileMenu"); }
    void popupHelpMenu() override { log.add("popupHelpMenu"); }
    void openHomePage() override { log.add("openHomePage"); }
    void openContactPage() override { log.add("openContactPage"); }
    void openHelpContents() override { log.add("openHelpContents"); }
    void openKeyHelp() override { log.add("openKeyHelp"); }
    void exitProgram() override { log.add("exitProgram"); }
};

// A new recorder per name, so each log holds just that name's call. Some names share an operation:
// "timestop" and "playstop" both stop the preview, "settings" and "set" both show the settings.
TEST(ElementClick, EachNameOfTheTableReachesItsOneOperation)
{
    const std::pair<const char*, const char*> table[] = {
        {"play", "play"},
        {"pause", "pause"},
        {"addfile", "addFiles"},
        {"timestop", "stopPreview"},
        {"addfolder", "addFolder"},
        {"remove", "removeJobs"},
        {"clear", "clearJobs"},
        {"begin", "setBegin"},
        {"end", "setEnd"},
        {"convert", "convertWithEngine"},
        {"stop", "stopConversion"},
        {"playstop", "stopPreview"},
        {"bardown", "stepBack"},
        {"barup", "stepForward"},
        {"website", "openHomePage"},
        {"file", "popupFileMenu"},
        {"settings", "showSettings"},
        {"set", "showSettings"},
        {"help", "popupHelpMenu"},
        {"browse", "chooseOutputFolder"},
    };
    for (const auto& [name, operation] : table) {
        RecordingCommands commands;
        dispatchElementClick(QString::fromLatin1(name), commands);
        // The name is streamed into the failure so the failing row of the table is named.
        EXPECT_EQ(commands.log.calls, QStringList{operation}) << name;
    }
}

// One recorder for all names: the check is that none of them, case variants, a trailing space, the
// empty name or prefixes such as "bar" and "time", called anything.
TEST(ElementClick, NamesOutsideTheTableOrDifferingInCaseDoNothing)
{
    RecordingCommands commands;
    for (const char* name : {"dir", "Play", "ADDFILE", "Convert", "play ", "", "format", "pb", "bar", "time"})
        dispatchElementClick(QString::fromLatin1(name), commands);
    EXPECT_TRUE(commands.log.calls.isEmpty()) << commands.log.calls.join(", ").toStdString();
}

// Worked: -1, 0, 3 to 5 and 7 to 11 give convertWithEngine; only 1, 2 and 6 give
// convertWithFileServer.
TEST(ElementClick, ConvertTakesTheFileServerRoadForMpeg1Mpeg2AndRealMedia)
{
    for (int format = -1; format <= 11; ++format) {
        RecordingCommands commands;
        commands.format = format;
        dispatchElementClick("convert", commands);
        const bool fileServer = format == 1 || format == 2 || format == 6;
        EXPECT_EQ(commands.log.calls, QStringList{fileServer ? "convertWithFileServer" : "convertWithEngine"})
            << format;
    }
}

// A plain QWidget owns the menus and their shortcuts; the guard records "guard" and then runs the
// body, so its entry count is the number of items that went through it.
class Menus : public ::testing::Test {
protected:
    QWidget window;
    RecordingCommands commands;
    QStringList guarded;
    // Declared after window and commands because members are built in declaration order, and the
    // menus take both when built.
    MainMenus menus{&window, commands, [this](const std::function<void()>& body) {
                        guarded << "guard";
                        body();
                    }};

    // Item texts in order, "-" for a separator, each with its handler name.
    static QStringList layout(QMenu* menu)
    {
        QStringList items;
        for (QAction* a : menu->actions())
            items << (a->isSeparator() ? QStringLiteral("-")
                                       : a->text() + "|" + a->objectName() + "|" + a->shortcut().toString());
        return items;
    }
    // Clears the log first so the result holds only this trigger's calls; an unknown handler
    // returns "no item ..." instead of dereferencing null, so the failure names it.
    QStringList trigger(QMenu* menu, const QString& handler)
    {
        commands.log.clear();
        QAction* action = MainMenus::item(menu, handler);
        if (!action)
            return {"no item " + handler};
        action->trigger();
        return commands.log.calls;
    }
};

// Mnemonics everywhere; the window's shortcuts shown beside their items. Delete and F1 are shown
// in the text only: a shortcut would take them from the key hook.
TEST_F(Menus, TheThreeMenusHoldTheirItemsInOrderWithMnemonicsAndShortcuts)
{
    // The job list popup and the file menu share their first items and handlers; only the popup
    // has the preview items, and only the file menu has settings and exit.
    EXPECT_EQ(layout(menus.PopupMenu1()),
              (QStringList{"&Add File|AddFile1Click|Ctrl+O", "Add &Directory|AddDirctory1Click|Ctrl+Shift+O", "-",
                           "&Remove Files\tDel|RemoveFiles1Click|", "&Clear List|ClearFiles1Click|", "-",
                           "&Play|Play1Click|", "Pa&use|Pause1Click|", "St&op|Stop2Click|",
                           "Preview &Window|PreviewWindow1Click|Ctrl+P", "-", "Set &Begin time|Converter1Click|",
                           "Set &End time|Stop1Click|", "-", "Co&nvert|Convert1Click|Ctrl+Return",
                           "&Stop|Stop3Click|Esc", "Convert &Failed and Interrupted Files|ConvertFailed1Click|"}));
    EXPECT_EQ(layout(menus.PopupMenu_file()),
              (QStringList{"&Add File|AddFile1Click|Ctrl+O", "Add &Directory|AddDirctory1Click|Ctrl+Shift+O", "-",
                           "&Remove Files\tDel|RemoveFiles1Click|", "&Clear List|ClearFiles1Click|", "-",
                           "Co&nvert|Convert1Click|Ctrl+Return", "&Stop|Stop3Click|Esc",
                           "Convert &Failed and Interrupted Files|ConvertFailed1Click|", "-",
                           "Se&ttings|Settings1Click|Ctrl+,", "E&xit|Exit1Click|Ctrl+Q"}));
    EXPECT_EQ(layout(menus.PopupMenu_help()),
              (QStringList{"&Content|N6Click|", "&Keys\tF1|Keys1Click|", "Contact &us |Countus1Click|", "-",
                           "&About|About1Click|", "Show &Log|ShowLog1Click|"}));
    // Only the "file" menu's items and the preview window's act as the window's shortcuts, so no
    // key is claimed twice.
    QStringList windowKeys;
    // window.actions() lists the actions added to the window, in the order they were added.
    for (QAction* a : window.actions())
        windowKeys << a->objectName();
    EXPECT_EQ(windowKeys, (QStringList{"PreviewWindow1Click", "AddFile1Click", "AddDirctory1Click", "Convert1Click",
                                       "Stop3Click", "Settings1Click", "Exit1Click"}));
}

// Each item is triggered once and must call exactly its operation; the guard count at the end
// shows every trigger went through the guard.
TEST_F(Menus, EachItemRunsItsOperationInsideTheGuard)
{
    commands.failedOrInterrupted = true;
    // aboutToShow with failedOrInterrupted true enables the convert-failed items, as a shown menu
    // would, before they are triggered.
    for (QMenu* menu : {menus.PopupMenu1(), menus.PopupMenu_file()})
        emit menu->aboutToShow();
    const std::pair<const char*, const char*> jobListMenu[] = {{"AddFile1Click", "addFiles"},
                                                               {"AddDirctory1Click", "addFolder"},
                                                               {"RemoveFiles1Click", "removeJobs"},
                                                               {"ClearFiles1Click", "clearJobs"},
                                                               {"Play1Click", "play"},
                                                               {"Pause1Click", "pause"},
                                                               {"Stop2Click", "stopPreview"},
                                                               {"PreviewWindow1Click", "showPreviewWindow"},
                                                               {"Converter1Click", "setBegin"},
                                                               {"Stop1Click", "setEnd"},
                                                               {"Convert1Click", "convertWithEngine"},
                                                               {"ConvertFailed1Click", "convertFailedAndInterrupted"},
                                                               {"Stop3Click", "stopConversion"}};
    for (const auto& [handler, operation] : jobListMenu)
        EXPECT_EQ(trigger(menus.PopupMenu1(), handler), QStringList{operation}) << handler;

    const std::pair<const char*, const char*> fileMenu[] = {
        {"AddFile1Click", "addFiles"},          {"AddDirctory1Click", "addFolder"},
        {"RemoveFiles1Click", "removeJobs"},    {"ClearFiles1Click", "clearJobs"},
        {"Convert1Click", "convertWithEngine"}, {"ConvertFailed1Click", "convertFailedAndInterrupted"},
        {"Stop3Click", "stopConversion"},       {"Settings1Click", "showSettings"},
        {"Exit1Click", "exitProgram"}};
    for (const auto& [handler, operation] : fileMenu)
        EXPECT_EQ(trigger(menus.PopupMenu_file(), handler), QStringList{operation}) << handler;

    EXPECT_EQ(trigger(menus.PopupMenu_help(), "N6Click"), QStringList{"openHelpContents"});
    EXPECT_EQ(trigger(menus.PopupMenu_help(), "Keys1Click"), QStringList{"openKeyHelp"});
    EXPECT_EQ(trigger(menus.PopupMenu_help(), "Countus1Click"), QStringList{"openContactPage"});
    EXPECT_EQ(trigger(menus.PopupMenu_help(), "About1Click"), QStringList{"showAbout"});
    EXPECT_EQ(trigger(menus.PopupMenu_help(), "ShowLog1Click"), QStringList{"showLog"});
    // Worked: 13 job-list items, 9 file items and 5 help items make 27 triggers and so 27 guard
    // entries.
    EXPECT_EQ(guarded.size(), 13 + 9 + 5);

    // With format 2 the Convert item of either menu takes the file-server road, as the element
    // click does.
    commands.format = 2;
    EXPECT_EQ(trigger(menus.PopupMenu1(), "Convert1Click"), QStringList{"convertWithFileServer"});
    EXPECT_EQ(trigger(menus.PopupMenu_file(), "Convert1Click"), QStringList{"convertWithFileServer"});
}

// The flag goes false, true, false, so the item must turn on and then off again with each
// aboutToShow.
TEST_F(Menus, ConvertFailedAndInterruptedIsOfferedOnlyWhileSuchRowsExist)
{
    for (QMenu* menu : {menus.PopupMenu1(), menus.PopupMenu_file()}) {
        QAction* item = MainMenus::item(menu, "ConvertFailed1Click");
        for (bool some : {false, true, false}) {
            commands.failedOrInterrupted = some;
            emit menu->aboutToShow();
            EXPECT_EQ(item->isEnabled(), some) << menu->objectName().toStdString();
        }
    }
}

// Two window places, so the menus must follow the frame's corner: the file menu at +366,+30 and
// the help menu at +516,+30 from it.
TEST_F(Menus, FileAndHelpMenusOpenAtFixedOffsetsFromTheWindowCorner)
{
    for (QPoint place : {QPoint(10, 12), QPoint(40, 70)}) {
        window.setGeometry(QRect(place, QSize(702, 444)));
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        menus.popupFileMenu();
        EXPECT_TRUE(menus.PopupMenu_file()->isVisible());
        // frameGeometry includes the window frame, so the offsets are measured from its outer
        // corner.
        EXPECT_EQ(menus.PopupMenu_file()->pos(), window.frameGeometry().topLeft() + QPoint(366, 30));
        menus.PopupMenu_file()->hide();
        menus.popupHelpMenu();
        EXPECT_EQ(menus.PopupMenu_help()->pos(), window.frameGeometry().topLeft() + QPoint(516, 30));
        // Each menu is hidden before the next place, so the next pass's visibility check is its
        // own.
        menus.PopupMenu_help()->hide();
    }
}

} // namespace
