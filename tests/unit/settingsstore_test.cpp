/*
 * Exercises the functions that create, load and save the settings file and push its values into
 * the output format panel. RecordingPanel logs each panel call and shares the SettingsRecord: like
 * the real panel, a radio click and applying format 3 change that record. Tests can therefore
 * check both the order of panel calls and the resulting record. The fixture writes raw ini text to
 * a temporary path, then calls createDefaultSettings or loadSettings and later saveSettings, which
 * releases record.settingsIni. A named pipe at the settings path checks that a file that is not
 * regular is reported and never opened.
 */
#include "doubles/scripteddialogs.h"
#include "support/fifoguard.h"
#include "platform/paths.h"
#include "settings/enginelists.h"
#include "settings/inifile.h"
#include "settings/outputformattarget.h"
#include "settings/settingsrecord.h"
#include "settings/settingsstore.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Records what the store asks of the format panel; a radio click sets keepOriginalSize as the real
// panel's does.
class RecordingPanel final : public OutputFormatTarget {
public:
    // Keeps a reference to the record, so the record must outlive the panel; the fixture declares
    // record before panel for this reason.
    explicit RecordingPanel(SettingsRecord& record)
        : m_record(record)
    {
    }

    QStringList calls;
    // Stays -1 until a format is selected; tests may also set it directly before a save.
    int selected = -1;

    void selectOutputFormat(int index) override
    {
        selected = index;
        calls << QStringLiteral("select(%1)").arg(index);
    }
    int selectedOutputFormat() const override { return selected; }
    void checkSizeRadio(bool original) override
    {
        m_record.keepOriginalSize = original;
        calls << QStringLiteral("radio(%1)").arg(original);
    }
    void applyOutputFormat() override
    {
        calls << QStringLiteral("apply");
        // This is why the load test ends with keepOriginalSize false even after radio(1) set it:
        // apply runs last.
        if (selected == 3) // as MP4 does
            m_record.keepOriginalSize = false;
    }

private:
    SettingsRecord& m_record;
};

