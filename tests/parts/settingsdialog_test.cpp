// The settings dialog over a real settings file, with a scripted engine and dialogs service and the
// real folder chooser.
#include "dialogs/tfm_dir.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "platform/paths.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "settings/outputformattarget.h"
#include "settings/settingkeys.h"
#include "settings/settingsrecord.h"
#include "settings/settingsstore.h"
#include "dialogs/tfm_set.h"
#include "widgets/modal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>

namespace kdo {
namespace {

// The main window's format panel as the dialog sees it: the selected format, and the calls of
// applyOutputFormat with what the settings file held at that moment.
class RecordingFormatPanel final : public OutputFormatTarget {
public:
    // The log is held by reference and must outlive the panel; the fixture declares log before
    // panel.
    explicit RecordingFormatPanel(test::CallLog& log)
        : m_log(log)
    {
    }
    // 0 until a test sets it; −1 stands for no format selected.
    int format = 0;
    // Runs after the log entry, so a test can read the settings file at the very moment the format
    // is applied.
    std::function<void()> onApply;

    void selectOutputFormat(int index) override { format = index; }
    int selectedOutputFormat() const override { return format; }
    void checkSizeRadio(bool) override {}
    void applyOutputFormat() override
    {
        m_log.add("applyOutputFormat");
        if (onApply)
            onApply();
    }

private:
    test::CallLog& m_log;
};

// The text that follows the compressor's name in the message shown when a stored compressor can't
// be found; the video and the audio versions differ only in their first word.
const QString kVideoTail = " video encoder. The default setting is converting with no compression. You can reset a new "
                           "AVI encoder. ";
const QString kAudioTail = " audio encoder. The default setting is converting with no compression. You can reset a new "
                           "AVI encoder. ";

class SettingsDialogTest : public ::testing::Test {
protected:
    // The AVI lists in these tests sit one place after the engine's numbers: entry 0 is the
    // uncompressed choice, so Xvid (engine 0) shows as entry 1 and MP3 (engine 1) as entry 2,
    // which is what the OK test's AviVc 1 and AviAc 2 expect.
    SettingsDialogTest()
    {
        engine.videoCompressorNames = {"Xvid MPEG-4 Codec", "MPEG-4 Part 2 Video", "Motion JPEG"};
        engine.audioCompressorNames = {"MPEG Layer-2", "MPEG Layer-3 (MP3)", "AC-3 Audio"};
        // "Windows Media Video 8 for " is 26 characters: the WMV8 list shows what follows.
        for (int i = 0; i < 16; ++i)
            engine.wmvProfiles.append({QStringLiteral("Windows Media Video 8 for Video %1").arg(i), false});
        // Six audio profiles, flagged true; the WMA list shows them as "Audio 0" to "Audio 5",
        // after the 26-character prefix.
        for (int i = 0; i < 6; ++i)
            engine.wmvProfiles.append({QStringLiteral("Windows Media Audio 8 for Audio %1").arg(i), true});
        // Twenty-four RealMedia profiles, so the default RM entry 20 lies inside the list.
        for (int i = 0; i < 24; ++i)
            writer.rmProfiles << QStringLiteral("RealMedia profile %1").arg(i);
    }

    void SetUp() override
    {
        // The main window is shown and exposed first; the modal test checks that the dialog is
        // centred on this window's frame.
        mainWindow.setGeometry(200, 150, 702, 444);
        mainWindow.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
        // The start-up of a fresh system: engine lists, then the first-start defaults.
        fillEngineLists(lists, engine, writer);
        // The defaults need the filled lists, so fillEngineLists must run first.
        createDefaultSettings(record, iniPath(), panel, lists);
        // Clears the log so that each test sees only the calls it causes itself.
        log.clear();
    }
    // Any exception caught by the dialog's guard fails the test, unless the test has cleared
    // guardedErrors itself.
    void TearDown() override { EXPECT_TRUE(guardedErrors.isEmpty()) << guardedErrors.join('\n').toStdString(); }

    QString iniPath() const { return dir.filePath(kSettingsFileName); }
    IniFile& ini() { return record.ini(); }
    // A key as a job would read it: through a file object of its own.
    int stored(const IntKey& key) const { return readSetting(IniFile(iniPath()), key); }
    // A fresh IniFile on every read, so the value comes from disk rather than from the record's
    // own file object, which shows that a write really reached the file.
    bool stored(const BoolKey& key) const { return readSetting(IniFile(iniPath()), key); }
    // A case-insensitive search for "[section]" in the raw text. It is false when the file can't
    // be opened, e.g. before anything has been written.
    bool sectionWritten(const char* section) const
    {
        QFile file(iniPath());
        return file.open(QIODevice::ReadOnly)
            && QString::fromUtf8(file.readAll())
                   .contains(QStringLiteral("[%1]").arg(QLatin1String(section)), Qt::CaseInsensitive);
    }

