#include "engine/av/av.h"
#include "jobs/failuretext.h"
#include "main/batchstatusdisplay.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

TEST(FailureText, TheKindChoosesTheWordsAndTheTechnicalTextRidesAlong)
{
    struct Case {
        FailureKind kind;
        const char* technical;
        const char* shown;
    };
    const Case cases[] = {
        {FailureKind::DiskFull, "write packet: No space left on device",
         "No space left on the output disk (write packet: No space left on device)"},
        {FailureKind::OutputNotWritable, "open output: Permission denied",
         "The output folder cannot be written (open output: Permission denied)"},
        // The same system text from the decoder is the source's fault, not the output folder's.
        {FailureKind::SourceDamaged, "decode: Operation not permitted",
         "The source is damaged: it cannot be read to its end (decode: Operation not permitted)"},
        // A text that would once have been read as another kind changes nothing.
        {FailureKind::SourceTruncated, "No space left on device",
         "The source is damaged: its data ends before its stated length (No space left on device)"},
        {FailureKind::Stalled, "", "The conversion made no progress and was given up"},
        {FailureKind::NoFreeName, "ignored", "No free output file name is left in the output folder"},
        {FailureKind::Unknown, "something nobody foresaw", "The conversion failed (something nobody foresaw)"},
        {FailureKind::Unknown, "  ", "The conversion failed"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(userFailureText(c.kind, QString::fromUtf8(c.technical)), QString::fromUtf8(c.shown)) << c.technical;
}

// A kind missing from the table would borrow the unknown kind's words and name.
TEST(FailureText, EveryKindHasWordsAndANameOfItsOwn)
{
    QSet<QString> names;
    QSet<QString> words;
    for (int k = int(FailureKind::Unknown); k <= int(FailureKind::OutputMissing); ++k) {
        names.insert(failureKindName(FailureKind(k)));
        words.insert(userFailureText(FailureKind(k), {}));
    }
    const int kinds = int(FailureKind::OutputMissing) - int(FailureKind::Unknown) + 1;
    EXPECT_EQ(names.size(), kinds);
    EXPECT_EQ(words.size(), kinds);
}

// The error keeps libav's code, and the errno where the code stands for one, for callers that
// tell failures apart without reading the text.
TEST(FailureKindOfLibav, TheDisksOwnErrorsWinAndTheSideOfTheCallDecidesTheRest)
{
    struct Case {
        int code;
        FailureKind side;
        FailureKind kind;
        int system;
    };
    const Case cases[] = {
        {AVERROR(EPERM), FailureKind::SourceDamaged, FailureKind::SourceDamaged, EPERM},
        {AVERROR(EACCES), FailureKind::OutputNotWritable, FailureKind::OutputNotWritable, EACCES},
        {AVERROR(ENOSPC), FailureKind::OutputNotWritable, FailureKind::DiskFull, ENOSPC},
        {AVERROR(EDQUOT), FailureKind::Unknown, FailureKind::DiskFull, EDQUOT},
        {AVERROR(EEXIST), FailureKind::OutputNotWritable, FailureKind::NameTaken, EEXIST},
        {AVERROR(EEXIST), FailureKind::SourceUnreadable, FailureKind::SourceUnreadable, EEXIST},
        {AVERROR(EIO), FailureKind::SourceDamaged, FailureKind::DiskError, EIO},
        {AVERROR_INVALIDDATA, FailureKind::SourceUnreadable, FailureKind::SourceUnreadable, 0},
        {AVERROR_EXIT, FailureKind::SourceUnreadable, FailureKind::SourceUnreadable, 0},
        {AVERROR_EXPERIMENTAL, FailureKind::Unknown, FailureKind::Unknown, 0},
    };
    for (const Case& c : cases) {
        try {
            av::check(c.code, "call", c.side);
            ADD_FAILURE() << "no error for " << c.code;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.codes().libav, c.code) << e.what();
            EXPECT_EQ(e.codes().system, c.system) << e.what();
        }
    }
    EXPECT_EQ(av::check(3, "call", FailureKind::SourceDamaged), 3);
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
    EXPECT_EQ(batchPlaceText({2, 2, 5, 42, std::nullopt}), "File 2 of 5");
    EXPECT_EQ(batchPlaceText({2, 2, 5, 42, 80}), QString::fromUtf8("File 2 of 5 \u00b7 about 1 min 20 s left"));
    // Two files converting at once.
    EXPECT_EQ(batchPlaceText({3, 4, 12, 30, 95}),
              QString::fromUtf8("Files 3\u20134 of 12 \u00b7 about 1 min 40 s left"));

    // converted, cut short, failed, stopped
    EXPECT_EQ(batchEndText({5, 0, 0, false, {}}), "Done: 5 files converted");
    EXPECT_EQ(batchEndText({3, 0, 2, false, {"a", "b"}}), "Done: 3 files converted, 2 failed");
    EXPECT_EQ(batchEndText({1, 0, 0, true, {}}), "Stopped: 1 file converted");
    EXPECT_EQ(batchEndText({0, 0, 1, false, {"a"}}), "Done: 0 files converted, 1 failed");
    EXPECT_EQ(batchEndText({1, 2, 0, true, {}}), "Stopped: 1 file converted, 2 cut short");
    EXPECT_EQ(batchEndText({2, 1, 1, true, {"a"}}), "Stopped: 2 files converted, 1 cut short, 1 failed");
    EXPECT_EQ(batchStoppingText(), QString::fromUtf8("Stopping…"));
}

} // namespace
