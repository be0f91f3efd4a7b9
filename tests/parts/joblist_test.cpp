/*
 * Drives the job list through a fixture that builds it on a plain window with a scripted engine,
 * scripted dialogs and a scripted skin, all writing to one call log, plus a real settings file in
 * a temporary folder. Each test scripts probe durations, probe errors, dialog answers or a chosen
 * folder up front. It then calls the list's add, remove, clear, select and status methods. Finally
 * it checks the logged calls, the tree widget's rows, the shared job records and the skin's time
 * readouts. The callbacks handed to the list at construction record the folder chooser's captions
 * and the format-list hide count. A last free test covers the seconds-to-text formatting on its
 * own.
 */
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "widgets/scriptedskin.h"
#include "doubles/scriptedvideoedit.h"
#include "main/joblist.h"
#include "main/joblistview.h"
#include "core/mainstate.h"
#include "main/repaintthrottle.h"
#include "core/secondstotext.h"
#include "main/skinbinding.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>
#include <limits>

namespace {

using namespace kdo;

// Every refusal question is the bare file name, without its folder, followed by this tail, so
// expected messages are built as name plus tail.
const QString kQuestionTail = QStringLiteral(
    " can not be supported, this problem may be solved by download and install free video encode and reinstall "
    "our software . Will you download it?");

// The job list on a plain window with a scripted engine, dialogs and skin, and a real settings file
// in a temporary folder.
class JobListTest : public ::testing::Test {
protected:
    // Holds the settings file and any files the folder tests make, so each test starts from an
    // empty settings file and an empty folder.
    QTemporaryDir temp;
    // Shared by engine, dialogs and skin, so one ordered list shows every call an action made and
    // in which order.
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    test::ScriptedDialogs dialogs{log};
    test::ScriptedSkin skin{log};
    QWidget window;
    MainState state;
    // Refers into the state, so tests read and edit the same records the list writes.
    JobTable& jobTable = state.jobTable;
    BoundSkinElements elements;
    // Filled by the folder chooser callback with each caption and start folder it gets;
    // chosenFolder is what it returns, and an empty string acts as a cancelled choice.
    QStringList chooserCaptions;
    QStringList chooserStarts;
    QString chosenFolder;
    // Counts calls of the callback the list is given for hiding the format list.
    int formatListHides = 0;
    std::unique_ptr<JobList> list;

    void SetUp() override
    {
        window.setObjectName("fm_main");
        window.resize(702, 444);
        // Every element name gets the same rectangle in the section applied to the window, so
        // binding finds all the elements the list writes times into.
        for (const char* name : BoundSkinElements::kNames)
            skin.addElement("ipod", name, {26, 417, 377, 429});
        skin.applySection(&window, "ipod");
        elements.bind(skin, &window);
        state.settings.settingsIni = std::make_unique<IniFile>(temp.filePath("settings.ini"));
        // The services: engine, dialogs, the folder chooser, the bound elements, the format-list
        // hide counter, and a runner that calls the given body at once.
        list = std::make_unique<JobList>(&window, state,
                                         JobList::Services{engine, dialogs,
                                                           [this](const QString& caption, const QString& start) {
            chooserCaptions << caption;
            chooserStarts << start;
            return chosenFolder;
                                                           },
                                                           elements, [this] { ++formatListHides; },
                                                           [](const auto& body) { body(); }});
        // Drops the calls made while building, so each test sees only its own.
        log.clear();
    }

    // Text of a cell in the list's tree widget; the row and column must exist.
    QString cell(int row, int column) const { return list->LV()->topLevelItem(row)->text(column); }
    QStringList rowTexts(int row) const { return {cell(row, 0), cell(row, 1), cell(row, 2), cell(row, 3)}; }
    // Text of the named skin element on the window, such as the time and begin/end readouts.
    QString element(const char* name) { return skin.element(&window, name)->text(); }

