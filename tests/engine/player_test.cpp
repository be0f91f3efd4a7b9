// The preview player on media generated at test time. No audio device is present under ctest, so
// the playbacks here run silently on the steady clock; the audio thread's timeline is tested on its
// own by reading its queue.
#include "engine/player/player.h"
#include "engine/player/playeraudio.h"
#include "engine/player/previewsurface.h"
#include "support/media.h"
#include "support/picturesources.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <thread>

namespace kdo {
namespace {

// Upper bound in milliseconds for every wait on a player event in this file; a wait that runs out
// fails its ASSERT instead of hanging the suite.
constexpr int kWaitMs = 15000;

// Made once for the whole file.
struct Media {
    // Owns both generated files; a QTemporaryDir removes its folder when destroyed, so deleting
    // the Media in TearDownTestSuite cleans them up.
    QTemporaryDir dir;
    QString ramp;     // 3 s, 160x120 at 25 fps, frame k a flat grey rising with k, key frames 4 s apart; a tone
    QString lateTone; // 3 s mono WAV at 8 kHz: silent for 1 s, then a tone
    // Filled by decodeGreys in SetUpTestSuite and checked there to hold 75 entries (3 s at 25
    // fps); rampFrameOf searches it to turn a measured grey back into a frame index.
    std::vector<int> rampGreys; // the grey of each frame of `ramp` as ffmpeg decodes it
};
// Shared by every test in the file and non-null only between SetUpTestSuite and TearDownTestSuite,
// so rampFrameOf and the tests may read it only inside a test.
Media* g_media = nullptr;

// Has ffmpeg scale each decoded frame to one grey pixel and write raw bytes to stdout, so each
// output byte is one frame's grey in decode order; passthrough fps mode keeps ffmpeg from
// duplicating or dropping frames, which would shift every index.
std::vector<int> decodeGreys(const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-nostdin", "-i", path, "-an", "-fps_mode", "passthrough", "-vf",
                            "scale=1:1", "-f", "rawvideo", "-pix_fmt", "gray", "-"});
    // A run that has not finished within a minute yields no greys, which the size check in
    // SetUpTestSuite then reports.
    if (!ffmpeg.waitForFinished(60000))
        return {};
    const QByteArray bytes = ffmpeg.readAllStandardOutput();
    std::vector<int> greys;
    // Going through unsigned char keeps greys above 127 in 0..255 instead of turning them into
    // negative ints.
    for (const char c : bytes)
        greys.push_back(static_cast<unsigned char>(c));
    return greys;
}

// The frame of the ramp whose grey is nearest to `grey`.
int rampFrameOf(int grey)
{
    // Linear search for the smallest absolute difference; the strict comparison keeps the earlier
    // frame on a tie. For a start at 1.2 s the tests expect this to return 1.2 × 25 = 30.
    const std::vector<int>& greys = g_media->rampGreys;
    int best = 0;
    for (int k = 1; k < int(greys.size()); ++k)
        if (std::abs(greys[size_t(k)] - grey) < std::abs(greys[size_t(best)] - grey))
            best = k;
    return best;
}

// What a player said, in order.
struct Events {
    // The seconds carried by each `playing` signal, in arrival order; tests check that they never
    // go back and are at most 0.35 s apart.
    std::vector<double> positions;
    // Counted rather than flagged so a test can tell one completion from a repeated one.
    int completions = 0;

    // The lambdas capture this, so an Events has to stay alive for as long as the player can emit
    // during the test.
    explicit Events(ClipPlayer& player)
    {
        QObject::connect(&player, &ClipPlayer::playing, [this](double s) { positions.push_back(s); });
        QObject::connect(&player, &ClipPlayer::completed, [this] { ++completions; });
    }
};

// Wraps one ClipSpan so play() gets a one-clip timeline; begin and end are seconds within the
// file.
std::vector<ClipSpan> span(const QString& file, double begin, double end)
{
    return {ClipSpan{file, begin, end}};
}

