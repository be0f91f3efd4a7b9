/*
 * Checks the fixed value lists of the settings panels, the parsers that turn their entry texts
 * back into numbers, and the frame size read from preset names. It also checks the lists filled
 * from scripted engine and file-writer doubles. Both doubles share one call log and get their
 * scripted returns per test. fillEngineLists then copies those returns into an EngineLists record,
 * putting "Full Uncompressed" first in both AVI compressor lists and cutting leading characters
 * from profile names.
 */
#include "doubles/calllog.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "settings/enginelists.h"
#include "settings/outputformats.h"
#include "settings/valuelists.h"

#include <gtest/gtest.h>

namespace {

using namespace kdo;

TEST(ValueLists, EntryTextIsEmptyOutsideTheList)
{
    const QStringList mpegAudio = mpegAudioBitrateList();
    // Eleven entries, so indexes 0 to 10 are valid while 11 and -1 give empty text. Parsing empty
    // text falls back to 128000.
    ASSERT_EQ(mpegAudio.size(), 11);
    EXPECT_EQ(entryText(mpegAudio, 4), "128 Kbps");
    EXPECT_EQ(entryText(mpegAudio, 10), "320 Kbps");
    EXPECT_EQ(entryText(mpegAudio, 11), "");
    EXPECT_EQ(entryText(mpegAudio, -1), "");
    EXPECT_EQ(parseBitrate(entryText(mpegAudio, 11)), 128000);

    // The entries the stored defaults point at.
    EXPECT_EQ(entryText(sampleRateList(), 6), "44100 HZ");
    // These lists keep their order because the stored defaults refer to entries by index.
    EXPECT_EQ(entryText(bitrateList(), 11), "128 Kbps");
    EXPECT_EQ(entryText(bitrateList(), 14), "192 Kbps");
    EXPECT_EQ(entryText(flvVideoBitrateList(), 18), "512 Kbps");
    EXPECT_EQ(entryText(flvVideoBitrateList(), 20), "1024 Kbps");
    EXPECT_EQ(entryText(mpegVideoBitrateList(), 4), "2376");
    EXPECT_EQ(entryText(wmv9ProfileList(), 7), "Local Network (768 kbps)");
    EXPECT_EQ(entryText(wmv9ProfileList(), 3), "LAN, Cable Modem, or xDSL  (100 to 768kbps)");
    EXPECT_EQ(mp4PresetList().size(), 22);
    EXPECT_EQ(h264PresetList().size(), 26);
    EXPECT_EQ(outputFormatText(0), "AVI- Audio Video Interleaved (*.avi)");
    EXPECT_EQ(outputFormatText(11), "WAV - WAVEFORM Audio (*.wav)");
    // kOutputFormatCount is one past the last format, so its text is empty.
    EXPECT_EQ(outputFormatText(kOutputFormatCount), "");
}

TEST(ValueLists, EveryListEntryParsesToItsValue)
{
    // Each sample-rate text ends in " HZ" (three characters) and each bitrate text in " Kbps"
    // (five); the bitrate is the number before the unit times 1000.
    for (const QString& text : sampleRateList())
        EXPECT_EQ(parseSampleRate(text), text.chopped(3).toInt()) << text.toStdString();
    for (const QString& text : flvVideoBitrateList() + mpegAudioBitrateList())
        EXPECT_EQ(parseBitrate(text), text.chopped(5).toInt() * 1000) << text.toStdString();
}

struct ParseCase {
    const char* text;
    int sampleRate;
    int bitrate;
};

class ValueParsers : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ValueParsers, DropTheUnitAndFallBackWhenNotAnInteger)
{
    const ParseCase& c = GetParam();
    EXPECT_EQ(parseSampleRate(c.text), c.sampleRate) << c.text;
    EXPECT_EQ(parseBitrate(c.text), c.bitrate) << c.text;
}

// The parsers cut a fixed number of characters instead of matching a unit, so "12000 HZ" loses
// five to leave "120", giving 120000. Failures fall back to 44100 and 128000. A leading space
// fails, and so does 9999999000, which exceeds 32 bits.
INSTANTIATE_TEST_SUITE_P(Table, ValueParsers,
                         ::testing::Values(ParseCase{"12000 HZ", 12000, 120000}, // less 5 characters: "120"
                                           ParseCase{"1024 Kbps", 44100, 1024000}, ParseCase{"8 Kbps", 44100, 8000},
                                           ParseCase{"", 44100, 128000}, ParseCase{"HZ", 44100, 128000},
                                           ParseCase{"abc HZ", 44100, 128000}, ParseCase{" 44100 HZ", 44100, 128000},
                                           ParseCase{"9999999 Kbps", 44100, 128000})); // over 32 bits