    // Adds the files through the file dialog, each probing `seconds`.
    void addFiles(const QStringList& paths, double seconds = 10.0)
    {
        // Each path's probe result is scripted first; then the whole list is queued as one
        // file-dialog selection before the add runs.
        for (const QString& p : paths)
            engine.durations[p] = seconds;
        dialogs.fileSelections << paths;
        list->addFiles();
    }
    void addRows(int count)
    {
        QStringList paths;
        // Paths clip0 to clip(count-1), each probing 10 s, so the first column reads clip0, clip1,
        // and so on.
        for (int i = 0; i < count; ++i)
            paths << QStringLiteral("/media/clip%1.avi").arg(i);
        addFiles(paths);
    }
    void touch(const QString& path)
    {
        // The file only has to exist for the folder scan to find it; its duration comes from the
        // engine's script, keyed by path.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
};

TEST_F(JobListTest, EachRefusalKeepsItsQuestionAndAddsTheReasonAndThePath)
{
    // Four refusals of different kinds: too short, two probe errors, and silent.avi, which has
    // neither a duration nor an error scripted.
    engine.durations = {{"/m/short.avi", 1.46}, {"/m/good.avi", 5}};
    engine.probeErrors = {{"/m/empty.avi", "The file is empty."},
                          {"/m/junk.mp4", "No video or audio stream was found."}};
    // One No per refusal, declining each offered download.
    dialogs.answers = {Dialogs::Button::No, Dialogs::Button::No, Dialogs::Button::No, Dialogs::Button::No};
    dialogs.fileSelections << QStringList{"/m/short.avi", "/m/empty.avi", "/m/good.avi", "/m/junk.mp4",
                                          "/m/silent.avi"};
    list->addFiles();

    EXPECT_EQ(log.matching("messageBox"), (QStringList{"messageBox(Information|short.avi" + kQuestionTail + ")",
                                                       "messageBox(Information|empty.avi" + kQuestionTail + ")",
                                                       "messageBox(Information|junk.mp4" + kQuestionTail + ")",
                                                       "messageBox(Information|silent.avi" + kQuestionTail + ")"}));
    // Each refusal passes extras: the reason as informative text and the full path as detailed
    // text.
    QStringList reasons;
    QStringList paths;
    for (const Dialogs::Extras& extras : dialogs.extrasGiven) {
        reasons << extras.informativeText;
        paths << extras.detailedText;
    }
    // 1.46 s is shown as 1.4, cut rather than rounded, against the 2 s limit; an unscripted file
    // gets the generic unreadable reason.
    EXPECT_EQ(reasons,
              (QStringList{"It lasts 1.4 seconds; files shorter than 2 seconds are not added.", "The file is empty.",
                           "No video or audio stream was found.", "It is not a file the program can read."}));
    EXPECT_EQ(paths, (QStringList{"/m/short.avi", "/m/empty.avi", "/m/junk.mp4", "/m/silent.avi"}));
    EXPECT_EQ(list->rowCount(), 1);
}

TEST_F(JobListTest, ProbeOfTwoSecondsOrMoreAddsARowAndShorterOrUnreadableIsRefused)
{
    // Boundaries: 1.99 is refused and exactly 2.0 is taken, NaN is refused and a huge value is
    // taken; names drop only the last extension, and a name without one stays whole.
    engine.durations = {{"/m/short.avi", 1.99},       {"/m/exact.avi", 2.0}, {"/m/a.b.mpg", 2.9},
                        {"/m/nan.avi", std::nan("")}, {"/m/noext", 3725.4},  {"/m/huge.avi", 1e12}};
    dialogs.answers = {Dialogs::Button::No, Dialogs::Button::No};
    dialogs.fileSelections << QStringList{"/m/short.avi", "/m/exact.avi", "/m/a.b.mpg",
                                          "/m/nan.avi",   "/m/noext",     "/m/huge.avi"};
    list->addFiles();

    EXPECT_EQ(log.matching("messageBox"), (QStringList{"messageBox(Information|short.avi" + kQuestionTail + ")",
                                                       "messageBox(Information|nan.avi" + kQuestionTail + ")"}));
    // The refusal question offers Yes and No with Yes as default; answering No opens no page.
    EXPECT_EQ(dialogs.lastDefault, Dialogs::Button::Yes);
    EXPECT_EQ(dialogs.lastButtons, Dialogs::Button::Yes | Dialogs::Button::No);
    EXPECT_TRUE(log.matching("openUrl").isEmpty());
    ASSERT_EQ(list->rowCount(), 4);
    // Trim columns show milliseconds only when non-zero: 2.0 gives 00:00:02, 2.9 gives
    // 00:00:02.900, and 3725.4 gives 01:02:05.400.
    EXPECT_EQ(rowTexts(0), (QStringList{"exact", "00:00:00 - 00:00:02", "00:00:02", "Ready"}));
    EXPECT_EQ(rowTexts(1), (QStringList{"a.b", "00:00:00 - 00:00:02.900", "00:00:02.900", "Ready"}));
    EXPECT_EQ(rowTexts(2), (QStringList{"noext", "00:00:00 - 01:02:05.400", "01:02:05.400", "Ready"}));
    // The record keeps whole seconds, so 2.9 is stored as 2 and trimmed to 0..2.
    EXPECT_EQ(jobTable[1].duration, 2);
    EXPECT_EQ(jobTable[1].endTime, 2);
    EXPECT_EQ(jobTable[1].beginTime, 0);
    EXPECT_EQ(jobTable[1].sourcePath, "/m/a.b.mpg");
    // 1e12 seconds does not fit an int and is held at the int's largest value.
    EXPECT_EQ(jobTable[3].duration, std::numeric_limits<int>::max());
    // Row 0 is selected and shown.
    EXPECT_EQ(list->selectedRow(), 0);
    // At 25 frames a second a 2 s clip's last frame is 2*25-1 = 49, which starts at 49*0.04 =
    // 1.960 s.
    EXPECT_EQ(element("endtime"), QString::fromUtf8("00:00:01.960 \u00b7 frame 49")) << "the last frame";
}

TEST_F(JobListTest, AwkwardFileNamesAreProbedAndKeptExactly)
{
    // Spaces, quotes, a semicolon, a leading dash and non-Latin letters must reach the engine
    // unchanged, each probed exactly once.
    const QStringList paths = {"/m/with space.avi", "/m/quote\"d'.avi", "/m/semi;colon.avi", "/m/-leading.avi",
                               "/m/Ünïcødé Видео.mp4"};
    addFiles(paths);
    ASSERT_EQ(list->rowCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(jobTable[std::size_t(i)].sourcePath, paths[i]);
        EXPECT_EQ(log.calls.count("GetFileDuration(" + paths[i] + ")"), 1);
    }
    EXPECT_EQ(cell(1, 0), "quote\"d'");
    EXPECT_EQ(cell(4, 0), "Ünïcødé Видео");
}

TEST_F(JobListTest, FileDialogStartsInTheRememberedFolderWhichIsWrittenBeforeProbing)
{
    // The folder stored under this section and key is where the file dialog opens; the add writes
    // the first chosen file's folder before any probe, even though every file is then refused as 1
    // s long.
    IniFile& ini = state.settings.ini();
    ini.writeString("zororarerud", "openfiles", "/start/here");
    window.move(100, 120);
    QString folderAtProbe;
    engine.onProbe = [&] { folderAtProbe = ini.readString("zororarerud", "openfiles", ""); };
    addFiles({"/picked/one.avi", "/other/two.avi"}, 1.0);

    EXPECT_EQ(log.calls.first(), "openFiles(/start/here)");
    EXPECT_EQ(folderAtProbe, "/picked");
    EXPECT_EQ(list->rowCount(), 0);
    // The dialog is placed 50 px right of and 30 px below the window frame's top-left corner.
    EXPECT_EQ(dialogs.lastTopLeft, window.frameGeometry().topLeft() + QPoint(50, 30));
    // The older entries keep their places; today's kinds follow, each under its own entry, and
    // "All File(*.*)" stays last.
    ASSERT_EQ(dialogs.lastFilters.size(), 25);
    EXPECT_EQ(dialogs.lastFilters.first(),
              "All Support Format (*.avi *.mpg *.mpeg *.wmv *.asf *.asx *.mov *.dat *.qt *.vob *.3gp *.mp4 *.rm "
              "*.rmvb *.ram *.flv *.mkv *.mka *.webm *.weba *.ts *.mts *.m2ts *.ogv *.mp3 *.m4a *.aac *.wav "
              "*.flac *.ogg *.oga *.opus *.wma)");
    EXPECT_EQ(dialogs.lastFilters[4], "Quick Time Format(*.qt;*.mov;) (*.qt *.mov)");
    EXPECT_EQ(dialogs.lastFilters[6], "MP4 Format(*.mp4;*.m4v;*.m4a) (*.mp4 *.m4v *.m4a)");
    EXPECT_EQ(dialogs.lastFilters[10], "FLV Format(*.flv;) (*.flv)");
    EXPECT_EQ(dialogs.lastFilters[11], "Matroska Format(*.mkv;*.mka;) (*.mkv *.mka)");
    EXPECT_EQ(dialogs.lastFilters[21], "Ogg Audio(*.ogg;*.oga;) (*.ogg *.oga)");
    EXPECT_EQ(dialogs.lastFilters[23], "WMA Audio(*.wma;) (*.wma)");
    EXPECT_EQ(dialogs.lastFilters[24], "All File(*.*) (*)");

    // A file in the root remembers the root; a cancelled dialog changes nothing.
    addFiles({"/root.avi"}, 1.0);
    EXPECT_EQ(ini.readString("zororarerud", "openfiles", ""), "/");
    // No selection is queued, so this add acts as a cancelled dialog and leaves the stored folder
    // alone.
    list->addFiles();
    EXPECT_EQ(ini.readString("zororarerud", "openfiles", ""), "/");
}

// Until a file was chosen the dialog opens in the user's Videos folder, the home folder without one.
TEST_F(JobListTest, TheRememberedFolderDefaultsToTheVideosFolderOrHome)
{
    // HOME and the config folder point into the temporary folder, so the Videos lookup sees only
    // what the test makes; both are restored before the checks.
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedConfig = qgetenv("XDG_CONFIG_HOME");
    const QString home = temp.filePath("home");
    ASSERT_TRUE(QDir().mkpath(home + "/config"));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/config").toUtf8());

    // No Videos folder yet, so home is used; then a Videos folder is used; then user-dirs.dirs
    // naming Filme wins over Videos.
    list->addFiles();
    ASSERT_TRUE(QDir(home).mkdir("Videos"));
    list->addFiles();
    ASSERT_TRUE(QDir(home).mkdir("Filme"));
    QFile dirs(home + "/config/user-dirs.dirs");
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_VIDEOS_DIR=\"$HOME/Filme\"\n");
    dirs.close();
    list->addFiles();

