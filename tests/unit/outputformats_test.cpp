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
        const QString shown = QStringLiteral("(*%1)").arg(QLatin1String(info->extension));
        EXPECT_TRUE(QLatin1String(info->listText).endsWith(shown, Qt::CaseInsensitive)) << info->listText;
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

TEST(OutputFormats, FileServerMakesMpegAndRealMediaAndTheAudioFormatsFollowTheVideoFormats)
{
    for (int format = 0; format < kOutputFormatCount; ++format) {
        const bool fileServer = format == FormatMpeg1 || format == FormatMpeg2 || format == FormatRealMedia;
        EXPECT_EQ(outputFormatInfo(format)->road == FormatRoad::FileServer, fileServer) << format;
        EXPECT_EQ(outputFormatInfo(format)->audioOnly, format >= FormatM4a) << format;
    }
}

} // namespace
