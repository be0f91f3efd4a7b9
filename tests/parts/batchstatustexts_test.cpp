// The window's words about a batch: the time left, its place and how it ended, with the English
// plural forms of the program's translation.
#include "main/batchstatusdisplay.h"

#include <gtest/gtest.h>

#include <ostream>

// Tests the texts timeLeftText, batchPlaceText, batchEndText and batchStoppingText produce for the
// time left, the batch's place and how it ended. PrintTo lets googletest show QString values in
// failure messages as quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

TEST(BatchTexts, TimeLeftIsRoundedAsAPersonWouldSayIt)
{
    struct Case {
        int seconds;
        const char* shown;
    };
    // Zero or negative reads as almost done. Under a minute rounds up to 5 s (42 gives 45), and
    // under an hour up to 10 s (81 gives 1 min 30). 3599 stays at 60 min, and 5000 s, about 83.3
    // min, rounds up to 1 h 24 min.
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
    // The first two fields are the range of files being converted, the third the total, the last
    // the optional seconds left; the fourth does not appear in these texts.
    EXPECT_EQ(batchPlaceText({2, 2, 5, 42, std::nullopt}), "File 2 of 5");
    EXPECT_EQ(batchPlaceText({2, 2, 5, 42, 80}), QString::fromUtf8("File 2 of 5 \u00b7 about 1 min 20 s left"));
    // Two files converting at once.
    EXPECT_EQ(batchPlaceText({3, 4, 12, 30, 95}),
              QString::fromUtf8("Files 3\u20134 of 12 \u00b7 about 1 min 40 s left"));

    // converted, cut short, failed, stopped
    EXPECT_EQ(batchEndText({5, 0, 0, false, {}}), "Done: 5 files converted");
    EXPECT_EQ(batchEndText({3, 0, 2, false, {"a", "b"}}), "Done: 3 files converted, 2 failed");
    // One file takes the singular, and the stopped flag makes the text begin with "Stopped:".
    EXPECT_EQ(batchEndText({1, 0, 0, true, {}}), "Stopped: 1 file converted");
    // Zero converted is still shown; zero cut-short and failed counts are left out.
    EXPECT_EQ(batchEndText({0, 0, 1, false, {"a"}}), "Done: 0 files converted, 1 failed");
    EXPECT_EQ(batchEndText({1, 2, 0, true, {}}), "Stopped: 1 file converted, 2 cut short");
    EXPECT_EQ(batchEndText({2, 1, 1, true, {"a"}}), "Stopped: 2 files converted, 1 cut short, 1 failed");
    EXPECT_EQ(batchStoppingText(), QString::fromUtf8("Stopping…"));
}

} // namespace