    void showDialog()
    {
        dlg.show();
        // An ASSERT inside a helper returns only from the helper; the test itself goes on.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    }
    template <class T>
    T* control(const char* name)
    {
        // Looks the control up by objectName anywhere under the dialog; a missing name is reported
        // by name and gives null.
        auto* w = dlg.findChild<T*>(QLatin1String(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    QComboBox* list(const char* name) { return control<QComboBox>(name); }
    // −1 when the list has nothing selected.
    int selected(const char* name) { return list(name)->currentIndex(); }
    QStringList entries(const char* name)
    {
        QStringList out;
        for (int i = 0; i < list(name)->count(); ++i)
            out << list(name)->itemText(i);
        return out;
    }
    // The checked M4A button, -1 when none is.
    int m4aButton()
    {
        // A button's number is its place in findChildren's order.
        const QList<QRadioButton*> buttons = control<QGroupBox>("m4acb_format")->findChildren<QRadioButton*>();
        for (int i = 0; i < buttons.size(); ++i)
            if (buttons[i]->isChecked())
                return i;
        return -1;
    }
    // The stack of page panels has no name of its own: it is the only one.
    QStackedWidget* pages() { return dlg.findChild<QStackedWidget*>(); }
    // Page names keep their stored spelling, such as "Pl_mp3" with a capital letter.
    QString shownPage() { return pages()->currentWidget()->objectName(); }
    void click(const char* button) { control<QPushButton>(button)->click(); }
    // A user's pick in a closed drop-down list: one step down with the keyboard.
    void pickNext(const char* name) { QTest::keyClick(list(name), Qt::Key_Down); }
    // The folder field, which the dialog checks on Enter and when it loses focus.
    QLineEdit* output() { return control<QLineEdit>("ed_output"); }

    // Declaration order is construction order: dlg comes last because it references every member
    // above it, guardedErrors included.
    QTemporaryDir dir;
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    test::ScriptedVideoFile writer{log, "write"};
    test::ScriptedDialogs dialogs{log};
    RecordingFormatPanel panel{log};
    QWidget mainWindow;
    Tfm_dir fm_dir{&mainWindow};
    SettingsRecord record;
    EngineLists lists;
    QStringList guardedErrors;
    // The guard records the message of any std::exception the body throws instead of letting it
    // escape; TearDown then fails on the recorded messages.
    Tfm_set dlg{&mainWindow, record, lists, engine, dialogs, fm_dir, panel, [this](const std::function<void()>& body) {
                    try {
                        body();
                    } catch (const std::exception& e) {
                        guardedErrors << QString::fromUtf8(e.what());
                    }
                }};
};

// Shows the dialog straight after the first-start defaults and checks every control against them,
// without any message box.
TEST_F(SettingsDialogTest, FirstShowOnAFreshSystemShowsEveryDefault)
{
    showDialog();

    EXPECT_TRUE(log.matching("messageBox").isEmpty());
    EXPECT_EQ(output()->text(), defaultOutputFolder());
    EXPECT_TRUE(control<QCheckBox>("ck_ap")->isChecked());
    // The first start picked the Xvid compressor and, with no Windows Media audio, the MP3 one.
    EXPECT_EQ(list("avicb_vc")->currentText(), "Xvid MPEG-4 Codec");
    EXPECT_EQ(list("avicb_ac")->currentText(), "MPEG Layer-3 (MP3)");

    // The MPEG-1 and MPEG-2 audio bitrate lists start with nothing selected, hence −1.
    const std::pair<const char*, int> defaults[] = {
        {"rmcb_format", 20}, {"mp1cb_fr", 0},     {"mp1cb_vb", 1},      {"mp1cb_ac", 1},     {"mp1cb_ab", -1},
        {"mp1cb_ar", 6},     {"mp2cb_fr", 0},     {"mp2cb_vb", 4},      {"mp2cb_ac", 1},     {"mp2cb_ab", -1},
        {"mp2cb_ar", 6},     {"mp4cb_format", 0}, {"wmvcb_format", 11}, {"wmacb_format", 3}, {"cb_3gpvc", 0},
        {"cb3gp_vb", 14},    {"cb3gp_ac", 0},     {"cb3gp_as", 6},      {"flvcb_vb", 18},    {"flvcb_ac", 1},
        {"flvcb_ab", 11},    {"flvcb_as", 6},     {"mp3cb_fr", 6},      {"mp3cb_bt", 11},    {"mp3cb_nc", 1},
        {"wavcb_sr", 6},     {"wavcb_bs", 1},     {"wavcb_wc", 1},
    };
    for (const auto& [name, entry] : defaults)
        EXPECT_EQ(selected(name), entry) << name;
    EXPECT_EQ(list("flvcb_vb")->currentText(), "512 Kbps");
    EXPECT_EQ(list("cb3gp_vb")->currentText(), "192 Kbps");

    EXPECT_TRUE(control<QRadioButton>("mp4rb_mp4")->isChecked());
    // Twenty-two presets in the MP4 family; the H.264 family has 26.
    EXPECT_EQ(entries("mp4cb_format").size(), 22);
    EXPECT_EQ(m4aButton(), 2);
    EXPECT_TRUE(control<QRadioButton>("wmvrb_w8")->isChecked());
    EXPECT_EQ(entries("wmvcb_format").size(), engine.wmvProfiles.size());
    // Default WMV8 entry 11 is the profile "Windows Media Video 8 for Video 11", shown without its
    // 26-character prefix.
    EXPECT_EQ(list("wmvcb_format")->currentText(), "Video 11");
    // The WMA list holds only the profiles flagged as audio, in the engine's order.
    EXPECT_EQ(entries("wmacb_format"), (QStringList{"Audio 0", "Audio 1", "Audio 2", "Audio 3", "Audio 4", "Audio 5"}));

    // The main window shows AVI.
    EXPECT_EQ(shownPage(), "pl_avi");
    EXPECT_EQ(dlg.windowTitle(), "AVI and RM Settings");
    // The tree has the focus, not the first control of the page.
    EXPECT_EQ(dlg.focusWidget(), control<QTreeWidget>("tv"));
    // Showing writes nothing.
    EXPECT_FALSE(sectionWritten("WMV8"));
    EXPECT_FALSE(sectionWritten("Video"));
}

// Several formats share a page: 0 and 6 both open AVI/RM, 3 and 8 MP4, 5 and 10 WMV.
TEST_F(SettingsDialogTest, OpensOnThePageOfTheMainWindowsFormat)
{
    struct Case {
        int format;
        const char* page;
        const char* caption;
    };
    const Case cases[] = {
        {0, "pl_avi", "AVI and RM Settings"},
        {1, "pl_mp1", "MPEG Settings"},
        {2, "pl_mp2", "MPEG-2 Settings"},
        {3, "pl_mp4", "MPEG-4 Settings"},
        {4, "pl_3gp", "3GP Settings"},
        {5, "pl_wmv", "WMV and WMA Settings"},
        {6, "pl_avi", "AVI and RM Settings"},
        {7, "pl_flv", "FLV Settings"},
        {8, "pl_mp4", "MPEG-4 Settings"},
        {9, "Pl_mp3", "MP3 Settings"},
        {10, "pl_wmv", "WMV and WMA Settings"},
        {11, "Pl_wav", "WAV Settings"},
        {12, "pl_hevc", "H.265/HEVC MP4 Settings"},
        {13, "pl_mkv", "MKV Settings"},
        {14, "pl_webm", "WebM Settings"},
        {15, "pl_flac", "FLAC Settings"},
        {16, "pl_opus", "Opus Settings"},
    };
    // Each case is closed with Cancel (Button3) so that the next show starts from the stored
    // state.
    for (const Case& c : cases) {
        panel.format = c.format;
        showDialog();
        EXPECT_EQ(shownPage(), c.page) << c.format;
        EXPECT_EQ(dlg.windowTitle(), c.caption) << c.format;
        click("Button3");
    }

    // No format selected: the node chosen last stays with its page.
    panel.format = -1;
    // With −1 the page from the last case, format 16 (Opus), stays in front.
    showDialog();
    EXPECT_EQ(shownPage(), "pl_opus");
    EXPECT_EQ(dlg.windowTitle(), "Opus Settings");
}

TEST_F(SettingsDialogTest, TreeClicksBringTheirPageToTheFront)
{
    showDialog();
    auto* tv = control<QTreeWidget>("tv");
    // Fourteen nodes for 17 formats; the tree's order is not the format order (WMV/WMA comes
    // before 3GP), and each click is expected to bring up the page whose index equals the row.
    ASSERT_EQ(tv->topLevelItemCount(), 14);
    const QStringList nodes{"AVI/RM", "MPEG-1", "MPEG-2",   "MP4/M4A", "WMV/WMA", "3GP",  "FLV",
                            "MP3",    "WAV",    "MP4 HEVC", "MKV",     "WebM",    "FLAC", "Opus"};
    for (int i = 0; i < nodes.size(); ++i) {
        QTreeWidgetItem* item = tv->topLevelItem(i);
        EXPECT_EQ(item->text(0), nodes[i]);
        // Scrolls first so that the row's rectangle lies inside the viewport before the click goes
        // to its centre.
        tv->scrollToItem(item);
        QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(item).center());
        EXPECT_EQ(pages()->currentIndex(), i);
    }
    EXPECT_EQ(dlg.windowTitle(), "Opus Settings");
    // 14 is one past the last node (0 to 13); the title stays that of the page already shown.
    dlg.showSettingsPage(14);
    EXPECT_EQ(dlg.windowTitle(), "Opus Settings");
}

TEST_F(SettingsDialogTest, StoredH264FamilyShowsItsPresets)
{
    // A false MP4 flag means the H.264 family; its stored preset 3 is the fourth of 26 entries.
    writeSetting(ini(), key::Mp4Mp4, false);
    writeSetting(ini(), key::H264Format, 3);
    showDialog();
    EXPECT_TRUE(control<QRadioButton>("mp4rb_h264")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("mp4rb_mp4")->isChecked());
    EXPECT_EQ(entries("mp4cb_format").size(), 26);
    EXPECT_EQ(list("mp4cb_format")->currentText(), "320x240/25FPS/512K/AAC/96K");
}

TEST_F(SettingsDialogTest, SwitchingFamilyShowsTheEntryStoredForThatFamily)
{
    writeSetting(ini(), key::Mp4Format, 5);
    writeSetting(ini(), key::H264Format, 7);
    showDialog();
    EXPECT_EQ(selected("mp4cb_format"), 5);
    control<QRadioButton>("mp4rb_h264")->click();
    EXPECT_EQ(entries("mp4cb_format").size(), 26);
    EXPECT_EQ(selected("mp4cb_format"), 7);
    list("mp4cb_format")->setCurrentIndex(1);
    control<QRadioButton>("mp4rb_mp4")->click();
    EXPECT_EQ(entries("mp4cb_format").size(), 22);
    EXPECT_EQ(selected("mp4cb_format"), 5);

    // The WMV9 list has 9 entries, none of them taken from engine.wmvProfiles; switching back to
    // WMV8 restores that list's stored entry 11.
    control<QRadioButton>("wmvrb_w9")->click();
    EXPECT_EQ(entries("wmvcb_format").size(), 9);
    EXPECT_EQ(list("wmvcb_format")->currentText(), "Local Network (768 kbps)");
    control<QRadioButton>("wmvrb_w8")->click();
    EXPECT_EQ(selected("wmvcb_format"), 11);
    // Only a user's pick writes the WMV profile.
    EXPECT_FALSE(sectionWritten("WMV8"));
    EXPECT_FALSE(sectionWritten("WMV9"));
}

TEST_F(SettingsDialogTest, OkUntouchedWritesEveryKeyWithMinusOneForBothMpegAudioBitrates)
{
    // Reads WAV's stored value from disk at the moment of apply; "=1" in the log proves the WAV
    // keys were written before applyOutputFormat.
    panel.onApply = [this] { log.add(QStringLiteral("WAV WC at apply=%1").arg(stored(key::WavWc))); };
    showDialog();
    click("Button1");

    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    // Both MPEG audio bitrate lists have nothing selected, so OK stores −1.
    EXPECT_EQ(stored(key::Mp1Ab), -1);
    EXPECT_EQ(stored(key::Mp2Ab), -1);
    const std::pair<IntKey, int> written[] = {
        {key::AviVc, 1},     {key::AviAc, 2},     {key::RmFormat, 20}, {key::Mp1Fr, 0},
        {key::Mp1Vb, 1},     {key::Mp1Ac, 1},     {key::Mp1Ar, 6},     {key::Mp2Vb, 4},
        {key::Mp4Format, 0}, {key::M4aFormat, 2}, {key::WmaFormat, 3}, {key::ThreeGpVb, 14},
        {key::FlvVb, 18},    {key::Mp3Bt, 11},    {key::WavBs, 1},     {key::WavWc, 1},
    };
    for (const auto& [k, value] : written) {
        // −999 is the default for a missing key, so it tells an unwritten key apart from any value
        // written.
        EXPECT_EQ(IniFile(iniPath()).readInteger(k.section, k.name, -999), value) << k.section << " " << k.name;
    }
    EXPECT_TRUE(stored(key::Mp4Mp4));
    EXPECT_TRUE(stored(key::WmvW8));
    EXPECT_TRUE(stored(key::VideoOpen));
    EXPECT_EQ(readSetting(IniFile(iniPath()), key::VideoOutput), defaultOutputFolder());
    EXPECT_EQ(record.outputFolder, defaultOutputFolder());
    // The H.264 entry and the WMV profile entries are not written by OK.
    EXPECT_FALSE(sectionWritten("H.264"));
    EXPECT_FALSE(sectionWritten("WMV8"));
    // The format panel is applied after the last write.
    EXPECT_EQ(log.matching("applyOutputFormat").size(), 1);
    EXPECT_EQ(log.matching("WAV WC at apply"), QStringList{"WAV WC at apply=1"});
}

TEST_F(SettingsDialogTest, OkWritesTheUsersChoices)
{
    showDialog();
    // The folder is typed without Enter; OK stores it anyway.
    const QString folder = dir.filePath("out");
    ASSERT_TRUE(QDir().mkdir(folder));
    output()->setText(folder);
    control<QCheckBox>("ck_ap")->setChecked(false);
    // Entry 3 is "Motion JPEG" (engine 2 + 1), and OK stores its name alongside the number.
    list("avicb_vc")->setCurrentIndex(3);
    list("mp1cb_ab")->setCurrentIndex(4);
    control<QRadioButton>("mp4rb_h264")->click();
    list("mp4cb_format")->setCurrentIndex(20);
    // Clicks the fourth M4A button (number 3).
    control<QGroupBox>("m4acb_format")->findChildren<QRadioButton*>().at(3)->click();
    control<QRadioButton>("wmvrb_w9")->click();
    list("cb3gp_ac")->setCurrentIndex(1);
    list("mp3cb_bt")->setCurrentIndex(17);
    click("Button1");

    EXPECT_EQ(record.outputFolder, folder);
    EXPECT_EQ(readSetting(IniFile(iniPath()), key::VideoOutput), folder);
    EXPECT_FALSE(stored(key::VideoOpen));
    EXPECT_EQ(stored(key::AviVc), 3);
    EXPECT_EQ(readSetting(IniFile(iniPath()), key::AviVcStr), "Motion JPEG");
    EXPECT_EQ(stored(key::Mp1Ab), 4);
    EXPECT_FALSE(stored(key::Mp4Mp4));
    EXPECT_EQ(stored(key::H264Format), 20);
    // With the H.264 family chosen, the MP4 family's key stays unwritten and reads back −999.
    EXPECT_EQ(IniFile(iniPath()).readInteger("MP4", "Format", -999), -999);
    EXPECT_EQ(stored(key::M4aFormat), 3);
    EXPECT_FALSE(stored(key::WmvW8));
    EXPECT_EQ(stored(key::ThreeGpAc), 1);
    EXPECT_EQ(stored(key::Mp3Bt), 17);
}

// "Files converted at once" shows the stored number, 0 as its last entry, and anything else as 1;
// OK stores the entry's number, the last one as 0.
TEST_F(SettingsDialogTest, FilesAtOnceShowsAndStoresItsChoice)
{
    // Stored 1 and 4 show their own number and 0 shows the last entry; 9 and −2 lie outside, so
    // both show "1".
    const std::pair<int, QString> shown[] = {{1, "1"}, {4, "4"}, {0, "As many as cores"}, {9, "1"}, {-2, "1"}};
    for (const auto& [stored, text] : shown) {
        SCOPED_TRACE(stored);
        IniFile(iniPath()).writeInteger("Video", "FilesAtOnce", stored);
        showDialog();
        EXPECT_EQ(control<QComboBox>("cb_filesatonce")->currentText(), text);
        // Closes without writing, so the next case's stored value is the one read.
        dlg.reject();
    }
    // Entry 4, the last, stores 0; any other entry stores its index plus one, e.g. entry 1 stores
    // 2.
    for (const auto& [entry, value] : {std::pair{4, 0}, std::pair{1, 2}}) {
        showDialog();
        control<QComboBox>("cb_filesatonce")->setCurrentIndex(entry);
        click("Button1");
        EXPECT_EQ(stored(key::VideoFilesAtOnce), value);
    }
}

TEST_F(SettingsDialogTest, CancelAndTheCloseBoxWriteNothing)
{
    // The Cancel button and the window's close box are both expected to end the dialog without
    // writing.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Cancel", [this] { click("Button3"); }},
        {"close box", [this] { dlg.close(); }},
    };
    for (const auto& [way, close] : ways) {
        showDialog();
        // Changes on three different pages, one of them the folder field, none of which may reach
        // the file.
        list("mp3cb_bt")->setCurrentIndex(2);
        control<QRadioButton>("mp4rb_h264")->click();
        output()->setText(dir.path());
        close();
        EXPECT_FALSE(dlg.isVisible()) << way;
        EXPECT_FALSE(sectionWritten("MP3")) << way;
        EXPECT_FALSE(sectionWritten("MP4")) << way;
        EXPECT_FALSE(sectionWritten("Video")) << way;
        EXPECT_TRUE(log.matching("applyOutputFormat").isEmpty()) << way;

        // The next show reloads the stored values.
        showDialog();
        // The next show reloads 11, the default MP3 bitrate, and not the 2 picked before closing.
        EXPECT_EQ(selected("mp3cb_bt"), 11) << way;
        EXPECT_TRUE(control<QRadioButton>("mp4rb_mp4")->isChecked()) << way;
        EXPECT_EQ(output()->text(), defaultOutputFolder()) << way;
        click("Button3");
    }
}

// A pick in the WMV list is stored at once, before OK or Cancel: WMV8 moves from 11 to 12, WMV9
// from 7 to 8.
TEST_F(SettingsDialogTest, AWmvPickIsStoredAtOnceAndSurvivesCancel)
{
    struct Case {
        bool wmv8;
        IntKey key;
        int picked;
    };
    for (const Case& c : {Case{true, key::Wmv8Format, 12}, Case{false, key::Wmv9Format, 8}}) {
        // The stored family flag decides which list is shown and which key the pick writes.
        writeSetting(ini(), key::WmvW8, c.wmv8);
        showDialog();
        pickNext("wmvcb_format");
        EXPECT_EQ(stored(c.key), c.picked) << c.key.section;
        click("Button3");
        EXPECT_EQ(stored(c.key), c.picked) << c.key.section;
        showDialog();
        EXPECT_EQ(selected("wmvcb_format"), c.picked) << c.key.section;
        click("Button3");
    }
}

// The pages of the H.265 MP4, Matroska, WebM, FLAC and Opus formats: their defaults on a file that
// has no section of theirs, a user's codec pick moving the quality to that codec's scale, OK storing
// every choice, and Default bringing the defaults back.
TEST_F(SettingsDialogTest, EncodedFormatPagesShowStoreAndResetTheirChoices)
{
    // On a file with no section for these formats, each list shows its default.
    showDialog();
    const std::pair<const char*, const char*> shown[] = {
        {"hevccb_crf", "26"},      {"hevccb_vb", "2500 Kbps"}, {"hevccb_speed", "Balanced"}, {"hevccb_ab", "160 Kbps"},
        {"mkvcb_vc", "H.264"},     {"mkvcb_crf", "22"},        {"mkvcb_ac", "AAC"},          {"mkvcb_ab", "160 Kbps"},
        {"webmcb_vc", "VP9"},      {"webmcb_crf", "32"},       {"webmcb_ab", "128 Kbps"},    {"flaccb_level", "5"},
        {"opuscb_ab", "128 Kbps"},
    };
    for (const auto& [name, text] : shown)
        EXPECT_EQ(list(name)->currentText(), text) << name;
    // Each of the three video pages starts in CRF mode: the CRF list is enabled and the bitrate
    // list disabled.
    for (const char* prefix : {"hevc", "mkv", "webm"}) {
        const auto name = [prefix](const char* suffix) { return QByteArray(prefix) + suffix; };
        EXPECT_TRUE(control<QRadioButton>(name("rb_crf").constData())->isChecked()) << prefix;
        EXPECT_TRUE(list(name("cb_crf").constData())->isEnabled()) << prefix;
        EXPECT_FALSE(list(name("cb_vb").constData())->isEnabled()) << prefix;
    }

    // The MKV page is brought to the front before its lists are picked from.
    dlg.selectPageForFormat(FormatMkv);
    pickNext("mkvcb_vc"); // H.265
    EXPECT_EQ(list("mkvcb_crf")->currentText(), "26");
    pickNext("mkvcb_vc"); // AV1
    EXPECT_EQ(list("mkvcb_crf")->currentText(), "35");
    pickNext("mkvcb_ac"); // Opus
    EXPECT_EQ(list("mkvcb_ab")->currentText(), "128 Kbps");
    pickNext("mkvcb_ac"); // FLAC has no bitrate
    EXPECT_FALSE(list("mkvcb_ab")->isEnabled());
    // Bitrate mode disables the CRF list; the next pick moves the bitrate to entry 6, shown as
    // "3000 Kbps" after reopening.
    control<QRadioButton>("mkvrb_vb")->click();
    EXPECT_FALSE(list("mkvcb_crf")->isEnabled());
    pickNext("mkvcb_vb");
    dlg.selectPageForFormat(FormatWebm);
    pickNext("webmcb_vc"); // AV1
    EXPECT_EQ(list("webmcb_crf")->currentText(), "35");
    list("flaccb_level")->setCurrentIndex(8);
    click("Button1");

    // MkvAb keeps 11 (128 Kbps) although FLAC disabled its list; HEVC and Opus were never touched
    // and store their defaults.
    const std::pair<IntKey, int> written[] = {
        {key::MkvVc, 2},  {key::MkvCrf, 35},   {key::MkvAc, 2},     {key::MkvRc, 1},   {key::MkvVb, 6},
        {key::MkvAb, 11}, {key::WebmVc, 1},    {key::WebmCrf, 35},  {key::WebmRc, 0},  {key::HevcCrf, 26},
        {key::HevcRc, 0}, {key::HevcSpeed, 1}, {key::FlacLevel, 8}, {key::OpusAb, 11},
    };
    for (const auto& [k, value] : written)
        EXPECT_EQ(IniFile(iniPath()).readInteger(k.section, k.name, -999), value) << k.section << " " << k.name;

    showDialog();
    EXPECT_TRUE(control<QRadioButton>("mkvrb_vb")->isChecked());
    EXPECT_EQ(list("mkvcb_vc")->currentText(), "AV1");
    EXPECT_EQ(list("mkvcb_vb")->currentText(), "3000 Kbps");
    // Default (Button2) resets the controls only; the stored codec stays 2 until OK, and Cancel
    // leaves it as it is.
    click("Button2");
    EXPECT_TRUE(control<QRadioButton>("mkvrb_crf")->isChecked());
    EXPECT_EQ(list("mkvcb_vc")->currentText(), "H.264");
    EXPECT_EQ(list("mkvcb_crf")->currentText(), "22");
    EXPECT_EQ(list("flaccb_level")->currentText(), "5");
    // Default changes the controls only.
    EXPECT_EQ(stored(key::MkvVc), 2);
    click("Button3");
    EXPECT_EQ(stored(key::MkvVc), 2);
}

// A page whose codec is stored without a CRF shows that codec's own default quality, the one the
// conversion then uses.
TEST_F(SettingsDialogTest, ACodecStoredWithoutItsQualityShowsItsOwnDefault)
{
    // Codec 1 with no CRF key: AV1 on WebM shows 35, and H.265 on MKV shows 26.
    writeSetting(record.ini(), key::WebmVc, 1);
    writeSetting(record.ini(), key::MkvVc, 1);
    showDialog();
    EXPECT_EQ(list("webmcb_vc")->currentText(), "AV1");
    EXPECT_EQ(list("webmcb_crf")->currentText(), "35");
    EXPECT_EQ(list("mkvcb_crf")->currentText(), "26");
    EXPECT_EQ(list("hevccb_crf")->currentText(), "26");
}

// The stereo and HDR choices: an older file without their keys shows them off; each box shows and
// stores its own key; Default clears them.
TEST_F(SettingsDialogTest, StereoAndHdrChoicesShowStoreAndReset)
{
    const std::pair<const char*, BoolKey> boxes[] = {
        {"hevcck_stereo", key::HevcStereo}, {"hevcck_sdr", key::HevcSdr},       {"mkvck_stereo", key::MkvStereo},
        {"mkvck_sdr", key::MkvSdr},         {"webmck_stereo", key::WebmStereo}, {"webmck_sdr", key::WebmSdr},
        {"flacck_stereo", key::FlacStereo}, {"opusck_stereo", key::OpusStereo}, {"m4ack_stereo", key::M4aStereo},
    };
    // A file without these keys shows every box unchecked.
    showDialog();
    for (const auto& [name, k] : boxes)
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    // Hidden, not cancelled, so the next show reloads from the keys written below.
    dlg.hide();

    writeSetting(record.ini(), key::MkvSdr, true);
    writeSetting(record.ini(), key::M4aStereo, true);
    showDialog();
    // Tells whether a name is in the list; the strings are compared by content with qstrcmp rather
    // than by pointer.
    const auto on = [](const char* name, std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(), [name](const char* n) { return qstrcmp(n, name) == 0; });
    };
    for (const auto& [name, k] : boxes)
        EXPECT_EQ(control<QCheckBox>(name)->isChecked(), on(name, {"mkvck_sdr", "m4ack_stereo"})) << name;
    // Each click toggles a box: WebM stereo turns on and M4A stereo turns off, so OK stores
    // exactly MKV SDR and WebM stereo.
    control<QCheckBox>("webmck_stereo")->click();
    control<QCheckBox>("m4ack_stereo")->click();
    click("Button1");
    for (const auto& [name, k] : boxes)
        EXPECT_EQ(stored(k), on(name, {"mkvck_sdr", "webmck_stereo"})) << name;

    showDialog();
    click("Button2");
    for (const auto& [name, k] : boxes)
        EXPECT_FALSE(control<QCheckBox>(name)->isChecked()) << name;
    click("Button3");
}

// "Keep streams that already fit" on every page that offers it: on in a file without the key, each
// box stores its own key, Default turns them all on again.
TEST_F(SettingsDialogTest, KeepChoicesShowStoreAndReset)
{
    // Seven boxes; every key except WebM's is absent, so those boxes show checked.
    const std::pair<const char*, BoolKey> boxes[] = {
        {"hevcck_keep", key::HevcKeep}, {"mkvck_keep", key::MkvKeep},   {"webmck_keep", key::WebmKeep},
        {"flacck_keep", key::FlacKeep}, {"opusck_keep", key::OpusKeep}, {"m4ack_keep", key::M4aKeep},
        {"mp3ck_keep", key::Mp3Keep},
    };
    writeSetting(record.ini(), key::WebmKeep, false);
    showDialog();
    for (const auto& [name, k] : boxes)
        EXPECT_EQ(control<QCheckBox>(name)->isChecked(), qstrcmp(name, "webmck_keep") != 0) << name;
    // Turning MP3 off, so that OK stores false for both WebM and MP3 and true for the rest.
    control<QCheckBox>("mp3ck_keep")->click();
    click("Button1");
    for (const auto& [name, k] : boxes)
        EXPECT_EQ(stored(k), qstrcmp(name, "webmck_keep") != 0 && qstrcmp(name, "mp3ck_keep") != 0) << name;

    showDialog();
    click("Button2");
    for (const auto& [name, k] : boxes)
        EXPECT_TRUE(control<QCheckBox>(name)->isChecked()) << name;
    click("Button3");
}

TEST_F(SettingsDialogTest, DefaultSetsControlsOnlyAndOkStoresThem)
{
    // Rebuilds the lists after SetUp's defaults with a Windows Media audio compressor at engine 1,
    // i.e. AVI audio entry 2.
    engine.audioCompressorNames = {"MPEG Layer-3 (MP3)", "Windows Media Audio V2"};
    fillEngineLists(lists, engine, writer);
    writeSetting(ini(), key::AviAc, 2);
    writeSetting(ini(), key::AviAcStr, QStringLiteral("Windows Media Audio V2"));
    writeSetting(ini(), key::AviVc, 0);
    writeSetting(ini(), key::AviVcStr, QStringLiteral("Full Uncompressed"));
    writeSetting(ini(), key::WmvW8, false);
    writeSetting(ini(), key::Wmv8Format, 5);
    writeSetting(ini(), key::Wmv9Format, 2);
    writeSetting(ini(), key::Mp4Mp4, false);
    writeSetting(ini(), key::M4aFormat, 0);
    writeSetting(ini(), key::FlvAb, 3);
    writeSetting(ini(), key::VideoOpen, false);
    const QString folder = dir.filePath("kept");
    ASSERT_TRUE(QDir().mkdir(folder));
    writeSetting(ini(), key::VideoOutput, folder);
    showDialog();
    // The stored family flag is false, so WMV9 is checked before Default is pressed.
    ASSERT_TRUE(control<QRadioButton>("wmvrb_w9")->isChecked());

    // A byte-for-byte snapshot of the file, so Default can be shown to write nothing.
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    click("Button2");

    EXPECT_TRUE(dlg.isVisible());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Default picks Xvid for video; with a Windows Media audio compressor present, the audio
    // default is that one rather than MP3.
    EXPECT_EQ(list("avicb_vc")->currentText(), "Xvid MPEG-4 Codec");
    EXPECT_EQ(list("avicb_ac")->currentText(), "Windows Media Audio V2");
    EXPECT_TRUE(control<QRadioButton>("mp4rb_mp4")->isChecked());
    EXPECT_EQ(entries("mp4cb_format").size(), 22);
    EXPECT_EQ(selected("mp4cb_format"), 0);
    EXPECT_EQ(m4aButton(), 2);
    EXPECT_TRUE(control<QRadioButton>("wmvrb_w8")->isChecked());
    EXPECT_EQ(entries("wmvcb_format").size(), engine.wmvProfiles.size());
    EXPECT_EQ(selected("wmvcb_format"), 11);
    EXPECT_EQ(selected("flvcb_ab"), 11);
    EXPECT_EQ(selected("mp1cb_ab"), -1);
    EXPECT_EQ(selected("rmcb_format"), 20);
    // Default leaves the output folder and the auto-open box as they were stored.
    EXPECT_EQ(output()->text(), folder);
    EXPECT_FALSE(control<QCheckBox>("ck_ap")->isChecked());

    click("Button1");
    EXPECT_TRUE(stored(key::WmvW8));
    EXPECT_EQ(stored(key::Wmv8Format), 5); // only a user's pick writes it
    EXPECT_EQ(stored(key::AviVc), 1);
    EXPECT_EQ(stored(key::FlvAb), 11);
    EXPECT_EQ(stored(key::Mp1Ab), -1);
    showDialog();
    // Default never wrote WMV8, so reopening shows the stored entry 5 again.
    EXPECT_EQ(selected("wmvcb_format"), 5);
}

// Out-of-range entries select nothing: FlvVb 21 lies past its list, RM is −5, and MP4 22 is one
// past the last of 22 entries (0 to 21).
TEST_F(SettingsDialogTest, StoredEntriesOutsideTheirListsSelectNothingSilently)
{
    writeSetting(ini(), key::FlvVb, 21);
    writeSetting(ini(), key::RmFormat, -5);
    writeSetting(ini(), key::Mp4Format, 22);
    writeSetting(ini(), key::Wmv8Format, 400);
    // A text where an integer is expected, which is read as the key's default, 6.
    ini().writeString("WAV", "SR", "lots");
    showDialog();
    EXPECT_EQ(selected("flvcb_vb"), -1);
    EXPECT_EQ(selected("rmcb_format"), -1);
    EXPECT_EQ(selected("mp4cb_format"), -1);
    EXPECT_EQ(selected("wmvcb_format"), -1);
    EXPECT_EQ(selected("wavcb_sr"), 6); // not an integer: the key's default
    EXPECT_TRUE(log.matching("messageBox").isEmpty());

    // OK stores −1 for each list with nothing selected, but WMV8 keeps 400 because OK does not
    // write the WMV profile.
    click("Button1");
    EXPECT_EQ(stored(key::FlvVb), -1);
    EXPECT_EQ(stored(key::RmFormat), -1);
    EXPECT_EQ(stored(key::Mp4Format), -1);
    EXPECT_EQ(stored(key::Wmv8Format), 400);
}

TEST_F(SettingsDialogTest, M4aEntryAboveTheLastChecksTheLastButtonAndNegativeChecksNone)
{
    // There are four buttons (0 to 3): any stored entry above 3 checks the last one, a negative
    // entry checks none, and OK stores the checked button, or −1 when none is checked.
    const std::pair<int, int> cases[] = {{0, 0}, {3, 3}, {4, 3}, {99, 3}, {-1, -1}, {-7, -1}};
    for (const auto& [storedEntry, button] : cases) {
        writeSetting(ini(), key::M4aFormat, storedEntry);
        showDialog();
        EXPECT_EQ(m4aButton(), button) << storedEntry;
        click("Button1");
        EXPECT_EQ(stored(key::M4aFormat), button) << storedEntry;
    }
}

// On show, a stored name found elsewhere in its list rewrites the stored number to that place,
// e.g. "Motion JPEG" stored as 1 moves to 3 (engine 2 + 1). A name that is gone falls back to
// entry 0 with one message. Either repair reaches the file before Cancel.
TEST_F(SettingsDialogTest, StoredCompressorThatMovedOrIsGoneIsRepairedOnShow)
{
    struct Case {
        const char* what;
        IntKey number;
        TextKey name;
        int storedNumber;
        const char* storedName;
        const char* list;
        int shown;
        QString message;
    };
    const Case cases[] = {
        {"video moved", key::AviVc, key::AviVcStr, 1, "Motion JPEG", "avicb_vc", 3, {}},
        {"audio moved", key::AviAc, key::AviAcStr, 3, "MPEG Layer-2", "avicb_ac", 1, {}},
        {"video gone", key::AviVc, key::AviVcStr, 2, "DivX 5", "avicb_vc", 0,
         "messageBox(Information|Can't find DivX 5" + kVideoTail + ")"},
        {"audio gone", key::AviAc, key::AviAcStr, 1, "Old Audio", "avicb_ac", 0,
         "messageBox(Information|Can't find Old Audio" + kAudioTail + ")"},
    };
    for (const Case& c : cases) {
        log.clear();
        writeSetting(ini(), c.number, c.storedNumber);
        writeSetting(ini(), c.name, QString::fromLatin1(c.storedName));
        showDialog();
        EXPECT_EQ(selected(c.list), c.shown) << c.what;
        EXPECT_EQ(stored(c.number), c.shown) << c.what;
        EXPECT_EQ(log.matching("messageBox"), c.message.isEmpty() ? QStringList() : QStringList{c.message}) << c.what;
        click("Button3");
        // Repaired once: the next show is silent.
        log.clear();
        showDialog();
        EXPECT_TRUE(log.matching("messageBox").isEmpty()) << c.what;
        click("Button3");
    }
}

TEST_F(SettingsDialogTest, ConfigurePassesTheEnginesCompressorNumber)
{
    showDialog();
    // The engine's number is the entry minus one: entry 0 passes −1, entry 2 passes 1, and no
    // selection (−1) passes −2.
    const std::pair<int, const char*> cases[] = {{0, "Configure(-1)"}, {2, "Configure(1)"}, {-1, "Configure(-2)"}};
    for (const auto& [entry, call] : cases) {
        log.clear();
        list("avicb_vc")->setCurrentIndex(entry);
        click("avibt_vc");
        EXPECT_EQ(log.calls, QStringList{call}) << entry;
    }
}

TEST_F(SettingsDialogTest, FolderCheckOnEnterCreatesOneLevelOrRefusesAndRestores)
{
    QFile file(dir.filePath("a-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A refused folder gives this one message box and puts record.outputFolder back in the field.
    const QString refused = "messageBox(Information|Can't create this directory.)";
    struct Case {
        const char* what;
        QString typed;
        QString fieldAfter;
        bool message;
    };
    const QString accepted = dir.filePath("accepted");
    ASSERT_TRUE(QDir().mkdir(accepted));
    // Set in the record only; a refused entry in the field goes back to this value.
    record.outputFolder = accepted;
    // Only an existing folder, or one new level under an existing folder, is accepted. A missing
    // parent, a file, a relative path, an empty text or a NUL character are refused, and nothing
    // is created for them.
    const Case cases[] = {
        {"existing folder", dir.path(), dir.path(), false},
        {"new folder under an existing one", dir.filePath("new"), dir.filePath("new"), false},
        {"parent missing", dir.filePath("missing/new"), accepted, true},
        {"names a file", file.fileName(), accepted, true},
        {"relative path", "relative/out", accepted, true},
        {"empty", "", accepted, true},
        {"NUL character", dir.filePath(QStringLiteral("bad") + QChar(0) + "name"), accepted, true},
    };
    showDialog();
    for (const Case& c : cases) {
        log.clear();
        output()->setText(c.typed);
        QTest::keyClick(output(), Qt::Key_Return);
        EXPECT_EQ(output()->text(), c.fieldAfter) << c.what;
        EXPECT_EQ(log.calls, c.message ? QStringList{refused} : QStringList()) << c.what;
        EXPECT_TRUE(dlg.isVisible()) << c.what; // Enter does not press a button
    }
    EXPECT_TRUE(QFileInfo(dir.filePath("new")).isDir());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("bad")));
    // The relative path is not created under the working directory either.
    EXPECT_FALSE(QFileInfo::exists(QDir::current().filePath("relative")));

    // A created folder stays after Cancel; nothing was written.
    click("Button3");
    EXPECT_TRUE(QFileInfo(dir.filePath("new")).isDir());
    EXPECT_FALSE(sectionWritten("Video"));
}

TEST_F(SettingsDialogTest, FolderCheckRunsWhenTheFieldLosesFocus)
{
    showDialog();
    // The window must be active for moving the focus to produce the focus-out that runs the check.
    dlg.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    // Set after the show, so the field's restored text proves the restore value is read from the
    // record when the check runs.
    record.outputFolder = dir.path();
    output()->setFocus(Qt::TabFocusReason);
    output()->setText(dir.filePath("missing/new"));
    list("mp3cb_bt")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(log.matching("messageBox").size(), 1);
    EXPECT_EQ(output()->text(), dir.path());
}

TEST_F(SettingsDialogTest, FolderCheckRefusesAFolderWithoutWritePermission)
{
    // The superuser writes into any folder of ours, but the kernel keeps the sysctl tree closed to
    // writing for everyone.
    const bool superuser = geteuid() == 0;
    // As superuser /proc/sys is used; otherwise a folder of our own with no owner write
    // permission.
    const QString locked = superuser ? QStringLiteral("/proc/sys") : dir.filePath("locked");
    if (!superuser) {
        ASSERT_TRUE(QDir().mkdir(locked));
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(QFileInfo(locked).isDir()) << locked.toStdString();
    record.outputFolder = dir.path();
    showDialog();
    output()->setText(locked);
    QTest::keyClick(output(), Qt::Key_Return);
    EXPECT_EQ(output()->text(), dir.path());
    EXPECT_EQ(log.matching("messageBox").size(), 1);
    // Gives write permission back so the temporary folder can be removed.
    if (!superuser)
        QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(SettingsDialogTest, FolderButtonCopiesTheChosenFolderOnly)
{
    showDialog();
    // A different caption is set first, so the captured one shows that the dialog set "Output
    // Directory" itself.
    fm_dir.setWindowTitle("File Directory");
    QString caption;
    // answerNextModal runs this body on the next modal window, which here is the folder chooser.
    test::answerNextModal([&](QWidget*) {
        caption = fm_dir.windowTitle();
        ASSERT_TRUE(fm_dir.selectFolder(dir.path()));
        fm_dir.btn_okClick();
    });
    click("Button4");
    EXPECT_EQ(caption, "Output Directory");
    // The field receives the chosen folder with native separators.
    EXPECT_EQ(output()->text(), QDir::toNativeSeparators(dir.path()));

    // The chooser opens at the field's folder; Cancel leaves the field as typed.
    QDir(dir.path()).mkdir("typed");
    const QString typed = QDir(dir.path()).filePath("typed");
    // The chooser's path field opens at this typed folder; Cancel leaves the field as typed and
    // shows no message.
    output()->setText(typed);
    QString openedAt;
    test::answerNextModal([&](QWidget*) {
        openedAt = fm_dir.findChild<QLineEdit*>("ed_path")->text();
        fm_dir.btn_cancelClick();
    });
    click("Button4");
    EXPECT_EQ(openedAt, QDir::toNativeSeparators(typed));
    EXPECT_EQ(output()->text(), typed);
    EXPECT_TRUE(log.matching("messageBox").isEmpty());
}

// Opened from a skin click while a batch pumps, as the conversion's per-job wait does: what OK
// stores is what the next job reads.
TEST_F(SettingsDialogTest, ModalOkWhileABatchWaitsTakesEffectForTheNextJob)
{
    QStringList jobsRead;
    // Reads the stored MP3 bitrate from disk and records its entry text, as a job started at that
    // moment would.
    const auto job = [&] { jobsRead << list("mp3cb_bt")->itemText(stored(key::Mp3Bt)); };
    bool shownModally = false;
    bool batchDone = false;
    QPoint shownAt;
    job();
    // Runs inside the event loop below, as a batch that pumps events while waiting; showModal
    // returns true after OK, and the second job then reads entry 14, "192 Kbps", instead of the
    // default 11, "128 Kbps".
    QTimer::singleShot(0, &dlg, [&] {
        test::answerNextModal([&](QWidget* w) {
            shownAt = w->pos();
            list("mp3cb_bt")->setCurrentIndex(14);
            click("Button1");
        });
        shownModally = dlg.showModal();
        job();
        batchDone = true;
    });
    // Pumps and blocks for events until the queued body has finished.
    while (!batchDone)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);

    EXPECT_TRUE(shownModally);
    EXPECT_EQ(jobsRead, (QStringList{"128 Kbps", "192 Kbps"}));
    // The dialog's frame is centred on the main window's frame: its top-left is the main window's
    // centre minus the offset of the dialog's centre from its own top-left.
    EXPECT_EQ(shownAt,
              mainWindow.frameGeometry().center() - (dlg.frameGeometry().center() - dlg.frameGeometry().topLeft()));
}

TEST_F(SettingsDialogTest, ARefusedWriteOnOkGoesToTheErrorPolicyAndTheDialogStaysOpen)
{
    // The record's file is pointed under a name that is then created as a file, so every write on
    // OK is refused.
    showDialog();
    // The settings file's folder turns into a file: every later write is refused.
    record.settingsIni = std::make_unique<IniFile>(dir.filePath("a-file/roradurezadadez.ini"));
    QFile blocker(dir.filePath("a-file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    click("Button1");
    // Exactly one error reaches the guard; the dialog stays open, the format is not applied, and
    // clearing the errors keeps TearDown from failing the test.
    ASSERT_EQ(guardedErrors.size(), 1);
    EXPECT_TRUE(guardedErrors[0].startsWith("Unable to write to ")) << guardedErrors[0].toStdString();
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(log.matching("applyOutputFormat").isEmpty());
    guardedErrors.clear();
}

} // namespace
} // namespace kdo
