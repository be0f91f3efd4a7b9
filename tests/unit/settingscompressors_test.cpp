/*
 * Checks how a default audio or video compressor is picked from a list of names, and how a choice
 * stored in the [AVI] section of the settings file is reconciled with the current list. The pick
 * tests are tables fed in as gtest value parameters. The reconcile tests share a fixture with a
 * temporary ini file and scripted dialogs that write into a call log, so each test checks the
 * returned index, the keys written back and any message shown. VC and VCStr hold the video index
 * and name; AC and ACStr hold the audio ones.
 */
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "settings/compressorchoice.h"
#include "settings/inifile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// One table row: the compressor names offered and the index the picker must return.
struct PickCase {
    QStringList list;
    int expected;
};

class PickVideoCompressor : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickVideoCompressor, PrefersDivxThenXvidInAnyCase)
{
    EXPECT_EQ(pickDefaultVideoCompressor(GetParam().list), GetParam().expected);
}

// In the first row "DIVX Pro" at 2 beats "XviD MPEG-4" at 3. In the third row "DivX" at 2 wins
// although "xvid" comes earlier, so the whole list is searched for divx before xvid is tried. With
// neither name, or with an empty list, the answer is 0.
INSTANTIATE_TEST_SUITE_P(Table, PickVideoCompressor,
                         ::testing::Values(PickCase{{"Full Uncompressed", "Cinepak", "DIVX Pro", "XviD MPEG-4"}, 2},
                                           PickCase{{"Full Uncompressed", "Cinepak", "Indeo", "XviD MPEG-4"}, 3},
                                           PickCase{{"Full Uncompressed", "xvid", "DivX"},
                                                    2}, // divx over the whole list first
                                           PickCase{{"Full Uncompressed", "Cinepak", "Indeo"}, 0}, PickCase{{}, 0}));

class PickAudioCompressor : public ::testing::TestWithParam<PickCase> {};

TEST_P(PickAudioCompressor, PrefersWmaThenWindowsMediaAudioThenMp3)
{
    EXPECT_EQ(pickDefaultAudioCompressor(GetParam().list), GetParam().expected);
}

// "Windows Media Audio V2" at 2 beats "MPEG Layer-3" at 1, and "WMA Pro" at 2 beats "Windows Media
// Audio V2" at 1. An MP3 name is taken only when no WMA name exists, and with none of them the
// answer is 0.
INSTANTIATE_TEST_SUITE_P(Table, PickAudioCompressor,
                         ::testing::Values(PickCase{{"Full Uncompressed", "MPEG Layer-3", "Windows Media Audio V2"}, 2},
                                           PickCase{{"Full Uncompressed", "Windows Media Audio V2", "WMA Pro"}, 2},
                                           PickCase{{"Full Uncompressed", "PCM", "MP3 encoder"}, 2},
                                           PickCase{{"Full Uncompressed", "PCM"}, 0}));

// Each test gets a fresh temporary folder, so the ini file starts absent. Because dialogs is built
// on log, every dialog shown becomes one string in log.calls.
class ReconcileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    IniFile ini{dir.filePath("roradurezadadez.ini")};
    test::CallLog log;
    test::ScriptedDialogs dialogs{log};
    // Six names, so a stored index of 5 points at "DivX Pro".
    const QStringList list{"Full Uncompressed", "Cinepak", "Indeo", "MJPEG", "H.263", "DivX Pro"};
};

