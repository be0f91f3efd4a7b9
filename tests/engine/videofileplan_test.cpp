// How the file server adapts MPEG and RealMedia settings to what the codecs take, its RealMedia
// profile table, and where the writer places a picture on its output frame.
#include "engine/engineerror.h"
#include "engine/fileserver/picturefit.h"
#include "engine/fileserver/rmprofile.h"
#include "engine/fileserver/videofile.h"
#include "engine/fileserver/videofileplan.h"

#include <QSet>
#include <gtest/gtest.h>

namespace kdo {
namespace {

// Tests that planMpeg and planRealMedia turn a VideoFileSettings into a VideoFilePlan whose
// codecs, rates, bitrates and sizes the chosen container accepts. They also check that
// frameRateFraction gives exact fractions, that the RealMedia profile table read through
// FfmpegVideoFile and rmProfile holds valid, distinct entries, and that fitPicture places a source
// frame on a canvas and tags its colour. mpegSettings builds one baseline: a stereo 44.1 kHz,
// 320x240, 25 fps source with 352x288 MPEG output at 1150 kbps, and each test changes single
// fields from it. Case tables run under SCOPED_TRACE so a failure names its inputs.
VideoFileSettings mpegSettings(int type, int rate, int kbps, int channels)
{
    VideoFileSettings s;
    // The input fields describe the source and the mpeg fields are the requested output; planMpeg
    // adapts the latter, as the cases below show.
    s.inputChannels = 2;
    s.inputSampleRate = 44100;
    s.frameWidth = 320;
    s.frameHeight = 240;
    s.frameRate = 25;
    s.mpegAudioKbps = kbps;
    s.mpegSampleRate = rate;
    s.mpegChannels = channels;
    s.mpegType = type;
    // The video fields stay fixed so the audio cases differ only in rate, bitrate and channels.
    s.mpegVideoKbps = 1150;
    s.mpegWidth = 352;
    s.mpegHeight = 288;
    s.mpegFrameRate = 25;
    return s;
}

TEST(VideoFilePlanTest, MpegAudioBecomesWhatLayerTwoTakes)
{
    struct Case {
        int rate, kbps, channels;
        int wantRate, wantKbps, wantChannels;
    };
    // Each row is the requested rate, kbps and channels, then what the plan must hold. The last
    // row doubles 8000 to 16000 and brings 3 channels down to 2.
    const Case cases[] = {
        {44100, 128, 2, 44100, 128, 2}, {11025, 128, 2, 22050, 128, 2}, // no Layer II below 16 kHz: doubled exactly
        {12000, 64, 1, 24000, 64, 1},   {22050, 256, 2, 22050, 160, 2}, // the half-rate table stops at 160
        {24000, 144, 1, 24000, 144, 1}, {44100, 144, 2, 44100, 160, 2}, // 144 exists only at half rates
        {48000, 80, 2, 48000, 96, 2},                                   // stereo 80 is not legal
        {32000, 320, 1, 32000, 192, 1},                                 // mono tops out at 192
        {8000, 64, 3, 16000, 64, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rate << " Hz " << c.kbps << " kbps " << c.channels << " ch");
        // Type 2 is used throughout; the second test shows it selects the vob muxer with MPEG-2
        // video.
        const VideoFilePlan p = planMpeg(mpegSettings(2, c.rate, c.kbps, c.channels));
        EXPECT_EQ(p.audioCodec, AV_CODEC_ID_MP2);
        EXPECT_EQ(p.sampleRate, c.wantRate);
        // The plan holds bits per second, so the expected kbps is multiplied by 1000.
        EXPECT_EQ(p.audioBitRate, c.wantKbps * 1000);
        EXPECT_EQ(p.channels, c.wantChannels);
    }
}

TEST(VideoFilePlanTest, MpegVideoTakesTheTypeSizeAndNearestLegalRate)
{
    // With type 1 the size and video bitrate pass through unchanged; the expected buffer size
    // differs by type, 327680 here and 1835008 for type 2.
    VideoFileSettings s = mpegSettings(1, 44100, 128, 2);
    VideoFilePlan p = planMpeg(s);
    EXPECT_STREQ(p.muxer, "mpeg");
    EXPECT_EQ(p.videoCodec, AV_CODEC_ID_MPEG1VIDEO);
    EXPECT_EQ(p.width, 352);
    EXPECT_EQ(p.height, 288);
    EXPECT_EQ(p.videoBitRate, 1150000);
    EXPECT_EQ(p.bufferSize, 327680);

    s.mpegType = 2;
    // 29.97 is snapped to the exact rate 30000/1001, and a width of 5000 is clamped to 4095.
    s.mpegFrameRate = 29.97;
    s.mpegWidth = 5000;
    p = planMpeg(s);
    EXPECT_STREQ(p.muxer, "vob");
    EXPECT_EQ(p.videoCodec, AV_CODEC_ID_MPEG2VIDEO);
    EXPECT_EQ(av_cmp_q(p.frameRate, AVRational{30000, 1001}), 0);
    EXPECT_EQ(p.width, 4095);
    EXPECT_EQ(p.bufferSize, 1835008);

    // The MPEG audio settings remain, yet with no input channels the plan has no audio stream.
    s.inputChannels = 0; // a source without audio
    EXPECT_EQ(planMpeg(s).audioCodec, AV_CODEC_ID_NONE);

    // A source without a picture (0 x 0) gives audio alone; one without either gives nothing.
    VideoFileSettings audioOnly = mpegSettings(1, 44100, 128, 2);
    audioOnly.frameWidth = 0;
    audioOnly.frameHeight = 0;
    // The same audio-only source goes through both planners; RealMedia planning needs a profile,
    // so 21 is set on a copy.
    for (const VideoFilePlan& plan : {planMpeg(audioOnly), [&] {
                                          VideoFileSettings rm = audioOnly;
                                          rm.rmProfile = 21;
                                          return planRealMedia(rm);
                                      }()}) {
        EXPECT_EQ(plan.videoCodec, AV_CODEC_ID_NONE);
        EXPECT_NE(plan.audioCodec, AV_CODEC_ID_NONE);
    }
    // With neither audio nor picture, planMpeg throws EngineError instead of returning an empty
    // plan.
    audioOnly.inputChannels = 0;
    EXPECT_THROW(planMpeg(audioOnly), EngineError);

    // Unary plus turns each captureless lambda into a plain function pointer, so the braced list
    // has one element type. Each breaks one field of otherwise valid type-2 settings, and every
    // one must throw.
    for (auto broken :
         {+[](VideoFileSettings& v) { v.mpegType = 0; }, +[](VideoFileSettings& v) { v.mpegVideoKbps = 0; },
          +[](VideoFileSettings& v) { v.mpegFrameRate = 0; }, +[](VideoFileSettings& v) { v.frameRate = 0; },
          +[](VideoFileSettings& v) { v.mpegHeight = -1; }}) {
        VideoFileSettings bad = mpegSettings(2, 44100, 128, 2);
        broken(bad);
        EXPECT_THROW(planMpeg(bad), EngineError);
    }
}

TEST(VideoFilePlanTest, FrameRatesBecomeExactFractions)
{
    // Doubles must come back as exact rationals: 23.976 becomes 24000/1001 and 12.5 becomes 25/2.
    // Zero and negative rates throw.
    EXPECT_EQ(av_cmp_q(frameRateFraction(25.0), AVRational{25, 1}), 0);
    // av_q2d gives the double nearest 30000/1001, and frameRateFraction must return that exact
    // fraction.
    EXPECT_EQ(av_cmp_q(frameRateFraction(av_q2d(AVRational{30000, 1001})), AVRational{30000, 1001}), 0);
    EXPECT_EQ(av_cmp_q(frameRateFraction(23.976), AVRational{24000, 1001}), 0);
    EXPECT_EQ(av_cmp_q(frameRateFraction(12.5), AVRational{25, 2}), 0);
    EXPECT_THROW(frameRateFraction(0), EngineError);
    EXPECT_THROW(frameRateFraction(-25), EngineError);
}

TEST(VideoFilePlanTest, RealMediaSizesAndRatesFitTheContainer)
{
    struct Case {
        int profile; // list index + 1
        int width, height;
        double fps;
        int wantWidth, wantHeight, wantFps;
    };
    // Worked rows: in profile 21, 321x241 rounds down to 320x240 and 29.97 up to 30; 1920x1080
    // shrinks to 1280x720 with 60 fps capped at 30; 1080x1920 gives 720 high and 1080*720/1920 =
    // 405, taken down to 404. A 2x2 frame grows to 4x4, and profile 1 caps the rate at 8 fps.
    const Case cases[] = {
        {21, 320, 240, 25, 320, 240, 25},
        {21, 321, 241, 29.97, 320, 240, 30}, // rv20: multiples of 4; whole rates only
        {21, 1920, 1080, 60, 1280, 720, 30}, // at most 1280x720, shape kept; capped rate
        {21, 1080, 1920, 25, 404, 720, 25},  // portrait stays portrait
        {1, 321, 241, 29.97, 320, 240, 8},   // the smallest: rv10 multiples of 16, 8 fps
        {24, 330, 250, 23.976, 320, 240, 24},
        {21, 2, 2, 25, 4, 4, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "profile " << c.profile << " " << c.width << "x" << c.height);
        // Only the source fields and the profile are set; none of the mpeg fields are.
        VideoFileSettings s;
        s.inputChannels = 2;
        s.inputSampleRate = 44100;
        s.frameWidth = c.width;
        s.frameHeight = c.height;
        s.frameRate = c.fps;
        s.rmProfile = c.profile;
        const VideoFilePlan p = planRealMedia(s);
        EXPECT_STREQ(p.muxer, "rm");
        EXPECT_EQ(p.width, c.wantWidth);
        EXPECT_EQ(p.height, c.wantHeight);
        EXPECT_EQ(av_cmp_q(p.frameRate, AVRational{c.wantFps, 1}), 0);
    }
    VideoFileSettings none;
    none.frameWidth = 320;
    none.frameHeight = 240;
    none.frameRate = 25;
    EXPECT_THROW(planRealMedia(none), EngineError); // no profile chosen
}

TEST(VideoFilePlanTest, ProfileTableHoldsTheDefaultAndOnlyCodecsTheContainerTakes)
{
    // Names come from FfmpegVideoFile and fields from rmProfile, both by a 0-based index; an index
    // of -1 or of the count gives an empty name.
    FfmpegVideoFile file;
    ASSERT_GE(file.RMProfileCount(), 21); // the default setting is entry 20
    EXPECT_TRUE(file.RMProfileName(-1).isEmpty());
    EXPECT_TRUE(file.RMProfileName(file.RMProfileCount()).isEmpty());
    QSet<QString> names;
    for (int i = 0; i < file.RMProfileCount(); ++i) {
        SCOPED_TRACE(i);
        const QString name = file.RMProfileName(i);
        EXPECT_FALSE(name.isEmpty());
        names.insert(name);
        const RMProfile& p = rmProfile(i);
        // Real144 entries must be 8 kHz mono; every other entry must use 32, 44.1 or 48 kHz.
        if (p.audio == RMProfile::Audio::Real144) {
            EXPECT_EQ(p.sampleRate, 8000);
            EXPECT_EQ(p.channels, 1);
        } else {
            EXPECT_TRUE(p.sampleRate == 32000 || p.sampleRate == 44100 || p.sampleRate == 48000);
        }
        EXPECT_GT(p.maxFrameRate, 0);
    }
    // The set is as large as the count only if no two profiles share a name.
    EXPECT_EQ(names.size(), file.RMProfileCount());
    // The smallest profile carries speech-grade audio.
    EXPECT_EQ(rmProfile(0).audio, RMProfile::Audio::Real144);
}

TEST(VideoFilePlanTest, PicturesFitTheFrameWithTheirDisplayedAspectAndTheirColourConverted)
{
    struct Case {
        const char* what;
        int width, height;
        AVRational sar;
        AVColorSpace matrix;
        AVColorRange range;
        int canvasWidth, canvasHeight;
        PictureFit want; // sourceWidth and sourceHeight are the source's
    };
    // Short aliases keep the rows compact: unspecified matrix, limited (MPEG) range, and the
    // BT.601 (SMPTE170M) and BT.709 matrices.
    constexpr auto none = AVCOL_SPC_UNSPECIFIED;
    constexpr auto tv = AVCOL_RANGE_MPEG;
    constexpr auto sd = AVCOL_SPC_SMPTE170M;
    constexpr auto hd = AVCOL_SPC_BT709;
    // Worked row: 640x480 square pixels on 1280x720 scale to 720 high and 960 wide, centred at x =
    // (1280 - 960) / 2 = 160. An unspecified matrix is expected as sd at 320x240 and hd at
    // 1920x1080. In these rows direct is true only where the canvas equals the source size, the
    // range is not full and the matrix is the one expected for that size.
    const Case cases[] = {
        {"same size and shape", 320, 240, {0, 1}, none, tv, 320, 240, {0, 0, 0, 0, 320, 240, sd, false, true}},
        {"odd frame", 321, 241, {1, 1}, sd, tv, 321, 241, {0, 0, 0, 0, 321, 241, sd, false, true}},
        {"HD kept",
         1920,
         1080,
         {0, 1},
         none,
         AVCOL_RANGE_UNSPECIFIED,
         1920,
         1080,
         {0, 0, 0, 0, 1920, 1080, hd, false, true}},
        {"4:3 in SIF", 320, 240, {1, 1}, none, tv, 352, 240, {0, 0, 16, 0, 320, 240, sd, false, false}},
        {"DVD 16:9 in its own frame",
         720,
         480,
         {32, 27},
         none,
         tv,
         720,
         480,
         {0, 0, 0, 36, 720, 406, sd, false, false}},
        {"upright phone clip in PAL", 180, 320, {1, 1}, none, tv, 352, 288, {0, 0, 94, 0, 162, 288, sd, false, false}},
        {"4:3 in 720p", 640, 480, {1, 1}, none, tv, 1280, 720, {0, 0, 160, 0, 960, 720, sd, false, false}},
        {"within a pixel fills", 1280, 721, {1, 1}, none, tv, 640, 360, {0, 0, 0, 0, 640, 360, hd, false, false}},
        {"HD into SD", 1920, 1080, {1, 1}, none, tv, 720, 406, {0, 0, 0, 0, 720, 406, hd, false, false}},
        {"BT.709 tag at SD size", 640, 480, {1, 1}, hd, tv, 640, 480, {0, 0, 0, 0, 640, 480, hd, false, false}},
        {"PAL tag is BT.601",
         720,
         576,
         {1, 1},
         AVCOL_SPC_BT470BG,
         tv,
         720,
         576,
         {0, 0, 0, 0, 720, 576, AVCOL_SPC_BT470BG, false, true}},
        {"full range", 320, 240, {1, 1}, sd, AVCOL_RANGE_JPEG, 320, 240, {0, 0, 0, 0, 320, 240, sd, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Value-initialised so every field not set below is zero; a SAR of {0, 1} is expected to
        // place the picture as square pixels do.
        AVFrame source{};
        source.width = c.width;
        source.height = c.height;
        source.sample_aspect_ratio = c.sar;
        source.colorspace = c.matrix;
        source.color_range = c.range;
        PictureFit want = c.want;
        want.sourceWidth = c.width;
        want.sourceHeight = c.height;
        const PictureFit got = fitPicture(source, c.canvasWidth, c.canvasHeight);
        EXPECT_EQ(got.x, want.x);
        EXPECT_EQ(got.y, want.y);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.sourceMatrix, want.sourceMatrix);
        EXPECT_EQ(got.sourceFullRange, want.sourceFullRange);
        EXPECT_EQ(got.direct, want.direct);
    }
}

} // namespace
} // namespace kdo