class PlayerTest : public ::testing::Test {
protected:
    // Builds the media once per suite. The ramp uses -g 100, so a key frame comes at most every
    // 100 frames (4 s at 25 fps); any start after 0 s must decode forward from frame 0 to reach
    // its frame.
    static void SetUpTestSuite()
    {
        g_media = new Media;
        g_media->ramp = g_media->dir.filePath("ramp.avi");
        g_media->lateTone = g_media->dir.filePath("latetone.wav");
        ASSERT_TRUE(test::runFfmpeg({"-f", "lavfi", "-i",
                                     "color=c=black:s=160x120:r=25:d=3,format=yuv420p,geq=lum='16+5*N/2':cb=128:cr=128",
                                     "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=22050:duration=3", "-c:v",
                                     "mpeg4", "-q:v", "1", "-g", "100", "-c:a", "pcm_s16le", g_media->ramp}));
        // Before t = 1 s the expression gives 0, and after it a 440 Hz sine at half of full scale,
        // so on 16-bit PCM the tone peaks near 16384.
        ASSERT_TRUE(
            test::runFfmpeg({"-f", "lavfi", "-i", "aevalsrc=if(gte(t\\,1)\\,0.5*sin(2*PI*440*t)\\,0):s=8000:d=3",
                             "-c:a", "pcm_s16le", g_media->lateTone}));
        g_media->rampGreys = decodeGreys(g_media->ramp);
        // 3 s at 25 fps is 75 frames; this confirms that decodeGreys saw every frame.
        ASSERT_EQ(g_media->rampGreys.size(), 75u);
    }
    static void TearDownTestSuite()
    {
        delete g_media;
        g_media = nullptr;
    }

    // Gives the default view the ramp's own size and shows it; frames are scaled to the surface's
    // size, as the box test checks.
    void SetUp() override
    {
        m_player.surface()->resize(160, 120);
        m_player.surface()->show();
    }

    // Spins the event loop through QTest::qWaitFor. `count` is cumulative for one Events object,
    // so successive playbacks wait for 1, 2, 3.
    bool waitForCompletion(const Events& events, int count = 1)
    {
        return QTest::qWaitFor([&] { return events.completions >= count; }, kWaitMs);
    }

    // gtest builds a fresh fixture for each test, so every test starts with a new, idle player.
    ClipPlayer m_player;
};

TEST_F(PlayerTest, ReportsThePositionSeveralTimesASecondAndCompletesOnceAtTheEnd)
{
    Events events(m_player);
    QElapsedTimer wall;
    wall.start();
    // Picture and sound are the same 2 s of the ramp; with no audio device the steady clock paces
    // both.
    m_player.play(span(g_media->ramp, 0, 2.0), span(g_media->ramp, 0, 2.0));
    ASSERT_TRUE(m_player.isActive());
    ASSERT_TRUE(waitForCompletion(events));
    const qint64 elapsed = wall.elapsed();
    // The 100 ms below 2000 allows for the clock starting before play() while the first report
    // comes after it.
    EXPECT_GE(elapsed, 1900) << "a 2 s span played out in real time, not faster";
    EXPECT_FALSE(m_player.isActive());

    // With the first report under 0.3 and the last above 1.6, gaps of at most 0.35 s already force
    // five reports; asking for seven demands a steadier rate.
    ASSERT_GE(events.positions.size(), 7u);
    for (size_t i = 1; i < events.positions.size(); ++i) {
        EXPECT_GE(events.positions[i], events.positions[i - 1]);
        EXPECT_LE(events.positions[i] - events.positions[i - 1], 0.35) << "reports at least four a second";
    }
    EXPECT_GE(events.positions.front(), 0.0);
    EXPECT_LT(events.positions.front(), 0.3);
    EXPECT_GT(events.positions.back(), 1.6);
    EXPECT_LE(events.positions.back(), 2.05);

    const PlaybackStats stats = m_player.stats();
    // 2 s at 25 fps is 50 frames, each either presented or dropped, so the two sum to 50 within
    // one; at least 40 presented keeps drops under a fifth.
    EXPECT_NEAR(stats.presentedFrames + stats.droppedFrames, 50, 1);
    EXPECT_GE(stats.presentedFrames, 40);

    const size_t reports = events.positions.size();
    // After completion, waits long enough for several report periods to catch any late `playing`
    // or second `completed`.
    QTest::qWait(300);
    EXPECT_EQ(events.completions, 1);
    EXPECT_EQ(events.positions.size(), reports) << "nothing after the end";
}

