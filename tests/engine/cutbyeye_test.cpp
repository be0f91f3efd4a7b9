// Cutting by eye with the real decoders: the frame stepper shows the frame asked for, a step on
// decodes one frame and steps back take the frames kept; the overview's thumbnails lie on key frames
// along the clip and its loudness follows the sound.
#include "engine/player/framestepper.h"
#include "engine/player/overviewmaker.h"
#include "support/media.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace kdo {
namespace {

constexpr int kFrames = 100; // 4 s at 25 fps
constexpr double kFrame = 0.04;

struct Media {
    QTemporaryDir dir;
    QString ramp;     // 4 s, 160x120, 25 fps, frame k a flat grey rising with k, key frames 2 s apart
    QString halfTone; // 12 s, key frames 2 s apart, a tone for 6 s then silence
};
Media* g_media = nullptr;

// The frame of the ramp a picture shows: frame k is stored losslessly with the luma 16 + 2k, which
// shows as the grey 2k * 255 / 219.
int frameOf(const QImage& image)
{
    const int grey = qRed(image.pixel(image.width() / 2, image.height() / 2));
    return int(std::lround(grey * 219.0 / 255.0 / 2.0));
}

class CutByEye : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        g_media = new Media;
        g_media->ramp = g_media->dir.filePath("ramp.mp4");
        g_media->halfTone = g_media->dir.filePath("halftone.mkv");
        ASSERT_TRUE(test::runFfmpeg({"-f", "lavfi", "-i",
                                     "color=c=black:s=160x120:r=25:d=4,format=yuv420p,geq=lum='16+2*N':cb=128:cr=128",
                                     "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-g", "50", "-keyint_min",
                                     "50", "-sc_threshold", "0", "-bf", "0", g_media->ramp}));
        ASSERT_TRUE(test::runFfmpeg({"-f",
                                     "lavfi",
                                     "-i",
                                     "testsrc=size=160x120:rate=25:duration=12",
                                     "-f",
                                     "lavfi",
                                     "-i",
                                     "aevalsrc=if(lt(t\\,6)\\,0.5*sin(2*PI*440*t)\\,0):s=22050:d=12",
                                     "-c:v",
                                     "libx264",
                                     "-preset",
                                     "ultrafast",
                                     "-g",
                                     "50",
                                     "-keyint_min",
                                     "50",
                                     "-sc_threshold",
                                     "0",
                                     "-c:a",
                                     "flac",
                                     g_media->halfTone}));
    }
    static void TearDownTestSuite()
    {
        delete g_media;
        g_media = nullptr;
    }
};

// The frame at a time, 1.52 s into a GOP that starts at 0: the frame there, whatever lies between.
TEST_F(CutByEye, TheStepperShowsTheFrameOnScreenAtATime)
{
    FrameStepper stepper;
    for (const int frame : {38, 0, 62, 99, 3}) {
        const auto still = stepper.frameAt(g_media->ramp, frame * kFrame, QSize(160, 120), true);
        ASSERT_TRUE(still.has_value()) << frame;
        EXPECT_EQ(frameOf(still->image), frame);
        EXPECT_NEAR(still->seconds, frame * kFrame, 0.001);
        EXPECT_NEAR(still->endSeconds, (frame + 1) * kFrame, 0.001);
    }
    // Past the end: the last frame.
    const auto last = stepper.frameAt(g_media->ramp, 9.0, QSize(160, 120), true);
    ASSERT_TRUE(last.has_value());
    EXPECT_EQ(frameOf(last->image), kFrames - 1);
}