    qputenv("HOME", savedHome);
    savedConfig.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", savedConfig);
    EXPECT_EQ(log.calls, (QStringList{"openFiles(" + home + ")", "openFiles(" + home + "/Videos)",
                                      "openFiles(" + home + "/Filme)"}));
}

TEST_F(JobListTest, IntakeStopsSilentlyAtFiveHundredRows)
{
    // 499 rows leave room for exactly one more: only a.avi is probed, and b and c are dropped with
    // no probe and no message.
    addRows(499);
    log.clear();
    addFiles({"/m/a.avi", "/m/b.avi", "/m/c.avi"});
    EXPECT_EQ(list->rowCount(), 500);
    EXPECT_EQ(log.matching("GetFileDuration"), QStringList{"GetFileDuration(/m/a.avi)"});
    EXPECT_EQ(jobTable[499].sourcePath, "/m/a.avi");

    // With 500 rows both the file-dialog and the folder routes stop before any probe or message.
    log.clear();
    addFiles({"/m/d.avi"});
    chosenFolder = temp.path();
    touch(temp.filePath("e.avi"));
    list->addFolder();
    EXPECT_EQ(list->rowCount(), 500);
    EXPECT_TRUE(log.matching("GetFileDuration").isEmpty());
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
}

TEST_F(JobListTest, FolderScanTakesOneLevelOfTheMediaExtensions)
{
    const QDir dir(temp.path());
    // Extensions match case-insensitively; .dat and .ram are not taken here although the file
    // dialog's first filter lists them, and sub/deep.avi one level down is not scanned.
    const QStringList taken = {"A.AVI", "b.mov",  "c.m4v", "e.RMVB", "f.mkv",  "g.M2TS",
                               "h.ts",  "i.opus", "j.Wma", "n.oga",  "o.weba", "p.mka"};
    for (const QString& name : taken + QStringList{"d.txt", "k.dat", "l.ram", "m.tsx", "noext"})
        touch(dir.filePath(name));
    ASSERT_TRUE(dir.mkpath("sub"));
    touch(dir.filePath("sub/deep.avi"));
    QStringList expected;
    for (const QString& name : taken) {
        engine.durations[dir.filePath(name)] = 5;
        expected << "GetFileDuration(" + dir.filePath(name) + ")";
    }
    chosenFolder = temp.path();
    state.settings.ini().writeString("zororarerud", "openfiles", "/start/here");
    list->addFolder();

    EXPECT_EQ(chooserCaptions, QStringList{"File Directory"});
    // The chooser opens at the remembered folder, which becomes the folder taken.
    EXPECT_EQ(chooserStarts, QStringList{"/start/here"});
    EXPECT_EQ(state.settings.ini().readString("zororarerud", "openfiles", ""), temp.path());
    // The scan order is not checked, so both lists are sorted before comparing.
    QStringList probed = log.matching("GetFileDuration");
    probed.sort();
    expected.sort();
    EXPECT_EQ(probed, expected);
    EXPECT_EQ(list->rowCount(), taken.size());
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
    EXPECT_EQ(list->selectedRow(), 0);
}

// A folder of nothing the program takes (notes, a folder of sounds one level down) says so once,
// naming the folder; the list stays as it was.
TEST_F(JobListTest, AFolderWithoutMediaSaysSo)
{
    const QDir dir(temp.path());
    touch(dir.filePath("notes.txt"));
    ASSERT_TRUE(dir.mkpath("sounds"));
    touch(dir.filePath("sounds/bell.oga"));
    chosenFolder = temp.path();
    list->addFolder();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_TRUE(log.matching("GetFileDuration").isEmpty());
    // The folder is shown with native separators.
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Information|The folder " + QDir::toNativeSeparators(temp.path())
                          + " holds no video or audio file of the kinds the program takes.)"});
}