TEST_F(PlayerTest, PauseHaltsReportsAndPictureAndResumeGoesOnFromThere)
{
    Events events(m_player);
    m_player.play(span(g_media->ramp, 0, 3.0), span(g_media->ramp, 0, 3.0));
    // Pauses only after playback has passed 0.5 s, so there is a position to resume from.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.positions.empty() && events.positions.back() >= 0.5; }, kWaitMs));
    m_player.pause();
    m_player.pause(); // a second pause changes nothing
    EXPECT_TRUE(m_player.isPaused());
    QTest::qWait(100); // a frame already on its way may still land
    const size_t reports = events.positions.size();
    const double pausedAt = events.positions.back();
    // cacheKey identifies the image data, so a new frame on the surface changes it; an equal key
    // 600 ms later means the picture held still.
    const qint64 frame = m_player.surface()->frame().cacheKey();
    QTest::qWait(600);
    EXPECT_EQ(events.positions.size(), reports);
    EXPECT_EQ(m_player.surface()->frame().cacheKey(), frame);

    m_player.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.positions.size() > reports; }, kWaitMs));
    // The first report after resume must lie within one report gap of pausedAt; counting the 600
    // ms pause as played time would put it about 0.6 s later.
    EXPECT_LE(events.positions[reports], pausedAt + 0.35) << "the paused time is not skipped";
    ASSERT_TRUE(waitForCompletion(events));
    EXPECT_EQ(events.completions, 1);
    // The 3 s span's final report lies near its end, well past the pause point.
    EXPECT_GT(events.positions.back(), 2.5);
}

TEST_F(PlayerTest, StopEndsAtOnceAndNothingOfTheStoppedPlaybackReachesTheNext)
{
    Events events(m_player);
    m_player.play(span(g_media->ramp, 0, 3.0), span(g_media->ramp, 0, 3.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !events.positions.empty(); }, kWaitMs));
    m_player.stop();
    EXPECT_FALSE(m_player.isActive());
    const size_t reports = events.positions.size();
    QTest::qWait(400);
    EXPECT_EQ(events.positions.size(), reports);
    EXPECT_EQ(events.completions, 0) << "a stopped playback does not complete";
    // Stop, pause and resume on an idle player must emit nothing; the completion count checked
    // later would catch a stray completion.
    m_player.stop();
    m_player.pause();
    m_player.resume();

    // A second playback started right after a stop, then a third replacing it while it runs.
    m_player.play(span(g_media->ramp, 0, 3.0), span(g_media->ramp, 0, 3.0));
    // Replaces the 3 s playback at once; only this 0.5 s span may complete, so completions must
    // stay at 1.
    m_player.play(span(g_media->ramp, 1.0, 1.5), span(g_media->ramp, 1.0, 1.5));
    ASSERT_TRUE(waitForCompletion(events));
    QTest::qWait(300);
    EXPECT_EQ(events.completions, 1);
    // Positions are measured from the span's begin, so the 0.5 s span reports at most about 0.5; a
    // larger value could only come from the replaced 3 s playback.
    for (size_t i = reports; i < events.positions.size(); ++i)
        EXPECT_LE(events.positions[i], 0.55);
    // Stats belong to the last playback alone: 0.5 s at 25 fps is 12.5 frames, hence 13 within
    // one.
    EXPECT_NEAR(m_player.stats().presentedFrames + m_player.stats().droppedFrames, 13, 1);
}

// A start anywhere shows the frame at that time, also when it lies seconds after a key frame.
class PlayerStartTest : public PlayerTest, public ::testing::WithParamInterface<double> {};

TEST_P(PlayerStartTest, ShowsTheFrameAtTheBegin)
{
    const double begin = GetParam();
    // An empty sound timeline makes this a picture-only playback.
    m_player.play(span(g_media->ramp, begin, 3.0), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_player.surface()->frame().isNull(); }, kWaitMs));
    const QImage frame = m_player.surface()->frame();
    m_player.stop();
    // Each ramp frame is a flat grey, so the red channel of the centre pixel is that grey.
    const int grey = qRed(frame.pixel(frame.width() / 2, frame.height() / 2));
    // begin × 25 is the expected frame: 1.2 gives 30, 1.52 gives 38, 2.96 gives 74, the last of
    // the 75 frames.
    EXPECT_NEAR(rampFrameOf(grey), std::lround(begin * 25), 1) << "grey " << grey;
    // 0.041 s is just over one 40 ms frame period at 25 fps.
    EXPECT_NEAR(m_player.stats().firstFrameSeconds, 0.0, 0.041);
}