TEST_F(ReconcileTest, AValidChoiceStaysAsItIs)
{
    ini.writeInteger("AVI", "VC", 5);
    ini.writeString("AVI", "VCStr", "DivX Pro");
    EXPECT_EQ(reconcileCompressorChoice(ini, list, CompressorKind::Video, dialogs, "Can't find %1"), 5);
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(ReconcileTest, AMovedCompressorIsFoundWithoutAMessage)
{
    // Index 3 is stale, but the stored name is found at 5, so the index is rewritten to 5 and
    // nothing is shown.
    ini.writeInteger("AVI", "VC", 3);
    ini.writeString("AVI", "VCStr", "DivX Pro");
    EXPECT_EQ(reconcileCompressorChoice(ini, list, CompressorKind::Video, dialogs, "Can't find %1"), 5);
    EXPECT_EQ(ini.readInteger("AVI", "VC", -9), 5);
    EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(ReconcileTest, WithDuplicateNamesTheLastMatchStays)
{
    ini.writeInteger("AVI", "AC", 0);
    ini.writeString("AVI", "ACStr", "PCM");
    // "PCM" sits at both 1 and 3, and the result 3 shows that the last match is kept. This
    // overload takes no dialogs and no message text.
    EXPECT_EQ(reconcileCompressorChoice(ini, {"Full Uncompressed", "PCM", "GSM", "PCM"}, CompressorKind::Audio), 3);
}

TEST_F(ReconcileTest, AMissingCompressorIsReportedOnceAndFallsBackToFullUncompressed)
{
    ini.writeInteger("AVI", "VC", 2);
    ini.writeString("AVI", "VCStr", "Old Codec");
    EXPECT_EQ(reconcileCompressorChoice(ini, list, CompressorKind::Video, dialogs,
                                        "Can't find %1, please choose again"),
              0);
    // The stored name replaces %1 in the text, and the message appears once as an information box
    // offering only Ok. The stored name is then reset to entry 0.
    EXPECT_EQ(log.calls, QStringList{"messageBox(Information|Can't find Old Codec, please choose again)"});
    EXPECT_EQ(dialogs.lastButtons, int(Dialogs::Button::Ok));
    EXPECT_EQ(ini.readString("AVI", "VCStr", ""), "Full Uncompressed");

    // The next start finds the repaired choice valid.
    EXPECT_EQ(reconcileCompressorChoice(ini, list, CompressorKind::Video, dialogs, "Can't find %1"), 0);
    // The second call shows nothing, so the log still holds only the first message.
    EXPECT_EQ(log.calls.size(), 1);
}

// A file without the [AVI] section (older or hand-written) reads as the first start's choice,
// without a word, and keeps it.
TEST_F(ReconcileTest, NoStoredChoiceTakesTheFirstStartsSilently)
{
    // With no [AVI] keys the default pickers decide: "Xvid MPEG-4 Codec" at 2 for video and the
    // MP3 entry at 2 for audio. Both names and indexes are written back.
    const QStringList video{"Full Uncompressed", "Cinepak", "Xvid MPEG-4 Codec"};
    const QStringList audio{"Full Uncompressed", "PCM", "MPEG Layer-3 (MP3)"};
    EXPECT_EQ(reconcileCompressorChoice(ini, video, CompressorKind::Video, dialogs, "Can't find %1"), 2);
    EXPECT_EQ(reconcileCompressorChoice(ini, audio, CompressorKind::Audio, dialogs, "Can't find %1"), 2);
    EXPECT_TRUE(log.calls.isEmpty());
    EXPECT_EQ(ini.readString("AVI", "VCStr", ""), "Xvid MPEG-4 Codec");
    EXPECT_EQ(ini.readString("AVI", "ACStr", ""), "MPEG Layer-3 (MP3)");
    EXPECT_EQ(ini.readInteger("AVI", "AC", -1), 2);
}

TEST_F(ReconcileTest, WithoutATailNothingIsShownButTheChoiceIsRepaired)
{
    ini.writeInteger("AVI", "AC", 7);
    ini.writeString("AVI", "ACStr", "Gone");
    EXPECT_EQ(reconcileCompressorChoice(ini, list, CompressorKind::Audio), 0);
    EXPECT_EQ(ini.readString("AVI", "ACStr", ""), "Full Uncompressed");
    // Only the audio keys were repaired. The video index reads back as the default of -9 that the
    // call supplies, so it was never written.
    EXPECT_EQ(ini.readInteger("AVI", "VC", -9), -9); // the other kind is untouched
}

} // namespace