TEST_F(JobListTest, CancelledVanishedOrUnreadableFoldersAddNothing)
{
    // First an empty chooser result, a cancel; then a folder that does not exist; then one with
    // all permissions removed.
    chosenFolder.clear();
    list->addFolder();
    chosenFolder = temp.filePath("gone");
    list->addFolder();
    const QString locked = temp.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    touch(locked + "/x.avi");
    QFile::setPermissions(locked, QFileDevice::Permissions());
    chosenFolder = locked;
    list->addFolder();
    // Permissions are given back so the temporary folder can be removed.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(list->rowCount(), 0);
    // root may read anything; otherwise nothing was probed at all.
    if (geteuid() != 0) {
        EXPECT_TRUE(log.matching("GetFileDuration").isEmpty());
    }
}

// One refusal: whether the file comes through the folder scan or the file dialog, its name, and
// the page a Yes answer should open.
struct RefusalCase {
    bool fromFolder;
    const char* fileName;
    const char* page;
};

// Runs the fixture once for each case in the table below.
class RefusalPages : public JobListTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalPages, YesOpensThePageForTheRoadAndExtension)
{
    const RefusalCase c = GetParam();
    dialogs.answers = {Dialogs::Button::Yes};
    const QString path = temp.filePath(c.fileName);
    // On the folder route an unscripted touched file is refused as unreadable; on the file route a
    // 0 s probe is refused as too short.
    if (c.fromFolder) {
        touch(path);
        chosenFolder = temp.path();
        list->addFolder();
    } else {
        addFiles({path}, 0.0);
    }
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Information|" + QString(c.fileName) + kQuestionTail + ")"});
    EXPECT_EQ(log.matching("openUrl"), QStringList{"openUrl(" + QString(c.page) + ")"});
    EXPECT_EQ(list->rowCount(), 0);
}