// 1.2, 1.52 and 2.96 all fall after the only key frame in the file at 0 s, so each needs decoding
// forward from it.
INSTANTIATE_TEST_SUITE_P(Begins, PlayerStartTest, ::testing::Values(0.0, 1.2, 1.52, 2.96));

// A paused start puts the frame at its begin on screen, in every view, and stays on it; resume
// plays on from there. A second view gets the same frames, made for the larger of the two.
TEST_F(PlayerTest, APausedStartShowsItsFirstFrameInEveryViewAndHoldsIt)
{
    // The player's own view is made smaller (80x60) than the added one (320x240), so the shared
    // frame has to come out at the larger size.
    PreviewSurface* pane = m_player.surface();
    pane->resize(80, 60);
    pane->show();
    // The test owns the view that addView returns and destroys it at the end of the body, before
    // the fixture's player.
    std::unique_ptr<PreviewSurface> window(m_player.addView());
    window->resize(320, 240);
    window->show();
    std::vector<double> shown;
    // Collects the seconds of each frame put on screen; a paused start must show exactly one.
    QObject::connect(&m_player, &ClipPlayer::frameShown, [&](double seconds) { shown.push_back(seconds); });

    m_player.play(span(g_media->ramp, 1.2, 3.0), {}, ClipPlayer::Start::Paused);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->frame().isNull(); }, kWaitMs));
    EXPECT_TRUE(m_player.isPaused());
    EXPECT_EQ(window->frame().size(), QSize(320, 240));
    EXPECT_EQ(pane->frame().cacheKey(), window->frame().cacheKey()) << "one frame, two views";
    const int grey = qRed(window->frame().pixel(160, 120));
    // A begin of 1.2 s at 25 fps is frame 30.
    EXPECT_EQ(rampFrameOf(grey), 30) << "grey " << grey;
    QTest::qWait(500);
    ASSERT_EQ(shown.size(), 1u) << "the paused playback showed more frames";
    // Seconds count from the span's begin, so the frame at 1.2 s in the file is reported as 0.
    EXPECT_NEAR(shown.front(), 0.0, 1e-6);

    m_player.resume();
    ASSERT_TRUE(QTest::qWaitFor([&] { return shown.size() > 5; }, kWaitMs));
    // The ramp's grey rises with each frame, so any frame shown after resume maps to an index
    // above 30.
    EXPECT_GT(rampFrameOf(qRed(window->frame().pixel(160, 120))), 30);
    m_player.stop();
}

struct BoxCase {
    bool keepAspect;
    // A 4:3 source kept in 200x100 is 100 × 4/3 ≈ 133 wide and centred at (200 − 133) / 2 ≈ 33;
    // stretched, it fills the whole surface.
    QRect picture; // in a 200x100 surface, for a 4:3 source
};

// gtest calls this to name each parameter in its output in place of a byte dump.
void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << (c.keepAspect ? "kept" : "stretched");
}

class PlayerBoxTest : public PlayerTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(PlayerBoxTest, LetterboxesOnlyWhenTheAspectRatioIsKept)
{
    PreviewSurface* surface = m_player.surface();
    surface->resize(200, 100);
    m_player.setKeepAspect(GetParam().keepAspect);
    m_player.play(span(g_media->ramp, 2.0, 3.0), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !surface->frame().isNull(); }, kWaitMs));
    // Pausing holds the picture still, so the rect, frame and grab below all see the same frame.
    m_player.pause();
    EXPECT_EQ(surface->pictureRect(), GetParam().picture);
    EXPECT_EQ(surface->frame().size(), GetParam().picture.size()) << "scaled once, on the video thread";
    // grab() renders the whole widget including any bars, whereas frame() holds only the scaled
    // picture.
    const QImage shot = surface->grab().toImage();
    EXPECT_GT(qRed(shot.pixel(100, 50)), 100) << "the picture";
    // x = 5 lies left of the kept picture, which starts at x = 33, but inside the stretched one.
    const QRgb edge = shot.pixel(5, 50);
    if (GetParam().keepAspect) {
        EXPECT_EQ(qRed(edge) + qGreen(edge) + qBlue(edge), 0) << "a black bar";
    } else {
        EXPECT_GT(qRed(edge), 100) << "the picture reaches the edge";
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, PlayerBoxTest,
                         ::testing::Values(BoxCase{true, QRect(33, 0, 133, 100)},
                                           BoxCase{false, QRect(0, 0, 200, 100)}));

