/*
 * Checks what the format setup tells the scripted engine and writer for each output format. Each
 * check compares the exact call list logged during one applyFormatSettings, plus the extension and
 * size left in MainState and any compressor names corrected in the ini file. Each case stores ini
 * keys, chooses the original or a custom size, selects the format on the real panel, and clears
 * the log just before the setup runs. The panel's guard runs bodies without catching, so
 * exceptions thrown by the setup reach the test. AVI, 3GP and HEVC cases ask the engine for the
 * source's 640x360 when the original size is kept, while MPEG and RealMedia writer cases take the
 * reader's 320x240.
 */
#include "doubles/calllog.h"
#include "doubles/scripteddialogs.h"
#include "doubles/scriptedvideoedit.h"
#include "doubles/scriptedvideofile.h"
#include "core/formatsetup.h"
#include "core/mainstate.h"
#include "main/outputformatpanel.h"
#include "platform/paths.h"
#include "settings/inifile.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <vector>

// Readable failures of QString and QStringList comparisons.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

// The format setup over a real settings file and format panel, with a scripted engine, reader,
// writer and dialogs sharing one call log.
class FormatSetupTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    test::CallLog log;
    test::ScriptedVideoEdit engine{log};
    test::ScriptedVideoFile reader{log, "read"};
    test::ScriptedVideoFile writer{log, "write"};
    test::ScriptedDialogs dialogs{log};
    QWidget host;
    MainState state;
    // panel and setup come after state and the doubles they take, since members are built in
    // declaration order.
    OutputFormatPanel panel{&host, state.settings, [](const std::function<void()>& body) { body(); }};
    FormatSetup setup{state, panel, {engine, reader, writer, dialogs}};
    const QString source = QStringLiteral("/media/clip.avi");

    void SetUp() override
    {
        state.settings.settingsIni = std::make_unique<IniFile>(dir.filePath("roradurezadadez.ini"));
        state.valueLists.avicb_vc = {"Full Uncompressed", "Xvid MPEG-4", "Motion JPEG"};
        state.valueLists.avicb_ac = {"Full Uncompressed", "MP3 (LAME)"};
        // The engine and the reader report different sizes, 640x360 and 320x240, so each expected
        // call shows which of the two a format consults; paramB and paramA appear as
        // SetAudioInput(2,44100).
        engine.sizes[source] = QSize(640, 360);
        reader.width = 320;
        reader.height = 240;
        reader.frameRate = 25;
        reader.paramA = 44100;
        reader.paramB = 2;
        // No format sets this extension, so the case with no format selected can show that the
        // extension is left as it was.
        state.outputExt = ".old";
        // The first start stores the chosen compressors' names.
        ini().writeString("AVI", "VCStr", "Full Uncompressed");
        ini().writeString("AVI", "ACStr", "Full Uncompressed");
    }
    IniFile& ini() { return *state.settings.settingsIni; }
    void customSize(int width, int height)
    {
        state.settings.keepOriginalSize = false;
        panel.setFrameSizeTexts(width, height);
    }
    QStringList apply(int format)
    {
        panel.selectOutputFormat(format);
        // Cleared after the selection, so only the calls made by applyFormatSettings are returned.
        log.clear();
        setup.applyFormatSettings(source);
        return log.calls;
    }
};

// One row per format: original chooses between the kept source size and a 400x300 custom size, and
// calls is the whole log expected, in order.
struct EngineCase {
    const char* name;
    int format;
    std::vector<std::pair<const char*, const char*>> stored; // "Section/Key", value
    bool original;
    const char* ext;
    QStringList calls;
};

class EngineFormats : public FormatSetupTest, public ::testing::WithParamInterface<EngineCase> {};

TEST_P(EngineFormats, SetTheEngineAndTheExtension)
{
    const EngineCase& c = GetParam();
    for (const auto& [where, value] : c.stored) {
        const QStringList parts = QString(where).split('/');
        ini().writeString(parts[0], parts[1], value);
    }
    if (c.original)
        state.settings.keepOriginalSize = true;
    else
        customSize(400, 300);
    EXPECT_EQ(apply(c.format), c.calls);
    EXPECT_EQ(state.outputExt, c.ext);
    // No case may use up a scripted answer, so no dialog appears while a format is applied.
    EXPECT_TRUE(dialogs.answers.isEmpty());
}