// From the file dialog, .mov and .3GP go to one page, while avi, wma and a name with no extension
// go to a second. From the folder, wmv, ASF and wma go to a third, while mkv and avi go to the
// first. So the route as well as the extension picks the page.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusalPages,
    ::testing::Values(RefusalCase{false, "clip.mov", "https://www.apple.com/quicktime/download"},
                      RefusalCase{false, "clip.3GP", "https://www.apple.com/quicktime/download"},
                      RefusalCase{false, "clip.avi", "https://kivdezud.example.org/down/ffdshow.exe"},
                      RefusalCase{false, "noextension", "https://kivdezud.example.org/down/ffdshow.exe"},
                      RefusalCase{true, "clip.wmv", "https://kivdezud.example.org/download/wmfdist.exe"},
                      RefusalCase{true, "clip.ASF", "https://kivdezud.example.org/download/wmfdist.exe"},
                      RefusalCase{true, "clip.wma", "https://kivdezud.example.org/download/wmfdist.exe"},
                      RefusalCase{false, "clip.wma", "https://kivdezud.example.org/down/ffdshow.exe"},
                      RefusalCase{true, "clip.mkv", "https://www.apple.com/quicktime/download"},
                      RefusalCase{true, "clip.avi", "https://www.apple.com/quicktime/download"}));

TEST_F(JobListTest, RemoveShiftsRecordsInStepAndSelectsAtTheLastRemovedPlace)
{
    addRows(5);
    // Distinct begin times show that the records move in step with their rows.
    for (int i = 0; i < 5; ++i)
        jobTable[std::size_t(i)].beginTime = 100 + i;
    list->LV()->clearSelection();
    list->LV()->topLevelItem(1)->setSelected(true);
    list->LV()->topLevelItem(3)->setSelected(true);
    // Rows 1 and 3 go; 0, 2 and 4 stay in order with their records, and row 2 alone is selected.
    list->removeJobs();

    ASSERT_EQ(list->rowCount(), 3);
    const int expected[] = {0, 2, 4};
    for (int row = 0; row < 3; ++row) {
        EXPECT_EQ(cell(row, 0), QStringLiteral("clip%1").arg(expected[row]));
        EXPECT_EQ(jobTable[std::size_t(row)].sourcePath, QStringLiteral("/media/clip%1.avi").arg(expected[row]));
        EXPECT_EQ(jobTable[std::size_t(row)].beginTime, 100 + expected[row]);
    }
    EXPECT_EQ(list->selectedRow(), 2);
    EXPECT_EQ(list->LV()->selectedItems().size(), 1);

    // The only selected row being the last selects the new last row; removing all selects nothing.
    list->removeJobs();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->selectedRow(), 1);
    list->LV()->selectAll();
    list->removeJobs();
    EXPECT_EQ(list->rowCount(), 0);
    EXPECT_EQ(list->selectedRow(), -1);
}