// The mean grey of a quarter of `image` (0 top left, 1 top right, 2 bottom left, 3 bottom right).
int quarterGrey(const QImage& image, int quarter)
{
    // Integer halving drops the last row or column of an odd-sized image. Quarter 3 starts at (w,
    // h).
    const int w = image.width() / 2;
    const int h = image.height() / 2;
    const int x0 = quarter % 2 * w;
    const int y0 = quarter / 2 * h;
    qint64 sum = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            sum += qGray(image.pixel(x, y));
    // The sum is divided in 64 bits over the w × h pixels counted.
    return int(sum / (qint64(w) * h));
}

TEST_F(PlayerTest, ShowsTurnedAndWidePixelSourcesUprightAtTheirShownAspect)
{
    struct Case {
        test::PictureKind kind;
        double aspect; // as shown
    };
    // The rotated source must show as 180:320, i.e. portrait, and the anamorphic one as 16:9,
    // whatever its stored pixels.
    const Case cases[] = {{test::PictureKind::Rotated, 180.0 / 320}, {test::PictureKind::Anamorphic, 16.0 / 9}};
    PreviewSurface* surface = m_player.surface();
    surface->resize(200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(test::pictureKindName(c.kind));
        const QString source = test::makePictureSource(c.kind, g_media->dir.path());
        ASSERT_FALSE(source.isEmpty());
        // Clearing drops the previous case's frame, so the wait below sees this source's first
        // frame.
        surface->clear();
        m_player.play(span(source, 0, 1.0), {});
        ASSERT_TRUE(QTest::qWaitFor([&] { return !surface->frame().isNull(); }, kWaitMs));
        const QImage frame = surface->frame();
        m_player.stop();
        // Compares the shown aspect against the expected one as a ratio, within 1%.
        EXPECT_NEAR(double(frame.width()) / frame.height() / c.aspect, 1.0, 0.01)
            << frame.width() << "x" << frame.height();
        const int topLeft = quarterGrey(frame, 0);
        for (int quarter = 1; quarter < 4; ++quarter)
            EXPECT_GT(topLeft, quarterGrey(frame, quarter) + 30) << "the white quarter is at the top left";
    }
}

TEST_F(PlayerTest, UnplayableOrEmptySpansEndThePlaybackInsteadOfHangingIt)
{
    Events events(m_player);
    // A missing file has to end the playback with a completion and a non-empty lastError.
    m_player.play(span(g_media->dir.filePath("missing.avi"), 0, 5), span(g_media->dir.filePath("missing.avi"), 0, 5));
    ASSERT_TRUE(waitForCompletion(events, 1));
    EXPECT_FALSE(m_player.lastError().isEmpty());

    // A span with begin equal to end completes without presenting a frame and leaves lastError
    // empty.
    m_player.play(span(g_media->ramp, 3.0, 3.0), span(g_media->ramp, 3.0, 3.0));
    ASSERT_TRUE(waitForCompletion(events, 2));
    EXPECT_TRUE(m_player.lastError().isEmpty());
    EXPECT_EQ(m_player.stats().presentedFrames, 0);

    // Empty picture and sound timelines must complete too; the completion count is cumulative,
    // hence 3.
    m_player.play({}, {});
    ASSERT_TRUE(waitForCompletion(events, 3));
}

