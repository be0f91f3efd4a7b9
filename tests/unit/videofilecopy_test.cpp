/*
 * Tests copyInterleaved with two scripted video files that share a call log. Each test sets the
 * reader's lengths and chunk size, then passes a predicate that counts rounds and a progress
 * callback. Afterwards it checks where the writer's frame and audio positions ended, and whether a
 * failure surfaced as SourceReadError or as a plain EngineError.
 */
#include "doubles/calllog.h"
#include "doubles/scriptedvideofile.h"
#include "engine/engineerror.h"
#include "engine/videofilecopy.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace kdo;

struct CopyCase {
    const char* name;
    int frames;
    int audioLength;
    // Each expected audio count is a whole number of chunks: 100 frames in chunks of 3 expect 34 ×
    // 3 = 102, and 40 in chunks of 3 expect 14 × 3 = 42.
    int audioPerChunk; // frames of audio in one chunk: audio and video advance at different rates
    int lastFrame;
    int framesCopied;
    int audioCopied;
};

class CopyInterleaved : public ::testing::TestWithParam<CopyCase> {};

// The writer's streams never drift apart by more than one audio chunk, and the copy stops at the
// last frame or at the end of the shorter stream.
TEST_P(CopyInterleaved, KeepsTheWritersStreamsLevel)
{
    const CopyCase c = GetParam();
    test::CallLog log;
    test::ScriptedVideoFile reader(log, "read");
    test::ScriptedVideoFile writer(log, "write");
    reader.frameCount = c.frames;
    reader.audioLength = c.audioLength;
    reader.audioPerChunk = writer.audioPerChunk = c.audioPerChunk;
    // The predicate stops the copy after 10000 rounds, so a loop that never ends cannot hang the
    // test; the check after the copy shows the copy ended on its own first.
    int rounds = 0;
    int widestGap = 0;
    copyInterleaved(
        reader, writer, c.lastFrame, [&] { return ++rounds < 10000; },
        [&](int position) {
        EXPECT_EQ(position, reader.FramePosition());
        // The gap is measured only while both streams still have data, since once one stream ends
        // the other keeps advancing alone.
        if (writer.FramePosition() < c.frames && writer.AudioPosition() < c.audioLength)
            widestGap = std::max(widestGap, std::abs(writer.FramePosition() - writer.AudioPosition()));
        });
    EXPECT_LT(rounds, 10000);
    EXPECT_EQ(writer.FramePosition(), c.framesCopied);
    EXPECT_EQ(writer.AudioPosition(), c.audioCopied);
    EXPECT_LE(widestGap, c.audioPerChunk);
}

INSTANTIATE_TEST_SUITE_P(Cases, CopyInterleaved,
                         ::testing::Values(CopyCase{"LevelStreams", 100, 100, 1, 100, 100, 100},
                                           CopyCase{"AudioInChunksOfThreeFrames", 100, 100, 3, 100, 100, 102},
                                           CopyCase{"ShortAudio", 100, 40, 3, 100, 100, 42},
                                           CopyCase{"ShortVideo", 40, 100, 1, 100, 40, 100},
                                           CopyCase{"StopsAtTheLastFrame", 100, 100, 3, 60, 60, 60}),
                         [](const auto& info) { return info.param.name; });

TEST(CopyInterleavedStop, BeforeRoundEndsTheCopyAtOnce)
{
    test::CallLog log;
    test::ScriptedVideoFile reader(log, "read");
    test::ScriptedVideoFile writer(log, "write");
    int rounds = 0;
    copyInterleaved(
        reader, writer, reader.frameCount, [&] { return ++rounds <= 5; }, [](int) {});
    EXPECT_EQ(writer.FramePosition(), 5);
    EXPECT_EQ(writer.AudioPosition(), 5);
}

// A reader that fails is told apart from a writer that fails.
TEST(CopyInterleavedStop, AReadFailureIsASourceReadErrorAndAWriteFailurePassesThrough)
{
    test::CallLog log;
    test::ScriptedVideoFile reader(log, "read");
    test::ScriptedVideoFile writer(log, "write");
    reader.failReadAtFrame = 7;
    const auto always = [] { return true; };
    EXPECT_THROW(copyInterleaved(reader, writer, reader.frameCount, always, [](int) {}), SourceReadError);
    // The writer holds exactly the seven frames read before the failing one.
    EXPECT_EQ(writer.FramePosition(), 7);

    // A fresh pair is used because the first copy left its files at frame 7.
    test::ScriptedVideoFile source(log, "read");
    test::ScriptedVideoFile output(log, "write");
    output.failWriteAtFrame = 3;
    try {
        copyInterleaved(source, output, source.frameCount, always, [](int) {});
        ADD_FAILURE() << "the write failure was not raised";
    } catch (const SourceReadError&) {
        ADD_FAILURE() << "a write failure was taken for a read failure";
    } catch (const EngineError& e) {
        // The writer's own message passes through unwrapped.
        EXPECT_STREQ(e.what(), "no space left on the device");
        EXPECT_EQ(output.FramePosition(), 3);
    }
}

} // namespace