TEST_F(JobListTest, RemoveAndClearRefuseWhileBusyOrWithNothingToDo)
{
    addRows(2);
    log.clear();
    // A running preview blocks removal; a conversion blocks remove, clear and both adds, which
    // open no dialog or chooser; removal with nothing selected does nothing.
    state.previewActive = true;
    list->removeJobs();
    EXPECT_EQ(list->rowCount(), 2);
    state.previewActive = false;
    state.converting = true;
    list->removeJobs();
    list->clearJobs();
    list->addFiles();
    list->addFolder();
    EXPECT_EQ(list->rowCount(), 2);
    state.converting = false;
    list->LV()->clearSelection();
    list->removeJobs();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
    EXPECT_TRUE(log.matching("openFiles").isEmpty());
    EXPECT_TRUE(chooserCaptions.isEmpty());
}

TEST_F(JobListTest, ClearAsksAndThenANewAddRewritesTheRecord)
{
    list->clearJobs();
    // Nothing to clear, so no confirmation is asked.
    EXPECT_TRUE(log.matching("messageBox").isEmpty()) << "an empty list asks nothing";

    addRows(2);
    jobTable[0].beginTime = 7;
    jobTable[0].endTime = 8;
    // No keeps both rows; the question uses the Question icon with Yes as default.
    dialogs.answers = {Dialogs::Button::No};
    list->clearJobs();
    EXPECT_EQ(list->rowCount(), 2);
    EXPECT_EQ(log.matching("messageBox"),
              QStringList{"messageBox(Confirm|Are you sure to remove all the files from filelist?\rNot delete from "
                          "your computer.)"});
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Question);
    EXPECT_EQ(dialogs.lastDefault, Dialogs::Button::Yes);

    list->clearJobs();
    EXPECT_EQ(list->rowCount(), 0);
    // Clearing empties the rows but leaves the records in the table; the next add overwrites
    // record 0 with fresh times 0..4.
    EXPECT_EQ(jobTable[1].sourcePath, "/media/clip1.avi") << "records of cleared rows stay";
    addFiles({"/m/new.avi"}, 4.0);
    EXPECT_EQ(jobTable[0].sourcePath, "/m/new.avi");
    EXPECT_EQ(jobTable[0].beginTime, 0);
    EXPECT_EQ(jobTable[0].endTime, 4);
    EXPECT_EQ(jobTable[0].duration, 4);
}

TEST_F(JobListTest, AClickBelowTheLastRowSelectsItAndShowsItsTimes)
{
    // b lasts 3725 s and is trimmed to 60..3600; the bar sits at 5000.
    addFiles({"/m/a.avi"}, 100);
    addFiles({"/m/b.avi"}, 3725);
    jobTable[1].beginTime = 60;
    jobTable[1].endTime = 3600;
    skin.element(&window, "bar")->setPosition(5000);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // y = 200 lies below both rows, on empty viewport.
    QTest::mouseClick(list->LV()->viewport(), Qt::LeftButton, {}, QPoint(20, 200));

    EXPECT_EQ(list->selectedRow(), 1);
    EXPECT_EQ(state.progressValue, 5000);
    // 3725 * 5000 / 10000 = 1862.5 s, on the 25 fps source's frame 46562.
    EXPECT_EQ(element("time"), QString::fromUtf8("00:31:02.500 \u00b7 frame 46562"));
    // Begin 60 s is frame 60*25 = 1500; end 3600 s shows its last frame, 3600*25-1 = 89999, at
    // 3599.96 s.
    EXPECT_EQ(element("begintime"), QString::fromUtf8("00:01:00.000 \u00b7 frame 1500"));
    EXPECT_EQ(element("endtime"), QString::fromUtf8("00:59:59.960 \u00b7 frame 89999"));
    EXPECT_GE(formatListHides, 1) << "a press on the list hides the format list";
}