// Expected size calls for the 400x300 custom size that customSize sets whenever a case's original
// flag is false.
const QString kSize400 = "OutputFileWidth=400";
const QString kSize300 = "OutputFileHeight=300";

// AVI's VC 2, naming the third entry of avicb_vc, reaches the engine as VideoCompressor 1, and VC
// 1 with the same name still gives 1, so the stored name decides the index. H.264 presets 0 and 25
// arrive as iPodProfile 22 and 47. FLV's VB 21 and AS -1 fall back to 128000 and 44100. Each case
// name becomes the test name, which gtest accepts only with letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, EngineFormats,
    ::testing::Values(
        EngineCase{"AviStoredCompressors",
                   0,
                   {{"AVI/VC", "2"}, {"AVI/VCStr", "Motion JPEG"}, {"AVI/AC", "1"}, {"AVI/ACStr", "MP3 (LAME)"}},
                   false,
                   ".avi",
                   {"OutputType=0", "UseVideoCompressor=1", "VideoCompressor=1", "UseAudioCompressor=1",
                    "AudioCompressor=0", kSize400, kSize300}},
        EngineCase{"AviMovedCompressorFollowsItsName",
                   0,
                   {{"AVI/VC", "1"}, {"AVI/VCStr", "Motion JPEG"}, {"AVI/AC", "0"}, {"AVI/ACStr", "Full Uncompressed"}},
                   true,
                   ".avi",
                   {"OutputType=0", "UseVideoCompressor=1", "VideoCompressor=1", "UseAudioCompressor=0",
                    "GetVideoWidth(/media/clip.avi)", "OutputFileWidth=640", "GetVideoHeight(/media/clip.avi)",
                    "OutputFileHeight=360"}},
        EngineCase{"Mpeg4Preset", 3, {{"MP4/Format", "7"}}, false, ".mp4", {"OutputType=2", "iPodProfile=7"}},
        EngineCase{"H264FirstPresetFollowsTheLastMpeg4Preset",
                   3,
                   {{"MP4/MP4", "0"}, {"H.264/Format", "0"}},
                   false,
                   ".mp4",
                   {"OutputType=2", "iPodProfile=22"}},
        EngineCase{"H264LastPreset",
                   3,
                   {{"MP4/MP4", "0"}, {"H.264/Format", "25"}},
                   false,
                   ".mp4",
                   {"OutputType=2", "iPodProfile=47"}},
        EngineCase{"ThreeGpDefaultsKeepTheSourceSize",
                   4,
                   {},
                   true,
                   ".3gp",
                   {"OutputType=5", "Video3GPVideoCodec=0", "Video3GPAudioCodec=0", "Video3GPVideoBitrate=192000",
                    "Video3GPAudioSampleRate=44100", "GetVideoWidth(/media/clip.avi)", "OutputFileWidth=640",
                    "GetVideoHeight(/media/clip.avi)", "OutputFileHeight=360"}},
        EngineCase{"ThreeGpStoredLowerCaseVb",
                   4,
                   {{"3GP/VC", "1"}, {"3GP/AC", "1"}, {"3GP/vb", "3"}, {"3GP/AS", "0"}},
                   false,
                   ".3gp",
                   {"OutputType=5", "Video3GPVideoCodec=1", "Video3GPAudioCodec=1", "Video3GPVideoBitrate=32000",
                    "Video3GPAudioSampleRate=11025", kSize400, kSize300}},
        EngineCase{"WmvEightProfile", 5, {}, false, ".wmv", {"OutputType=1", "WMVProfile=11"}},
        EngineCase{"FlvDefaults",
                   7,
                   {},
                   false,
                   ".flv",
                   {"OutputType=4", "FLVVideoBitrate=512000", "FLVAudioSampleRate=44100", "FLVAudioBitrate=128000",
                    "FLVAudioChannels=1", kSize400, kSize300}},
        EngineCase{"FlvEntryOutsideItsListFallsBack",
                   7,
                   {{"FLV/VB", "21"}, {"FLV/AS", "-1"}, {"FLV/AB", "0"}, {"FLV/AC", "0"}},
                   false,
                   ".flv",
                   {"OutputType=4", "FLVVideoBitrate=128000", "FLVAudioSampleRate=44100", "FLVAudioBitrate=8000",
                    "FLVAudioChannels=0", kSize400, kSize300}},
        EngineCase{"M4aPreset",
                   8,
                   {{"M4a/Format", "3"}},
                   false,
                   ".m4a",
                   {"OutputType=2", "iPodProfile=3",
                    "EncodingSettings=video 1 audio 0 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 5"}},
        EngineCase{"M4aStereo",
                   8,
                   {{"M4a/Stereo", "1"}},
                   false,
                   ".m4a",
                   {"OutputType=2", "iPodProfile=2",
                    "EncodingSettings=video 1 audio 0 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 5 stereo"}},
        EngineCase{"Mp3KeepChoiceOnly",
                   9,
                   {{"MP3/Keep", "0"}},
                   false,
                   ".mp3",
                   {"EncodingSettings=video 1 audio 0 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 5 encodeall"}},
        EngineCase{"WmaExtensionOnly", 10, {}, false, ".wma", {}},
        EngineCase{"WavExtensionOnly", 11, {}, false, ".wav", {}},
        EngineCase{"HevcDefaultsKeepTheSourceSize",
                   12,
                   {},
                   true,
                   ".mp4",
                   {"OutputType=6",
                    "EncodingSettings=video 1 audio 0 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 5",
                    "GetVideoWidth(/media/clip.avi)", "OutputFileWidth=640", "GetVideoHeight(/media/clip.avi)",
                    "OutputFileHeight=360"}},
        EngineCase{
            "MkvStoredAv1OpusAtABitrate",
            13,
            {{"MKV/VC", "2"}, {"MKV/AC", "1"}, {"MKV/RC", "1"}, {"MKV/VB", "7"}, {"MKV/Speed", "0"}, {"MKV/AB", "9"}},
            false,
            ".mkv",
            {"OutputType=7",
             // No CRF stored: AV1's own default, not H.264's.
             "EncodingSettings=video 2 audio 1 crf 35 bitrate 4000000 speed 0 audiobitrate 96000 flac 5", kSize400,
             kSize300}},
        EngineCase{"MkvStereoSdrAndEncodeAll",
                   13,
                   {{"MKV/Stereo", "1"}, {"MKV/SDR", "1"}, {"MKV/Keep", "0"}},
                   false,
                   ".mkv",
                   {"OutputType=7",
                    "EncodingSettings=video 0 audio 0 crf 22 bitrate 0 speed 1 audiobitrate 160000 flac 5 stereo sdr "
                    "encodeall",
                    kSize400, kSize300}},
        EngineCase{"WebmAv1IsTheListsSecondEntry",
                   14,
                   {{"WEBM/VC", "1"}, {"WEBM/CRF", "40"}},
                   false,
                   ".webm",
                   {"OutputType=8",
                    "EncodingSettings=video 2 audio 1 crf 40 bitrate 0 speed 1 audiobitrate 128000 flac 5", kSize400,
                    kSize300}},
        EngineCase{"FlacLevel",
                   15,
                   {{"FLAC/Level", "8"}},
                   false,
                   ".flac",
                   {"OutputType=9",
                    "EncodingSettings=video 1 audio 2 crf 26 bitrate 0 speed 1 audiobitrate 160000 flac 8"}},
        EngineCase{"OpusBitrateAndStereo",
                   16,
                   {{"OPUS/AB", "14"}, {"OPUS/Stereo", "1"}},
                   false,
                   ".opus",
                   {"OutputType=10",
                    "EncodingSettings=video 1 audio 1 crf 26 bitrate 0 speed 1 audiobitrate 192000 flac 5 stereo"}},
        EngineCase{"NoFormatSelectedChangesNothing", -1, {}, false, ".old", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FormatSetupTest, M4aRestartsTheBusyCount)
{
    state.progressValue = 4321;
    // Index 8 is M4a in the table; applying it brings progressValue from 4321 back to 0.
    apply(8);
    EXPECT_EQ(state.progressValue, 0);
}

TEST_F(FormatSetupTest, SizeFieldsThatAreNoIntegersBecome320By240AndShowIt)
{
    // Each pair has at least one field that is not an integer; mid(3) skips AVI's OutputType and
    // its two UseCompressor calls to reach the size calls, and both fields are rewritten as 320
    // and 240.
    for (const auto& [width, height] : {std::pair{"abc", "200"}, std::pair{"300", ""}, std::pair{"3x0", "-"}}) {
        state.settings.keepOriginalSize = false;
        panel.ed_width()->setText(width);
        panel.ed_height()->setText(height);
        EXPECT_EQ(apply(0).mid(3), (QStringList{"OutputFileWidth=320", "OutputFileHeight=240"})) << width;
        EXPECT_EQ(panel.ed_width()->text(), "320");
        EXPECT_EQ(panel.ed_height()->text(), "240");
        EXPECT_EQ(state.settings.outputWidth, 320);
        EXPECT_EQ(state.settings.outputHeight, 240);
    }
    panel.setFrameSizeTexts(720, 576);
    // Index 9 logs no size call, yet outputWidth and outputHeight still take 720x576 from the
    // fields.
    apply(9);
    EXPECT_EQ(state.settings.outputWidth, 720);
    EXPECT_EQ(state.settings.outputHeight, 576);
}

TEST_F(FormatSetupTest, AviCompressorThatIsGoneIsReportedOnceAndReplacedByNone)
{
    ini().writeInteger("AVI", "VC", 1);
    ini().writeString("AVI", "VCStr", "DivX Pro");
    ini().writeInteger("AVI", "AC", 1);
    ini().writeString("AVI", "ACStr", "Old Audio");
    // Neither stored name is in the value lists, so each is reported, both compressors are
    // switched off, and the ini is reset to Full Uncompressed at index 0; the second apply finds
    // that name and shows nothing.
    const QStringList first = apply(0);
    EXPECT_EQ(first.filter("messageBox"),
              (QStringList{"messageBox(Information|Can't find DivX Pro video encoder. The program will convert without "
                           "compression. You can specify a new AVI encoder on settings window.)",
                           "messageBox(Information|Can't find Old Audio audio encoder. The program will convert "
                           "without compression. You can specify a new AVI encoder on settings window.)"}));
    EXPECT_TRUE(first.contains("UseVideoCompressor=0"));
    EXPECT_TRUE(first.contains("UseAudioCompressor=0"));
    EXPECT_EQ(ini().readString("AVI", "VCStr", ""), "Full Uncompressed");
    EXPECT_EQ(ini().readInteger("AVI", "VC", -1), 0);
    EXPECT_TRUE(apply(0).filter("messageBox").isEmpty());
}

TEST_F(FormatSetupTest, TemporaryAviReplacesAGoneCompressorSilently)
{
    ini().writeInteger("AVI", "VC", 2);
    ini().writeString("AVI", "VCStr", "Gone");
    customSize(352, 288);
    panel.selectOutputFormat(1);
    setup.applyFormatSettings(source); // the size fields are read by the MPEG setup before the first pass
    log.clear();
    setup.applyTemporaryAviSettings(source);
    // Same missing video name, but no message box: the temporary pass drops to Full Uncompressed
    // and uses the 352x288 from the fields.
    EXPECT_EQ(log.calls, (QStringList{"OutputType=0", "UseVideoCompressor=0", "UseAudioCompressor=0",
                                      "OutputFileWidth=352", "OutputFileHeight=288"}));
    EXPECT_EQ(state.outputExt, ".avi");
    EXPECT_EQ(ini().readString("AVI", "VCStr", ""), "Full Uncompressed");
}

TEST_F(FormatSetupTest, WmvNineProfilePathsNameTheInstalledFiles)
{
    // With W8 false, the WMV9 profile files are used: each index 0 to 8 must map to an installed
    // file under dataFolder/Profiles, and index 9 yields only the folder.
    ini().writeBool("WMV", "W8", false);
    for (int format = 0; format < 9; ++format) {
        ini().writeInteger("WMV9", "Format", format);
        const QStringList calls = apply(5);
        ASSERT_EQ(calls.size(), 2);
        // The path is whatever follows the key and equals sign in the second of the two calls.
        const QString path = calls[1].mid(QString("WMVCustomFileName=").size());
        EXPECT_EQ(path, dataFolder() + "/Profiles/" + FormatSetup::wmv9ProfileFileName(format));
        EXPECT_TRUE(QFileInfo(path).isFile()) << path.toStdString();
    }
    EXPECT_EQ(FormatSetup::wmv9ProfileFileName(3), "LAN, Cable Modem, or xDSL  (100 to 768kbps).prx");
    ini().writeInteger("WMV9", "Format", 9);
    EXPECT_EQ(apply(5).last(), "WMVCustomFileName=" + dataFolder() + "/Profiles");
}

TEST_F(FormatSetupTest, Mpeg1WriterGetsTheSourceFormatAndTheCustomSize)
{
    customSize(352, 288);
    // Audio input and video format come from the reader (2 and 44100, 320x240 at 25), while
    // SetMPEGVideo carries the custom 352x288.
    EXPECT_EQ(apply(1), (QStringList{"write.SetAudioInput(2,44100)", "write.SetMPEGAudio(128,44100,2)",
                                     "write.SetVideoFormat(320,240,25)", "write.SetMPEGVideo(1,1150,352,288,24)"}));
    EXPECT_EQ(state.outputExt, ".mpg");
}

TEST_F(FormatSetupTest, Mpeg2WriterTakesTheStoredEntriesAndTheSourceSize)
{
    for (const auto& [k, v] :
         {std::pair{"AC", 0}, std::pair{"AR", 7}, std::pair{"AB", 4}, std::pair{"FR", 2}, std::pair{"VB", 0}})
        ini().writeInteger("MP2", k, v);
    state.settings.keepOriginalSize = true;
    // With the original size kept, the MPEG-2 video size is the reader's 320x240, not the engine's
    // 640x360.
    EXPECT_EQ(apply(2), (QStringList{"write.SetAudioInput(2,44100)", "write.SetMPEGAudio(128,48000,1)",
                                     "write.SetVideoFormat(320,240,25)", "write.SetMPEGVideo(2,750,320,240,29.97)"}));
}

TEST_F(FormatSetupTest, MpegFrameRateOrVideoBitrateOutsideTheListFails)
{
    // FR 4 and VB -1 each lie outside their lists; the pass-through guard lets the
    // invalid_argument reach EXPECT_THROW.
    ini().writeInteger("MP1", "FR", 4);
    EXPECT_THROW(apply(1), std::invalid_argument);
    ini().writeInteger("MP1", "FR", 0);
    ini().writeInteger("MP1", "VB", -1);
    EXPECT_THROW(apply(1), std::invalid_argument);
}

TEST_F(FormatSetupTest, RealMediaWriterGetsTheProfileNumberAndTheFrameFormat)
{
    customSize(176, 144);
    // RM Format 4 reaches the writer as profile 5, an empty Format string gives 21, and keeping
    // the original size passes the reader's 320x240.
    ini().writeInteger("RM", "Format", 4);
    EXPECT_EQ(apply(6), (QStringList{"write.SetRMProfile(5)", "write.SetAudioInput(2,44100)",
                                     "write.SetVideoFormat(176,144,25)"}));
    EXPECT_EQ(state.outputExt, ".rm");
    state.settings.keepOriginalSize = true;
    ini().writeString("RM", "Format", "");
    EXPECT_EQ(apply(6).first(), "write.SetRMProfile(21)");
    EXPECT_EQ(log.calls.last(), "write.SetVideoFormat(320,240,25)");
}

} // namespace