QByteArray readBytes(const QString& path)
{
    QFile f(path);
    // A path that cannot be opened yields an empty array, which then fails any byte comparison
    // instead of throwing.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SettingsStoreTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath("roradurezadadez.ini");
    SettingsRecord record;
    RecordingPanel panel{record};
    test::CallLog log;
    test::ScriptedDialogs dialogs{log};

    void writeFile(const QByteArray& text)
    {
        QFile f(path);
        // An ASSERT inside a void helper returns only from the helper, so the test body goes on
        // after a failed open.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
};

TEST_F(SettingsStoreTest, FirstStartShowsDefaultsAndWritesOnlyTheFourCompressorKeys)
{
    EngineLists lists;
    lists.avicb_vc = {"Full Uncompressed", "Cinepak", "divx 5"};
    lists.avicb_ac = {"Full Uncompressed", "MPEG Layer-3", "Lame MP3"};

    createDefaultSettings(record, path, panel, lists);

    EXPECT_EQ(panel.calls, (QStringList{"select(0)", "radio(1)"})); // the format is not applied
    EXPECT_EQ(record.outputWidth, 320);
    EXPECT_EQ(record.outputHeight, 240);
    EXPECT_TRUE(record.keepOriginalSize);
    EXPECT_EQ(record.outputFolder, defaultOutputFolder());
    ASSERT_TRUE(record.settingsIni);
    // Only the compressor keys reach the file, with indexes from the default pickers: "divx 5" at
    // 2 and "Lame MP3" at 2. Width, height, folder and format stay in memory.
    EXPECT_EQ(readBytes(path), "[AVI]\nVC=2\nVCStr=divx 5\nAC=2\nACStr=Lame MP3\n");
}

TEST_F(SettingsStoreTest, LoadRestoresTheRecordAndAppliesTheStoredFormat)
{
    // Boriginal=1 makes the panel click radio(1), but applying format 3 then clears
    // keepOriginalSize. The select, radio, apply order therefore decides the final value.
    writeFile("[Video]\nOutFormat=3\nwidth=400\nheight=300\nBoriginal=1\noutput=/srv/out\n");

    loadSettings(record, path, panel, dialogs);

    EXPECT_EQ(panel.calls, (QStringList{"select(3)", "radio(1)", "apply"}));
    EXPECT_EQ(record.outputWidth, 400);
    EXPECT_EQ(record.outputHeight, 300);
    EXPECT_FALSE(record.keepOriginalSize); // the format took it over
    EXPECT_EQ(record.outputFolder, "/srv/out");
}

class StoredFormatTest : public SettingsStoreTest, public ::testing::WithParamInterface<std::pair<const char*, int>> {};

TEST_P(StoredFormatTest, AFormatOutsideTheListSelectsEntryZero)
{
    writeFile(QByteArray("[Video]\nOutFormat=") + GetParam().first + "\n");
    loadSettings(record, path, panel, dialogs);
    EXPECT_EQ(panel.selected, GetParam().second);
}

// A stored text that parses to 0 through 16 selects that entry; 17, -1 and non-numbers select 0.
// "0x5" selecting 5 shows that a base prefix is accepted when the number is read.
INSTANTIATE_TEST_SUITE_P(Table, StoredFormatTest,
                         ::testing::Values(std::pair{"11", 11}, std::pair{"0", 0}, std::pair{"12", 12},
                                           std::pair{"16", 16}, std::pair{"17", 0}, std::pair{"-1", 0},
                                           std::pair{"0x5", 5}, std::pair{"five", 0}));

TEST_F(SettingsStoreTest, SaveWritesTheFourVideoKeysAndReleasesTheFile)
{
    writeFile("[Video]\noutput=/srv/out\n");
    loadSettings(record, path, panel, dialogs);
    panel.selected = 9;
    record.outputWidth = 640;
    record.outputHeight = 480;
    record.keepOriginalSize = false;

    saveSettings(record, panel);

    EXPECT_FALSE(record.settingsIni);
    // The existing output key keeps its place, and the four written keys follow it in this order.
    // settingsIni is reset, so record.ini() then throws std::logic_error.
    EXPECT_EQ(readBytes(path), "[Video]\noutput=/srv/out\nOutFormat=9\nheight=480\nwidth=640\nBoriginal=0\n");
    EXPECT_THROW(record.ini(), std::logic_error);
}

TEST_F(SettingsStoreTest, AnUnreadableFileGivesTheDefaultsAMessageNamingItAndIsLeftAsItIs)
{
    // mkfifo returns 0 on success, leaving a named pipe at the settings path.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0); // opening it would wait for ever

    {
        test::FifoGuard guard(path);
        loadSettings(record, path, panel, dialogs);
        // The failure message treats a true result from release as proof that the pipe was opened.
        EXPECT_FALSE(guard.release()) << "the named pipe was opened";
    }

    // The defaults are selected and applied, unlike on the first start, where apply is not called.
    // A single warning names both the path and the reason.
    EXPECT_EQ(panel.calls, (QStringList{"select(0)", "radio(1)", "apply"}));
    EXPECT_EQ(record.outputWidth, 320);
    ASSERT_EQ(log.calls.size(), 1);
    EXPECT_TRUE(log.calls[0].contains(path)) << log.calls[0].toStdString();
    EXPECT_TRUE(log.calls[0].contains("not a regular file")) << log.calls[0].toStdString();
    EXPECT_EQ(dialogs.lastIcon, Dialogs::Icon::Warning);

    // The session keeps what is set in memory; the exit raises nothing and writes nothing.
    record.ini().writeInteger("MP4", "Preset", 5);
    EXPECT_EQ(record.ini().readInteger("MP4", "Preset", 0), 5);
    saveSettings(record, panel);
    EXPECT_FALSE(record.settingsIni);
    struct stat status {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &status), 0);
    // After the save the path is still a FIFO, so nothing was written over it.
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}

TEST_F(SettingsStoreTest, AReadableFileShowsNoMessage)
{
    writeFile("[Video]\nwidth=400\n");
    loadSettings(record, path, panel, dialogs);
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(SettingsStoreTest, SaveWithoutAnOpenFileWritesNothing)
{
    saveSettings(record, panel);
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsStoreTest, SaveToAFolderThatCannotBeWrittenRaisesTheFileName)
{
    writeFile("");
    loadSettings(record, path, panel, dialogs);
    ASSERT_TRUE(QFile::remove(path));
    // A folder now carries the settings file's name, so writing fails, and the thrown
    // IniWriteError text names the full path.
    ASSERT_TRUE(QDir(dir.path()).mkdir("roradurezadadez.ini"));
    try {
        saveSettings(record, panel);
        FAIL() << "no error raised";
    } catch (const IniWriteError& e) {
        EXPECT_EQ(QString::fromStdString(e.what()), "Unable to write to " + path);
    }
}

} // namespace