TEST(ValueLists, PresetFrameSizeIsTheSizeThePresetNames)
{
    EXPECT_EQ(presetFrameSize("640x480/29.97FPS/512K/AAC/96K"), QSize(640, 480));
    EXPECT_EQ(presetFrameSize("320x240/29.97FPS/256K/AAC/48K"), QSize(320, 240));
    EXPECT_EQ(presetFrameSize(""), std::nullopt);
    EXPECT_EQ(presetFrameSize("x480/25FPS"), std::nullopt);
    EXPECT_EQ(presetFrameSize("640x/25FPS"), std::nullopt);
    // Every preset name in both lists must start with a width and a height.
    for (const QString& preset : mp4PresetList() + h264PresetList())
        EXPECT_TRUE(presetFrameSize(preset)) << preset.toStdString();
}

class EngineListsTest : public ::testing::Test {
protected:
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    test::ScriptedVideoFile writer{log, "write"};
    EngineLists lists;
};

TEST_F(EngineListsTest, FillsCompressorsAfterFullUncompressedAndStripsWmaProfileNames)
{
    engine.videoCompressorNames = {"Cinepak", "DivX Pro"};
    engine.audioCompressorNames = {"MPEG Layer-3"};
    const QString prefix26(26, QChar('p'));
    // Names longer than 26 characters lose their first 26. Only entries marked true go to the WMA
    // list, where "short audio" becomes an empty entry. The video profile lands in no list, so the
    // WMV list stays empty.
    engine.wmvProfiles = {{prefix26 + "Video 1", false}, {prefix26 + "Audio 64", true}, {"short audio", true}};
    writer.rmProfiles = {"RM 1", "RM 2"};

    fillEngineLists(lists, engine, writer);

    EXPECT_EQ(lists.avicb_vc, (QStringList{"Full Uncompressed", "Cinepak", "DivX Pro"}));
    EXPECT_EQ(lists.avicb_ac, (QStringList{"Full Uncompressed", "MPEG Layer-3"}));
    EXPECT_EQ(lists.rmcb_format, (QStringList{"RM 1", "RM 2"}));
    EXPECT_EQ(lists.wmacb_format, (QStringList{"Audio 64", ""})); // 26 characters or fewer: empty entry
    EXPECT_TRUE(lists.wmvcb_format.isEmpty());
}

TEST_F(EngineListsTest, EmptyEnginesLeaveOnlyFullUncompressed)
{
    // A video-only profile still adds nothing to the WMA list, and nothing fills the WMV list
    // here.
    engine.wmvProfiles = {{"a video-only profile name that is long", false}};
    fillEngineLists(lists, engine, writer);
    EXPECT_EQ(lists.avicb_vc, QStringList{"Full Uncompressed"});
    EXPECT_EQ(lists.avicb_ac, QStringList{"Full Uncompressed"});
    EXPECT_TRUE(lists.rmcb_format.isEmpty());
    EXPECT_TRUE(lists.wmacb_format.isEmpty());
}

TEST_F(EngineListsTest, Wmv8ListStrips26CharactersUpTo23And16From24On)
{
    for (int i = 0; i < 30; ++i)
        engine.wmvProfiles.append({QString(16, QChar('a')) + QString(10, QChar('b')) + QString::number(i), i % 2 == 0});
    // The stale entry must be gone afterwards, so the list is rebuilt, not appended to.
    lists.wmvcb_format = {"stale"};

    fillWmv8ProfileList(lists, engine);

    ASSERT_EQ(lists.wmvcb_format.size(), 30);
    // Entry 0 keeps only "0" after losing 26 characters, while entry 24 loses only the 16 a's.
    EXPECT_EQ(lists.wmvcb_format[0], "0");
    EXPECT_EQ(lists.wmvcb_format[23], "23");
    EXPECT_EQ(lists.wmvcb_format[24], "bbbbbbbbbb24");
    EXPECT_EQ(lists.wmvcb_format[29], "bbbbbbbbbb29");
}

} // namespace