// A step on decodes one frame; a step back past what was kept decodes from the key frame before and
// keeps the frames on the way, so the next steps back decode none.
TEST_F(CutByEye, AStepOnDecodesOneFrameAndStepsBackTakeTheFramesKept)
{
    FrameStepper stepper;
    const QSize box(160, 120);
    ASSERT_TRUE(stepper.frameAt(g_media->ramp, 60 * kFrame, box, true));
    for (int frame = 61; frame <= 70; ++frame) {
        const long long before = stepper.decodedFrames();
        const auto still = stepper.frameAt(g_media->ramp, frame * kFrame, box, true);
        ASSERT_TRUE(still.has_value());
        EXPECT_EQ(frameOf(still->image), frame);
        EXPECT_EQ(stepper.decodedFrames() - before, 1) << "step on to " << frame;
    }
    // Back through what was read on: nothing to decode.
    for (int frame = 69; frame >= 60; --frame) {
        const long long before = stepper.decodedFrames();
        const auto still = stepper.frameAt(g_media->ramp, frame * kFrame, box, true);
        ASSERT_TRUE(still.has_value());
        EXPECT_EQ(frameOf(still->image), frame);
        EXPECT_EQ(stepper.decodedFrames(), before) << "step back to " << frame;
    }
    // Back past it: one decode run from the key frame at 50, then none down to it.
    ASSERT_TRUE(stepper.frameAt(g_media->ramp, 59 * kFrame, box, true));
    const long long afterRun = stepper.decodedFrames();
    for (int frame = 58; frame >= 50; --frame) {
        const auto still = stepper.frameAt(g_media->ramp, frame * kFrame, box, true);
        ASSERT_TRUE(still.has_value());
        EXPECT_EQ(frameOf(still->image), frame);
    }
    EXPECT_EQ(stepper.decodedFrames(), afterRun);
}

// With large pictures only a few frames are kept: steps back decode again now and then, and every
// step still shows its frame.
TEST_F(CutByEye, TheFramesKeptForStepsBackAreBounded)
{
    FrameStepper stepper;
    const QSize box(1920, 1080);
    ASSERT_TRUE(stepper.frameAt(g_media->ramp, 90 * kFrame, box, true));
    int runs = 0;
    for (int frame = 89; frame >= 60; --frame) {
        const long long before = stepper.decodedFrames();
        const auto still = stepper.frameAt(g_media->ramp, frame * kFrame, box, true);
        ASSERT_TRUE(still.has_value());
        EXPECT_EQ(frameOf(still->image), frame);
        EXPECT_LE(qint64(stepper.keptFrames()) * 1920 * 1080 * 4, FrameStepper::kKeptBytes);
        runs += stepper.decodedFrames() > before ? 1 : 0;
    }
    EXPECT_GE(runs, 2);
    EXPECT_LE(runs, 30 / (stepper.keptFrames() - 1) + 2);
}

// Thumbnails on the key frames spread along the clip, in order; loud where the tone is, silent after.
TEST_F(CutByEye, TheOverviewHasKeyFrameThumbnailsAndTheLoudnessOfTheSound)
{
    OverviewMaker maker;
    int changes = 0;
    maker.setChangedHandler([&](const QString&) { ++changes; });
    maker.request(g_media->halfTone);
    ASSERT_TRUE(QTest::qWaitFor([&] { return maker.finished(g_media->halfTone); }, 60000));
    EXPECT_NEAR(maker.length(g_media->halfTone), 12.0, 0.1);
    const QList<ClipOverview::Thumbnail> thumbnails = maker.thumbnails(g_media->halfTone);
    ASSERT_EQ(thumbnails.size(), 6);
    for (qsizetype i = 0; i < thumbnails.size(); ++i) {
        EXPECT_NEAR(thumbnails[i].seconds, 2.0 * double(i), 0.05) << i;
        EXPECT_EQ(thumbnails[i].image.height(), OverviewMaker::kThumbnailHeight);
        EXPECT_EQ(thumbnails[i].image.width(), OverviewMaker::kThumbnailHeight * 4 / 3);
    }
    const QVector<float> loudness = maker.loudness(g_media->halfTone);
    ASSERT_EQ(loudness.size(), OverviewMaker::kLoudnessSlices);
    const auto mean = [&](int from, int to) {
        double sum = 0;
        for (int i = from; i < to; ++i)
            sum += double(loudness[i]);
        return sum / (to - from);
    };
    EXPECT_GT(mean(50, 450), 0.3);
    EXPECT_LT(mean(550, 950), 0.01);
    EXPECT_GT(changes, 2) << "the overview arrives piece by piece";

    // Asked again, it is there at once.
    maker.request(g_media->halfTone);
    EXPECT_TRUE(maker.finished(g_media->halfTone));
}

} // namespace
} // namespace kdo
