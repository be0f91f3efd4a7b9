#include "main/batchstatusdisplay.h"
#include "main/failuretext.h"

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

TEST(FailureText, EngineAndFileServerErrorsReadInUserWordsWithTheTechnicalTextKept)
{
    struct Case {
        const char* technical;
        const char* shown;
    };
    const Case cases[] = {
        {"write the output: No space left on device",
         "No space left on the output disk (write the output: No space left on device)"},
        {"cannot create a file in /out: Permission denied",
         "The output folder cannot be written: permission denied (cannot create a file in /out: Permission denied)"},
        {"open output: File name too long",
         "The file name is too long for the file system (open output: File name too long)"},
        {"The source's data ends at 3.1 s, but the file says it lasts 10.5 s.",
         "The source is damaged: its data ends at 3.1 s of 10.5 s"},
        {"The source's data breaks off before its end.",
         "The source is damaged: its data breaks off before its end (The source's data breaks off before its end.)"},
        {"no decoder for the source's codec",
         "The source uses a codec the program cannot decode (no decoder for the source's codec)"},
        {"The end mark is not after the begin mark.", "The end mark is not after the begin mark."},
        {"something nobody foresaw", "The conversion failed (something nobody foresaw)"},
        {"", "The conversion failed for an unknown reason"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userFailureText(QString::fromUtf8(c.technical)), QString::fromUtf8(c.shown)) << c.technical;
}

TEST(BatchTexts, TimeLeftIsRoundedAsAPersonWouldSayIt)
{
    struct Case {
        int seconds;
        const char* shown;
    };
    const Case cases[] = {
        {0, "almost done"},
        {-3, "almost done"},
        {1, "about 5 s left"},
        {42, "about 45 s left"},
        {60, "about 1 min left"},
        {80, "about 1 min 20 s left"},
        {81, "about 1 min 30 s left"},
        {3599, "about 60 min left"},
        {3600, "about 1 h left"},
        {5000, "about 1 h 24 min left"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeLeftText(c.seconds), QString::fromUtf8(c.shown)) << c.seconds;
}

TEST(BatchTexts, PlaceAndEndingNameTheCounts)
{
    EXPECT_EQ(batchPlaceText({2, 5, 42, std::nullopt}), "File 2 of 5");
    EXPECT_EQ(batchPlaceText({2, 5, 42, 80}), QString::fromUtf8("File 2 of 5 \u00b7 about 1 min 20 s left"));

    EXPECT_EQ(batchEndText({5, 0, false, {}}), "Done: 5 files converted");
    EXPECT_EQ(batchEndText({3, 2, false, {"a", "b"}}), "Done: 3 files converted, 2 failed");
    EXPECT_EQ(batchEndText({1, 0, true, {}}), "Stopped: 1 file converted");
    EXPECT_EQ(batchEndText({0, 1, false, {"a"}}), "Done: 0 files converted, 1 failed");
}

} // namespace
