/*
 * Checks the words shown for each failure kind and how libav error codes map to kinds.
 * userFailureText picks its sentence by kind alone and adds the technical text in brackets when
 * that text is not blank. av::check throws an EngineError that carries the kind, the libav code
 * and the errno for failing codes.
 */
#include "engine/av/av.h"
#include "jobs/failuretext.h"

#include <QSet>

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest show a failed comparison of QStrings as the quoted text.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace {

using namespace kdo;

TEST(FailureText, TheKindChoosesTheWordsAndTheTechnicalTextRidesAlong)
{
    // The kind alone picks the words; technical is the raw text handed in, and shown is the whole
    // expected sentence.
    struct Case {
        FailureKind kind;
        const char* technical;
        const char* shown;
    };
    // DiskFull with "write packet: No space left on device" gives its words, a space, then that
    // text in brackets. Blank technical text (empty, or two spaces) adds no brackets, and
    // NoFreeName leaves out even "ignored".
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
    // Assumes the kinds run without gaps from Unknown to OutputMissing; the sets drop duplicates,
    // so two kinds sharing a name or sentence leave a set smaller than the count.
    for (int k = int(FailureKind::Unknown); k <= int(FailureKind::OutputMissing); ++k) {
        names.insert(failureKindName(FailureKind(k)));
        // An empty technical text leaves only the kind's own words to compare.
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
    // side is the kind the caller states for its side of the call, kind is the expected result,
    // and system is the expected errno, 0 where the libav code stands for none.
    struct Case {
        int code;
        FailureKind side;
        FailureKind kind;
        int system;
    };
    // ENOSPC and EDQUOT become DiskFull and EIO becomes DiskError whatever the side; EEXIST
    // becomes NameTaken only on the OutputNotWritable side; EPERM, EACCES and codes without an
    // errno keep the side given.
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
        // Every code here is an error, so check must throw; reaching ADD_FAILURE means it returned
        // instead.
        try {
            av::check(c.code, "call", c.side);
            ADD_FAILURE() << "no error for " << c.code;
        } catch (const EngineError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
            EXPECT_EQ(e.codes().libav, c.code) << e.what();
            EXPECT_EQ(e.codes().system, c.system) << e.what();
        }
    }
    // A code that is no error, 3 here, comes back as check's return value.
    EXPECT_EQ(av::check(3, "call", FailureKind::SourceDamaged), 3);
}

} // namespace
