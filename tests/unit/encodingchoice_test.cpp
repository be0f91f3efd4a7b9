// The stored settings of the quality-encoded formats, read from the settings file.
#include "settings/encodingchoice.h"
#include "settings/inifile.h"
#include "settings/outputformats.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// Gives each test a fresh temporary folder holding one settings file.
class EncodingChoiceTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declared after dir, so dir already exists when its path is taken.
    QString path = dir.filePath("roradurezadadez.ini");

    // Overwrites the file with text and reads it back. It uses EXPECT_TRUE because an ASSERT
    // cannot be used in a function that returns a value.
    IniFile iniWith(const QByteArray& text)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        // Closed before IniFile reads the path, so the written bytes are on disk.
        f.close();
        return IniFile(path);
    }
};

// A file written before these formats existed has none of their sections: every format starts at
// its defaults, and the older keys are not read for them.
TEST_F(EncodingChoiceTest, AFileFromBeforeGivesEachFormatItsDefaults)
{
    // Only older sections are present, so none of the formats checked below finds a key of its
    // own.
    const IniFile ini = iniWith("[Video]\nOutFormat=3\n[FLV]\nVB=2\nAB=0\n[MP3]\nBT=0\n[3GP]\nvb=1\n");
    struct Row {
        int format;
        VideoCodec video;
        AudioCodec audio;
        int crf;
        int audioBitrate;
    };
    // Each CRF is the video codec's own default from defaultCrf: 26 for H.265, 22 for H.264 and 32
    // for VP9. The audio bitrate follows the audio codec.
    const Row rows[] = {
        {FormatHevcMp4, VideoCodec::H265, AudioCodec::Aac, 26, 160000},
        {FormatMkv, VideoCodec::H264, AudioCodec::Aac, 22, 160000},
        {FormatWebm, VideoCodec::Vp9, AudioCodec::Opus, 32, 128000},
        {FormatOpus, VideoCodec::H265, AudioCodec::Opus, 26, 128000},
    };
    for (const Row& row : rows) {
        const EncodingSettings s = readEncodingSettings(ini, row.format);
        EXPECT_EQ(s.videoCodec, row.video) << row.format;
        EXPECT_EQ(s.audioCodec, row.audio) << row.format;
        EXPECT_TRUE(s.constantQuality) << row.format;
        EXPECT_EQ(s.crf, row.crf) << row.format;
        EXPECT_EQ(s.videoBitrate, 2500000) << row.format;
        EXPECT_EQ(s.speed, EncoderSpeed::Balanced) << row.format;
        EXPECT_EQ(s.audioBitrate, row.audioBitrate) << row.format;
    }
    const EncodingSettings flac = readEncodingSettings(ini, FormatFlac);
    EXPECT_EQ(flac.audioCodec, AudioCodec::Flac);
    EXPECT_EQ(flac.flacLevel, 5);
    // Surround is kept and HDR stays HDR.
    for (int format : {FormatHevcMp4, FormatMkv, FormatWebm, FormatFlac, FormatOpus, FormatM4a}) {
        EXPECT_FALSE(readEncodingSettings(ini, format).foldToStereo) << format;
        EXPECT_FALSE(readEncodingSettings(ini, format).hdrToSdr) << format;
    }
}

TEST_F(EncodingChoiceTest, EachFormatReadsItsOwnStereoAndHdrChoices)
{
    // Section and key names match regardless of case. Any nonzero number, such as 0x1 or 2, reads
    // as on, while Opus has no section and stays off.
    const IniFile ini = iniWith(
        "[HEVC]\nStereo=1\n[MKV]\nSDR=1\n[WEBM]\nstereo=0x1\nsdr=2\n[FLAC]\nStereo=1\n[M4a]\nStereo=1\n");
    struct Row {
        int format;
        bool stereo;
        bool sdr;
    };
    const Row rows[] = {
        {FormatHevcMp4, true, false}, {FormatMkv, false, true},   {FormatWebm, true, true},
        {FormatFlac, true, false},    {FormatOpus, false, false}, {FormatM4a, true, false},
    };
    for (const Row& row : rows) {
        const EncodingSettings s = readEncodingSettings(ini, row.format);
        EXPECT_EQ(s.foldToStereo, row.stereo) << row.format;
        EXPECT_EQ(s.hdrToSdr, row.sdr) << row.format;
    }
}