// At the window's own 11-pixel font a row keeps the font's whole height above its grid line, so
// descenders and underscores stay visible.
TEST_F(JobListTest, RowsAreTallEnoughForTheWholeText)
{
    // The window's 11-pixel font is inherited by the list; each row's rectangle, less one pixel
    // for the grid line, must hold the font's full height.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    window.setFont(font);
    addFiles({"/m/old_camera.avi", "/m/gypsy.avi"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QFontMetrics metrics(list->LV()->font());
    for (int row = 0; row < 2; ++row) {
        const QRect rect = list->LV()->visualItemRect(list->LV()->topLevelItem(row));
        EXPECT_GE(rect.height() - 1, metrics.height()) << "row " << row << " above its grid line";
    }
}

// Hovering a cell or a column title that its column cuts off shows the whole text.
TEST_F(JobListTest, CutCellsAndTitlesShowTheirWholeTextAsToolTip)
{
    addFiles({"/m/a.avi", "/m/a_very_long_name_of_an_old_camera_recording.avi"});
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTreeWidget* lv = list->LV();
    // Sends a tooltip help event at the point and returns the tooltip text, or an empty string
    // when none shows.
    const auto hover = [](QWidget* target, QPoint pos) {
        QHelpEvent help(QEvent::ToolTip, pos, target->mapToGlobal(pos));
        QApplication::sendEvent(target, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    const auto cellCentre = [lv](int row, int column) {
        return lv->visualRect(lv->model()->index(row, column)).center();
    };
    QHeaderView* header = lv->header();
    const auto titleCentre = [header](int column) {
        return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2);
    };

    // Short cells and a widened title show no tooltip.
    EXPECT_EQ(hover(lv->viewport(), cellCentre(0, 0)), "");
    EXPECT_EQ(hover(lv->viewport(), cellCentre(0, 3)), "");
    lv->setColumnWidth(1, 300);
    EXPECT_EQ(hover(header->viewport(), titleCentre(1)), "");

    // The long name is cut at the default width; narrowing column 1 to 40 px cuts both its trim
    // text and its title.
    EXPECT_EQ(hover(lv->viewport(), cellCentre(1, 0)), "a_very_long_name_of_an_old_camera_recording");
    lv->setColumnWidth(1, 40);
    EXPECT_EQ(hover(lv->viewport(), cellCentre(1, 1)), "00:00:00 - 00:00:10");
    EXPECT_EQ(hover(header->viewport(), titleCentre(1)), "Begin time - End time");
}

TEST_F(JobListTest, PreviewedAndConvertedRowsArePaintedLightSkyBlue)
{
    addRows(3);
    // With neither a preview nor a conversion running there is no colour override.
    EXPECT_FALSE(list->LVCustomDrawItem(1).has_value());
    state.previewActive = true;
    state.previewRow = 1;
    EXPECT_EQ(list->LVCustomDrawItem(1), JobList::kHighlightColour);
    EXPECT_EQ(list->LVCustomDrawItem(0), QColor(Qt::white));
    state.converting = true;
    state.convertingRow = 2;
    // When both run, only the converting row is highlighted.
    EXPECT_EQ(list->LVCustomDrawItem(1), QColor(Qt::white)) << "the conversion decides when both run";
    EXPECT_EQ(list->LVCustomDrawItem(2), JobList::kHighlightColour);

    list->LV()->clearSelection();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Nothing is selected, so the pixel at x = 60 on row 2 shows the custom colour, not the
    // selection colour.
    const QImage image = list->LV()->viewport()->grab().toImage();
    const int y = list->LV()->visualItemRect(list->LV()->topLevelItem(2)).center().y();
    EXPECT_EQ(image.pixelColor(60, y), JobList::kHighlightColour);
}

// The job's record is the model: the view shows the status it holds, and a removed row takes its
// status with it.
TEST_F(JobListTest, TheStatusLivesInTheRecordAndMovesWithItsRow)
{
    addRows(3);
    // Row 1 fails with a reason that becomes its tooltip; removing row 0 moves both statuses up,
    // and index 2 then has none.
    list->setStatus(1, JobStatus::Failed, "why");
    list->setStatus(2, JobStatus::Finish);
    EXPECT_EQ(jobTable[1].status, JobStatus::Failed);
    list->selectRow(0);
    list->removeJobs();
    ASSERT_EQ(list->rowCount(), 2);
    EXPECT_EQ(list->status(0), JobStatus::Failed);
    EXPECT_EQ(list->status(1), JobStatus::Finish);
    EXPECT_EQ(cell(0, 3), "Failed");
    EXPECT_EQ(list->statusToolTip(0), "why");
    EXPECT_EQ(list->status(2), std::nullopt);
}

TEST_F(JobListTest, WritesToRowsThatNoLongerExistAreSkipped)
{
    addRows(2);
    jobTable[1].beginTime = 10;
    // End before begin: the span shows as stored, but the duration column shows zero.
    jobTable[1].endTime = 5;
    list->showTrimTimes(1);
    EXPECT_EQ(rowTexts(1), (QStringList{"clip1", "00:00:10 - 00:00:05", "00:00:00", "Ready"}));
    list->setStatus(1, JobStatus::Finish);
    EXPECT_EQ(cell(1, 3), "Finish");
    // Rows 2, -1, 7 and 9 are all outside the two rows, so these calls change nothing.
    list->setStatus(2, JobStatus::Finish);
    list->setStatus(-1, JobStatus::Finish);
    list->showTrimTimes(7);
    list->selectRow(9);
    EXPECT_EQ(list->rowCount(), 2);
}

TEST_F(JobListTest, PendingEventsRunBeforeEachProbeAndQueuedMouseInputIsDropped)
{
    int timerRuns = 0;
    int probesBeforeTimer = -1;
    // A zero-time timer pending when the add starts must run before the first probe.
    QTimer::singleShot(0, [&] {
        ++timerRuns;
        probesBeforeTimer = int(log.matching("GetFileDuration").size());
    });
    int clicksSeen = 0;
    QWidget target;
    // Counts mouse presses reaching the target; returning false lets each event go on.
    struct Counter : QObject {
        int& n;
        explicit Counter(int& count)
            : n(count)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++n;
            return false;
        }
    } counter(clicksSeen);
    target.installEventFilter(&counter);
    // Each probe posts a press; it has been dropped by the time the add ends, so even a later
    // processEvents delivers none.
    engine.onProbe = [&] {
        QCoreApplication::postEvent(&target, new QMouseEvent(QEvent::MouseButtonPress, QPointF(1, 1), QPointF(1, 1),
                                                             Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
    };
    addFiles({"/m/a.avi"});
    EXPECT_EQ(timerRuns, 1);
    EXPECT_EQ(probesBeforeTimer, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicksSeen, 0);
}

// Rows arriving one by one draw the list at most 10 times a second, not once per row (the real probe
// pumps the queue, so every row would be drawn); a message box shown meanwhile, and the end of the
// intake, find the list drawing as always.
TEST_F(JobListTest, ManyRowsDrawTheListAtMostTenTimesASecond)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    int paints = 0;
    struct Counter : QObject {
        int& n;
        explicit Counter(int& count)
            : n(count)
        {
        }
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint)
                ++n;
            return false;
        }
    } counter(paints);
    list->LV()->viewport()->installEventFilter(&counter);
    // Each probe pumps the event queue, which would let the list draw after every row.
    engine.onProbe = [] { QCoreApplication::processEvents(); };

    QElapsedTimer clock;
    clock.start();
    addRows(300);
    const qint64 elapsed = clock.elapsed();
    ASSERT_EQ(list->rowCount(), 300);
    // At most one paint per throttle interval, with a margin of two.
    EXPECT_LE(paints, elapsed / RepaintThrottle::kIntervalMs + 2) << elapsed << " ms";
    EXPECT_TRUE(list->LV()->updatesEnabled());

    bool drawsUnderMessageBox = false;
    dialogs.answers = {Dialogs::Button::No};
    // Runs while the refusal message is up: a modal dialog is shown and events pumped, and the
    // list must still have updates on.
    dialogs.whileModal = [&] {
        QDialog box(&window);
        box.setModal(true);
        box.show();
        QCoreApplication::processEvents();
        drawsUnderMessageBox = list->LV()->updatesEnabled();
    };
    addFiles({"/m/short.avi", "/m/next.avi"}, 1.0);
    EXPECT_TRUE(drawsUnderMessageBox);
    EXPECT_TRUE(list->LV()->updatesEnabled());
}

// Hours are not capped at two digits: 360000 s is 100 hours, and the largest int gives
// 596523:14:07.
TEST(SecondsToText, WritesEveryFieldWithAtLeastTwoDigits)
{
    const std::pair<int, const char*> cases[] = {
        {0, "00:00:00"},     {59, "00:00:59"},      {3600, "01:00:00"},          {3725, "01:02:05"},
        {86399, "23:59:59"}, {360000, "100:00:00"}, {2147483647, "596523:14:07"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(secondsToText(seconds), text) << seconds;
}

} // namespace
