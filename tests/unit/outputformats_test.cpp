/*
 * Checks the output format table behind outputFormatInfo and outputFormatText. Each entry's list
 * text, road, engine type and size keys must agree with one another. The tests also check which
 * indices use the file-server road or are audio-only, that indices 12 to 16 hold the later
 * formats, and that indices outside 0 to kOutputFormatCount - 1 give nullptr or empty text.
 */
#include "settings/outputformats.h"

#include <gtest/gtest.h>

namespace {

using namespace kdo;

// The list text names the extension the file gets, and the engine is asked only for the kinds of
// file it makes.
TEST(OutputFormats, EachFormatAgreesWithItself)
{
    for (int format = 0; format < kOutputFormatCount; ++format) {
        const OutputFormatInfo* info = outputFormatInfo(format);
        ASSERT_NE(info, nullptr) << format;
        // The extension carries its dot, since index 12's text ends in (*.mp4); the comparison
        // ignores case.
        const QString shown = QStringLiteral("(*%1)").arg(QLatin1String(info->extension));
        EXPECT_TRUE(QLatin1String(info->listText).endsWith(shown, Qt::CaseInsensitive)) << info->listText;
        // An engine output type is optional, but an entry that has one must be on the engine road
        // and name a type the engine accepts.
        if (info->engineOutputType) {
            EXPECT_EQ(info->road, FormatRoad::Engine) << format;
            EXPECT_TRUE(isEngineOutputType(*info->engineOutputType)) << format;
        }
        if (info->audioOnly) {
            EXPECT_EQ(info->sizeKeys, nullptr) << format;
        }
    }
    EXPECT_EQ(outputFormatInfo(-1), nullptr);
    EXPECT_EQ(outputFormatInfo(kOutputFormatCount), nullptr);
}

TEST(OutputFormats, FileServerMakesMpegAndRealMediaAndEachGroupOfAudioFormatsFollowsItsVideoFormats)
{
    for (int format = 0; format < kOutputFormatCount; ++format) {
        const bool fileServer = format == FormatMpeg1 || format == FormatMpeg2 || format == FormatRealMedia;
        EXPECT_EQ(outputFormatInfo(format)->road == FormatRoad::FileServer, fileServer) << format;
        // Audio-only formats are the contiguous run from M4a to Wav plus Flac and Opus.
        const bool audio = (format >= FormatM4a && format <= FormatWav) || format == FormatFlac || format == FormatOpus;
        EXPECT_EQ(outputFormatInfo(format)->audioOnly, audio) << format;
    }
}

// The formats added after the twelve leave every stored index with its meaning.
TEST(OutputFormats, TheEncodedFormatsFollowTheTwelveInTheirOrder)
{
    struct Row {
        int format;
        const char* text;
        EngineOutputType type;
        bool frameSize;
    };
    const Row rows[] = {
        {12, "MP4 - H.265/HEVC Video (*.mp4)", OutputTypeHevcMp4, true},
        {13, "MKV - Matroska Video (*.mkv)", OutputTypeMkv, true},
        {14, "WebM - VP9/AV1 Video (*.webm)", OutputTypeWebm, true},
        {15, "FLAC - Lossless Audio (*.flac)", OutputTypeFlac, false},
        {16, "Opus - Audio (*.opus)", OutputTypeOpus, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(outputFormatText(row.format), row.text);
        EXPECT_EQ(outputFormatInfo(row.format)->engineOutputType, row.type) << row.format;
        EXPECT_EQ(frameSizeSection(row.format) != nullptr, row.frameSize) << row.format;
        EXPECT_EQ(isAudioOnlyOutputType(row.type), !row.frameSize) << row.format;
    }
    // Index 11, the last of the first twelve, keeps its WAV text.
    EXPECT_EQ(outputFormatText(11), "WAV - WAVEFORM Audio (*.wav)");
    EXPECT_EQ(outputFormatText(kOutputFormatCount), "");
}

} // namespace