TEST_F(PlayerTest, SoundOnlySpanPlaysForItsLengthWithoutAnAudioDevice)
{
    Events events(m_player);
    QElapsedTimer wall;
    wall.start();
    // Sound only: the steady clock must still pace the 1 s span in real time.
    m_player.play({}, span(g_media->lateTone, 0, 1.0));
    ASSERT_TRUE(waitForCompletion(events));
    EXPECT_GE(wall.elapsed(), 950);
    ASSERT_FALSE(events.positions.empty());
    EXPECT_GT(events.positions.back(), 0.6);
}

// The audio thread's output for a device taking 8 kHz mono 16-bit: its length and where the tone
// starts, read back from the queue.
struct TimelineCase {
    const char* name;
    // Pairs of begin and end seconds within the late tone, each becoming one clip on the timeline.
    std::vector<std::pair<double, double>> spans; // of the late tone: silent to 1 s, tone after
    double seconds;                               // the timeline's length
    double toneFrom;                              // where the tone starts on it
};

class PlayerAudioTest : public PlayerTest, public ::testing::WithParamInterface<TimelineCase> {};

TEST_P(PlayerAudioTest, PutsEachClipOnTheTimeline)
{
    // Same rate, channel count and sample width as the late tone file.
    const PcmFormat format{8000, 1, AV_SAMPLE_FMT_S16};
    auto session = std::make_shared<PlaybackSession>(1, 1, 8000);
    std::vector<ClipSpan> clips;
    for (const auto& [begin, end] : GetParam().spans)
        clips.push_back({g_media->lateTone, begin, end});
    // Runs the audio stage on its own thread while this thread drains the queue like a device
    // would; capture by reference holds because the thread is joined before session, clips and
    // format go out of scope.
    std::thread worker([&] { PlayerAudio(session, clips, format).run(); });
    std::vector<int16_t> samples;
    while (!session->pcm().drained() && !session->failed()) {
        int16_t buffer[512];
        // take returns bytes; with 16-bit mono, n / 2 is the sample count.
        const size_t n = session->pcm().take(reinterpret_cast<uint8_t*>(buffer), sizeof buffer);
        samples.insert(samples.end(), buffer, buffer + n / 2);
        // Sleeps briefly when the queue is empty, to keep this loop from spinning while the worker
        // decodes.
        if (n == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Joined before checking so that failed() and error() reflect the finished run.
    worker.join();
    ASSERT_FALSE(session->failed()) << session->error().toStdString();

    // Samples over 8000 is seconds; 30 ms of slack. For example, spans 0.5–2.0 give 0.5 s of
    // silence and 1 s of tone: 1.5 s with the tone from 0.5.
    EXPECT_NEAR(samples.size() / 8000.0, GetParam().seconds, 0.03);
    // Loudness of 50 ms windows: silence before the tone's start, the tone after it.
    const auto loud = [&](double from) {
        // 400 samples is 50 ms at 8 kHz; a peak above 4000 counts as the tone, which peaks near
        // 16384.
        const auto first = size_t(from * 8000);
        int peak = 0;
        for (size_t i = first; i < std::min(samples.size(), first + 400); ++i)
            peak = std::max(peak, std::abs(int(samples[i])));
        return peak > 4000;
    };
    // Windows within 30 ms of the tone's start are skipped so small edge offsets are not judged. A
    // span of 2.5–9.0 is cut off at the file's 3 s end, leaving 0.5 s that is all tone.
    for (double t = 0; t + 0.05 <= GetParam().seconds; t += 0.05) {
        if (t + 0.05 <= GetParam().toneFrom - 0.03) {
            EXPECT_FALSE(loud(t)) << "at " << t;
        } else if (t >= GetParam().toneFrom + 0.03) {
            EXPECT_TRUE(loud(t)) << "at " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Timelines, PlayerAudioTest,
    ::testing::Values(TimelineCase{"one span across the start of the tone", {{0.5, 2.0}}, 1.5, 0.5},
                      TimelineCase{"silence, then tone from a later span", {{0.0, 0.5}, {1.5, 2.0}}, 1.0, 0.5},
                      TimelineCase{"span past the end of the file", {{2.5, 9.0}}, 0.5, 0.0}),
    [](const auto& info) {
    // gtest test names may hold only letters, digits and underscores, so every other character
    // becomes an underscore.
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
    return name;
    });

} // namespace
} // namespace kdo