TEST_F(EncodingChoiceTest, StoredChoicesAreReadAndEntriesOutsideTheirListsFallBack)
{
    // Entries pick from lists: in [mkv], VC 2 is AV1, AC 1 is Opus, RC 1 turns constant quality
    // off, VB 0 is 500000, Speed 2 is Smaller and AB 17 is 320000. In [WEBM], each entry outside
    // its list falls back to its default, and CRF falls back to AV1's 35.
    const IniFile ini = iniWith("[mkv]\nvc=2\nAC=1\nRC=1\nCRF=40\nVB=0\nSpeed=2\nAB=17\n"
                                "[WEBM]\nVC=1\nCRF=99\nVB=14\nSpeed=-1\nAB=18\nRC=7\n"
                                "[HEVC]\nCRF=0x10\n[FLAC]\nLevel=9\n[OPUS]\nAB=0\n");
    const EncodingSettings mkv = readEncodingSettings(ini, FormatMkv);
    EXPECT_EQ(mkv.videoCodec, VideoCodec::Av1);
    EXPECT_EQ(mkv.audioCodec, AudioCodec::Opus);
    EXPECT_FALSE(mkv.constantQuality);
    EXPECT_EQ(mkv.crf, 40);
    EXPECT_EQ(mkv.videoBitrate, 500000);
    EXPECT_EQ(mkv.speed, EncoderSpeed::Smaller);
    EXPECT_EQ(mkv.audioBitrate, 320000);

    const EncodingSettings webm = readEncodingSettings(ini, FormatWebm);
    EXPECT_EQ(webm.videoCodec, VideoCodec::Av1);
    EXPECT_EQ(webm.audioCodec, AudioCodec::Opus);
    EXPECT_TRUE(webm.constantQuality); // RC 7 is no entry: the default
    EXPECT_EQ(webm.crf, 35);           // CRF 99 is no entry: AV1's own default
    EXPECT_EQ(webm.videoBitrate, 2500000);
    EXPECT_EQ(webm.speed, EncoderSpeed::Balanced);
    EXPECT_EQ(webm.audioBitrate, 128000);

    // 0x10 is read as hex, giving 16; FLAC level 9 falls back to 5; Opus AB 0 gives 8000.
    EXPECT_EQ(readEncodingSettings(ini, FormatHevcMp4).crf, 16);
    EXPECT_EQ(readEncodingSettings(ini, FormatFlac).flacLevel, 5);
    EXPECT_EQ(readEncodingSettings(ini, FormatOpus).audioBitrate, 8000);
}

// The CRF scales differ between codecs: a page whose codec was chosen without a CRF stored encodes
// at that codec's own default, not at the default of the page's first codec.
TEST_F(EncodingChoiceTest, AMissingCrfReadsAsTheChosenCodecsDefault)
{
    struct Row {
        const char* text;
        int format;
        int crf;
    };
    // MKV's VC 1 is H.265, so 26; VC 2 is AV1, so 35, even with an empty CRF=. A stored CRF of 28
    // wins, and an empty file leaves HEVC at H.265's 26.
    const Row rows[] = {
        {"[WEBM]\nVC=1\n", FormatWebm, 35},
        {"[WEBM]\nVC=0\n", FormatWebm, 32},
        {"[MKV]\nVC=1\n", FormatMkv, 26},
        {"[MKV]\nVC=2\n", FormatMkv, 35},
        {"[MKV]\nVC=2\nCRF=\n", FormatMkv, 35},
        {"[MKV]\nVC=2\nCRF=28\n", FormatMkv, 28},
        {"", FormatHevcMp4, 26},
    };
    for (const Row& row : rows) {
        // Names the failing row's settings text in the report.
        SCOPED_TRACE(row.text);
        // Each row rewrites the same file before reading it.
        EXPECT_EQ(readEncodingSettings(iniWith(row.text), row.format).crf, row.crf);
    }
}

// Ties the defaults to the key table. Each audio codec's default bitrate entry equals the default
// of MKV's or WEBM's AB key, and the lists' texts at the keys' defaults are 32 and 2500 Kbps.
TEST(EncodingChoice, ACodecsDefaultsAndListsMatchTheirKeys)
{
    EXPECT_EQ(defaultCrf(VideoCodec::H264), 22);
    EXPECT_EQ(defaultCrf(VideoCodec::H265), 26);
    EXPECT_EQ(defaultCrf(VideoCodec::Vp9), 32);
    EXPECT_EQ(defaultCrf(VideoCodec::Av1), 35);
    EXPECT_EQ(listedVideoCodec(FormatWebm, 0), VideoCodec::Vp9);
    EXPECT_EQ(listedVideoCodec(FormatWebm, 1), VideoCodec::Av1);
    EXPECT_EQ(listedVideoCodec(FormatMkv, 1), VideoCodec::H265);
    EXPECT_EQ(defaultAudioBitrateEntry(AudioCodec::Aac), key::MkvAb.defaultValue);
    EXPECT_EQ(defaultAudioBitrateEntry(AudioCodec::Opus), key::WebmAb.defaultValue);
    EXPECT_EQ(crfList().value(key::WebmCrf.defaultValue), "32");
    EXPECT_EQ(encodedVideoBitrateList().value(key::HevcVb.defaultValue), "2500 Kbps");
}

} // namespace
