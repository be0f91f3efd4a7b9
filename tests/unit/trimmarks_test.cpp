// The marks of a job to the millisecond and the one rule that ties them to the texts the user
// reads: a mark is a time in milliseconds, its whole seconds and every text are that time cut down.
#include "core/trimmarks.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace kdo;

Timerec probed(double seconds)
{
    Timerec job;
    job.sourcePath = QStringLiteral("/m/clip.avi");
    setProbedLength(job, seconds);
    return job;
}

// The case users met: at 2.8 s the time showed 00:00:02 while the mark became 3 s.
TEST(TrimMarks, AMarkAtTwoPointEightSecondsReadsAsTwoAndCutsAtTwoPointEight)
{
    Timerec job = probed(100.0);
    setBeginMark(job, 2800);
    EXPECT_EQ(job.beginMs, 2800);
    EXPECT_EQ(job.beginTime, 2);
    EXPECT_TRUE(job.beginSet);
    EXPECT_EQ(markText(beginMark(job)), "00:00:02");
    EXPECT_EQ(beginSeconds(job), 2.8);
    // The span shown is the real one, to the millisecond: 100 - 2.8 = 97.2 s.
    EXPECT_EQ(spanText(job), "00:01:37.200");
    // The end was never set: it stays the source's end, for the conversion too.
    EXPECT_FALSE(endSeconds(job).has_value());
    EXPECT_EQ(markText(endMark(job)), "00:01:40");

    setEndMark(job, 2400);
    EXPECT_EQ(job.endTime, 2);
    EXPECT_EQ(endSeconds(job), 2.4);
    EXPECT_EQ(spanText(job), "00:00:00") << "an end before the begin is an empty span";
}

TEST(TrimMarks, TheProbedLengthIsCutDownToTheMillisecondAndTheSecond)
{
    struct Case {
        double seconds;
        qint64 ms;
        int whole;
    };
    for (const Case c :
         {Case{2.9, 2900, 2}, Case{2.0, 2000, 2}, Case{12.3456, 12345, 12}, Case{-1.0, 0, 0},
          Case{std::numeric_limits<double>::quiet_NaN(), 0, 0},
          Case{1e12, qint64(std::numeric_limits<int>::max()) * 1000 + 999, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.seconds);
        const Timerec job = probed(c.seconds);
        EXPECT_EQ(job.durationMs, c.ms);
        EXPECT_EQ(job.duration, c.whole);
        EXPECT_EQ(lengthMs(job), c.ms);
        EXPECT_EQ(endMark(job), c.ms);
        EXPECT_EQ(job.endTime, c.whole);
        EXPECT_FALSE(job.endSet);
    }
}

// Records and files that know only whole seconds count at the whole second; a millisecond field
// that lies outside its whole second (a file edited by hand) gives way to the whole second.
TEST(TrimMarks, WholeSecondsAloneOrOutOfStepCountAtTheWholeSecond)
{
    Timerec job;
    job.beginTime = 5;
    job.endTime = 15;
    job.duration = 20;
    job.beginSet = true;
    EXPECT_EQ(beginMark(job), 5000);
    EXPECT_EQ(endMark(job), 15000);
    EXPECT_EQ(lengthMs(job), 20000);
    EXPECT_EQ(beginSeconds(job), 5.0);

    job.beginMs = 5999;
    EXPECT_EQ(beginMark(job), 5999);
    job.beginMs = 6000;
    EXPECT_EQ(beginMark(job), 5000);
    job.beginMs = -1;
    EXPECT_EQ(beginMark(job), 5000);

    setBeginMark(job, -300);
    EXPECT_EQ(beginMark(job), 0);
    EXPECT_EQ(job.beginTime, 0);
}

TEST(TrimMarks, TheSliderMapsToMillisecondsWithinTheJobAndBack)
{
    struct Case {
        int slider;
        qint64 length;
        qint64 ms;
    };
    for (const Case c : {Case{5000, 100000, 50000}, Case{280, 100000, 2800}, Case{10000, 2900, 2900},
                         Case{3333, 7000, 2333}, Case{12000, 7000, 7000}, Case{-5, 7000, 0},
                         Case{10000, qint64(300000) * 3600 * 1000, qint64(300000) * 3600 * 1000}}) {
        SCOPED_TRACE(c.slider);
        EXPECT_EQ(sliderToMs(c.slider, c.length), c.ms);
    }
    EXPECT_EQ(msToSlider(60700, 100000), 6070);
    EXPECT_EQ(msToSlider(2400, 10000), 2400);
    EXPECT_EQ(msToSlider(200000, 100000), 10000);
    EXPECT_EQ(msToSlider(-1, 100000), 0);
    EXPECT_EQ(msToSlider(5, 0), 0);
}

} // namespace
