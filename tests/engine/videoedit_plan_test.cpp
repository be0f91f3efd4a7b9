// The engine's adaptations of settings that a codec or container cannot take.
#include "engine/engineerror.h"
#include "engine/convert/encodingplan.h"
#include "engine/convert/keepplan.h"
#include "engine/convert/outputplan.h"

#include <gtest/gtest.h>

namespace kdo {
namespace {

// Builds a source with both picture and sound at 25 fps. The defaults are 320x240 at 44.1 kHz
// stereo, and the tests change the size, rate and channel count to reach each of the plan's
// adaptations.
SourceInfo avSource(int width = 320, int height = 240, int rate = 44100, int channels = 2)
{
    SourceInfo s;
    s.hasVideo = true;
    s.width = width;
    s.height = height;
    s.frameRate = {25, 1};
    s.hasAudio = true;
    s.sampleRate = rate;
    s.channels = channels;
    return s;
}

// Each expected value lies in the layer three table for its rate. At 44100 and 48000 the floor is
// 32, so 8 becomes 32, and 144, which is not in that table, becomes 160. At 22050 the top is 160,
// so 192 drops to it. At 16000 and 24000, 8 and 144 are legal as given. At 11025 and 12000 the
// ceiling is 64.
TEST(OutputPlan, Mp3BitratesAndRatesSnapToTheLayerThreeTables)
{
    struct Case {
        int rate;
        int kbps;
        int expected;
    };
    for (const Case c : {Case{44100, 8, 32}, Case{44100, 144, 160}, Case{48000, 320, 320}, Case{22050, 192, 160},
                         Case{16000, 8, 8}, Case{24000, 144, 144}, Case{11025, 80, 64}, Case{12000, 320, 64}}) {
        EXPECT_EQ(clampMp3Kbps(c.rate, c.kbps), c.expected) << c.rate << " Hz " << c.kbps << " kbit/s";
    }
    // A rate above the highest MP3 rate comes down to 48000, while a rate MP3 already takes passes
    // through unchanged.
    EXPECT_EQ(legalMp3Rate(96000), 48000);
    EXPECT_EQ(legalMp3Rate(22050), 22050);
}

TEST(OutputPlan, FlvMp3RatesGoToTheNextRateTheMuxerTakes)
{
    // Each rate rises to the next rate the muxer takes: 8000 goes to 11025, 12000 and 16000 go to
    // 22050, 24000 and 32000 go to 44100. Rates of 44100 and 48000 stay as they are.
    for (const auto& [in, out] :
         {std::pair{8000, 11025}, std::pair{12000, 22050}, std::pair{16000, 22050}, std::pair{24000, 44100},
          std::pair{32000, 44100}, std::pair{44100, 44100}, std::pair{48000, 48000}})
        EXPECT_EQ(flvMp3Rate(in), out) << in;

    // This is an FLV request whose bit rate of 8000 bits/s is below the 32 kbit/s floor at 44100
    // Hz. A channel setting of 0 ends up as mono in the plan.
    JobRequest r;
    r.properties.outputType = 4;
    r.properties.flvAudioSampleRate = 44100;
    r.properties.flvAudioBitrate = 8000;
    r.properties.flvAudioChannels = 0;
    const OutputPlan plan = planOutput(r, avSource());
    ASSERT_TRUE(plan.audio);
    EXPECT_EQ(plan.audio->bitRate, 32000); // clamped before the encoder opens
    EXPECT_EQ(plan.audio->channels, 1);
}

// Picks by nearest area. 320x240 has an area of 76800, which is 24576 from 352x288 and 51456 from
// 176x144, so 352x288 wins. 640x480 has an area of 307200, nearer to 704x576 (405504) than to
// 352x288. 100x80 has an area of 8000, nearest to 128x96.
TEST(OutputPlan, H263TakesOnlyItsFiveSizesNearestByArea)
{
    EXPECT_EQ(h263Size(320, 240), std::make_pair(352, 288));
    EXPECT_EQ(h263Size(640, 480), std::make_pair(704, 576));
    EXPECT_EQ(h263Size(160, 120), std::make_pair(176, 144));
    EXPECT_EQ(h263Size(321, 241), std::make_pair(352, 288));
    EXPECT_EQ(h263Size(100, 80), std::make_pair(128, 96));
}

TEST(OutputPlan, OddSizesRoundDownForEncodersThatNeedEvenOnes)
{
    JobRequest r;
    r.properties.outputType = 0;
    r.properties.useVideoCompressor = true;
    r.properties.outputWidth = 321;
    r.properties.outputHeight = 241;
    struct Case {
        int compressor;
        int w;
        int h;
    };
    // Compressors 0, 4, 5 and 6 round 321x241 down to 320x240. Compressor 1 keeps the odd sizes.
    for (const Case c :
         {Case{0, 320, 240}, Case{1, 321, 241}, Case{4, 320, 240}, Case{5, 320, 240}, Case{6, 320, 240}}) {
        r.properties.videoCompressor = c.compressor;
        const OutputPlan plan = planOutput(r, avSource());
        ASSERT_TRUE(plan.video);
        EXPECT_EQ(plan.video->width, c.w) << c.compressor;
        EXPECT_EQ(plan.video->height, c.h) << c.compressor;
    }
    // The user's Configure values reach the encoder: kbit/s, or the quality of Motion JPEG.
    r.compressorValues = {1800, 900, 700, 5, 1200, 0, 800};
    // The compressor index selects its entry in compressorValues. Entry 0 holds 1800 kbit/s, which
    // the plan gives as 1800000 bits/s.
    r.properties.videoCompressor = 0;
    EXPECT_EQ(planOutput(r, avSource()).video->bitRate, 1800000);
    // Entry 3 holds 5, and it reaches the encoder as a quality value rather than a bit rate.
    r.properties.videoCompressor = 3;
    EXPECT_EQ(planOutput(r, avSource()).video->quality, 5);
}

// Every WMV profile table entry, in a WMA job, yields sound only, never below 24000 bits/s, with
// ASF packet fitting set.
TEST(OutputPlan, WmaNeverGoesBelowTwentyFourKbit)
{
    JobRequest r;
    r.kind = JobKind::Wma;
    for (int profile = 0; profile < int(wmvProfileTable().size()); ++profile) {
        r.properties.wmvProfile = profile;
        const OutputPlan plan = planOutput(r, avSource());
        ASSERT_TRUE(plan.audio);
        EXPECT_GE(plan.audio->bitRate, 24000);
        EXPECT_FALSE(plan.video);
        EXPECT_TRUE(plan.fitAsfPackets);
    }
}

TEST(OutputPlan, MissingPresetsAndProfilesAreErrorsNotGuesses)
{
    // Fields carry over from one case to the next, so each later request still holds the clip,
    // path and profile values set before it. Every combination tested here must throw EngineError
    // instead of yielding a plan.
    JobRequest r;
    r.videoClips.push_back({"a.avi", 0, 1});
    r.properties.outputType = 2;
    r.properties.ipodProfile = 48;
    EXPECT_THROW(planOutput(r, avSource()), EngineError);
    r.outputPath = "x.m4a";
    r.properties.ipodProfile = 4;
    EXPECT_THROW(planOutput(r, avSource()), EngineError);
    r.properties.outputType = 1;
    r.properties.wmvProfile = 99;
    EXPECT_THROW(planOutput(r, avSource()), EngineError);
    r.properties.outputType = 3;
    EXPECT_THROW(planOutput(r, avSource()), EngineError);
}

TEST(OutputPlan, LowVideoBitratesGetALongGopAndAtMostFifteenFps)
{
    JobRequest r;
    // A 3GP output at 32000 bits/s lowers the source's 25 fps to 15. A GOP of 150 frames at 15 fps
    // is ten seconds between key frames.
    r.properties.outputType = 5;
    r.properties.video3gpBitrate = 32000;
    const OutputPlan plan = planOutput(r, avSource());
    ASSERT_TRUE(plan.video);
    EXPECT_EQ(av_q2d(plan.video->frameRate), 15.0);
    EXPECT_EQ(plan.video->gopSize, 150);
}

// Returns the value of the first pair with this key. When the key is absent it returns "(none)",
// so an expectation can tell a missing option from an empty one.
std::string option(const OptionList& options, const std::string& name)
{
    for (const auto& [key, value] : options)
        if (key == name)
            return value;
    return "(none)";
}

// Each speed picks its encoder's own preset; a CRF beyond the encoder's scale is clamped, and the
// bitrate mode passes no CRF at all (a CRF would override the bitrate).
TEST(OutputPlan, EncoderSpeedsAndRateControlMapPerEncoder)
{
    struct Case {
        VideoCodec codec;
        EncoderSpeed speed;
        const char* option;
        const char* value;
    };
    // Each encoder takes a different option name and scale for the same speed: named presets,
    // numeric presets, or cpu-used and deadline.
    const Case cases[] = {
        {VideoCodec::H264, EncoderSpeed::Faster, "preset", "veryfast"},
        {VideoCodec::H264, EncoderSpeed::Smaller, "preset", "slow"},
        {VideoCodec::H265, EncoderSpeed::Balanced, "preset", "medium"},
        {VideoCodec::Av1, EncoderSpeed::Balanced, "preset", "9"},
        {VideoCodec::Av1, EncoderSpeed::Faster, "preset", "11"},
        {VideoCodec::Vp9, EncoderSpeed::Smaller, "cpu-used", "2"},
        {VideoCodec::Vp9, EncoderSpeed::Balanced, "deadline", "good"},
    };
    for (const Case& c : cases) {
        EncodingSettings s;
        s.speed = c.speed;
        EXPECT_EQ(option(videoEncoderOptions(c.codec, s), c.option), c.value) << int(c.codec) << " " << int(c.speed);
    }
    EncodingSettings s;
    // A CRF of 60 exceeds the H.265 scale and is clamped to 51. AV1 accepts 60 as given.
    s.crf = 60;
    EXPECT_EQ(option(videoEncoderOptions(VideoCodec::H265, s), "crf"), "51");
    EXPECT_EQ(option(videoEncoderOptions(VideoCodec::Av1, s), "crf"), "60");
    // With constant quality off, no crf option is passed at all.
    s.constantQuality = false;
    EXPECT_EQ(option(videoEncoderOptions(VideoCodec::Vp9, s), "crf"), "(none)");

    // These are the settings from above, with no bit rate set here. In bitrate mode the H.264 plan
    // comes out at 2500000 bits/s.
    JobRequest r;
    r.properties.outputType = OutputTypeMkv;
    r.properties.encoding = s;
    r.properties.encoding.videoCodec = VideoCodec::H264;
    const OutputPlan plan = planOutput(r, avSource());
    ASSERT_TRUE(plan.video);
    EXPECT_EQ(plan.video->bitRate, 2500000);
    EXPECT_EQ(plan.video->maxBFrames, -1); // the encoder's own B-frames, as its presets intend
}

TEST(OutputPlan, EncodedOutputsChooseTheirContainersAndAudio)
{
    JobRequest r;
    // H.265 MP4 ignores the VP9 and FLAC choices. The 321x241 source becomes 320x240, its 48 kHz
    // and six channels stay, and the AAC sound gets 160000 bits/s. The plan also sets faststart,
    // keeps every audio track and uses mov_text subtitles.
    r.properties.outputType = OutputTypeHevcMp4;
    r.properties.encoding.videoCodec = VideoCodec::Vp9; // H.265 MP4 is always H.265 + AAC
    r.properties.encoding.audioCodec = AudioCodec::Flac;
    OutputPlan plan = planOutput(r, avSource(321, 241, 48000, 6));
    EXPECT_EQ(plan.muxer, "mp4");
    ASSERT_TRUE(plan.video && plan.audio);
    EXPECT_EQ(plan.video->encoder, "libx265");
    EXPECT_EQ(plan.video->tag, "hvc1");
    EXPECT_EQ(std::make_pair(plan.video->width, plan.video->height), std::make_pair(320, 240));
    EXPECT_EQ(option(plan.muxerOptions, "movflags"), "+faststart");
    EXPECT_EQ(plan.audio->encoder, "aac");
    EXPECT_EQ(plan.audio->sampleRate, 48000);
    EXPECT_EQ(plan.audio->channels, 6);
    EXPECT_EQ(plan.audio->bitRate, 160000);
    EXPECT_TRUE(plan.everyAudioTrack);
    EXPECT_EQ(plan.subtitles, SubtitleForm::MovText);
    // Folding to stereo lowers the six channels to 2. The flag is cleared afterwards so the later
    // cases keep their channel counts.
    r.properties.encoding.foldToStereo = true;
    EXPECT_EQ(planOutput(r, avSource(321, 241, 48000, 6)).audio->channels, 2);
    r.properties.encoding.foldToStereo = false;

    // FLAC keeps the source's rate and channels; Opus is always 48 kHz; both keep up to 7.1.
    r.properties.outputType = OutputTypeFlac;
    // FLAC keeps the 96000 Hz rate and the six channels, and uses compression level 5.
    plan = planOutput(r, avSource(320, 240, 96000, 6));
    EXPECT_EQ(plan.muxer, "flac");
    EXPECT_FALSE(plan.video);
    ASSERT_TRUE(plan.audio);
    EXPECT_EQ(plan.audio->sampleRate, 96000);
    EXPECT_EQ(plan.audio->channels, 6);
    EXPECT_EQ(plan.audio->compressionLevel, 5);
    r.properties.outputType = OutputTypeOpus;
    // Opus raises 22050 Hz to 48000 Hz. Ten source channels are capped at 8.
    plan = planOutput(r, avSource(320, 240, 22050, 6));
    EXPECT_EQ(plan.muxer, "opus");
    ASSERT_TRUE(plan.audio);
    EXPECT_EQ(plan.audio->encoder, "libopus");
    EXPECT_EQ(plan.audio->sampleRate, 48000);
    EXPECT_EQ(plan.audio->channels, 6);
    EXPECT_EQ(planOutput(r, avSource(320, 240, 22050, 10)).audio->channels, 8);

    // Tiny pictures grow to what SVT-AV1 takes.
    r.properties.outputType = OutputTypeWebm;
    // A 32x17 picture grows to 64x64. WebM does not take H.265, so that choice throws EngineError.
    r.properties.encoding.videoCodec = VideoCodec::Av1;
    plan = planOutput(r, avSource(32, 17));
    ASSERT_TRUE(plan.video);
    EXPECT_EQ(plan.muxer, "webm");
    EXPECT_EQ(std::make_pair(plan.video->width, plan.video->height), std::make_pair(64, 64));
    ASSERT_TRUE(plan.audio);
    EXPECT_EQ(plan.audio->encoder, "libopus");
    r.properties.encoding.videoCodec = VideoCodec::H265;
    EXPECT_THROW(planOutput(r, avSource()), EngineError);
}

// An HDR10 source: H.265 keeps it with the levels x265 must be told, AV1 and VP9 keep 10 bits,
// H.264 and the user's choice of SDR tone-map to 8-bit BT.709.
TEST(OutputPlan, HdrStaysHdrWhereTheCodecCarriesItUnlessSdrIsChosen)
{
    // This is an HDR10 source in 10-bit 4:2:0 with BT.2020 primaries and the SMPTE 2084 transfer.
    // Its mastering primaries and white point are given in fiftythousandths.
    SourceInfo source = avSource(320, 180);
    source.picture.width = 320;
    source.picture.height = 180;
    source.picture.format = AV_PIX_FMT_YUV420P10LE;
    source.picture.colour = {AVCOL_PRI_BT2020, AVCOL_TRC_SMPTE2084, AVCOL_SPC_BT2020_NCL, AVCOL_RANGE_MPEG};
    AVMasteringDisplayMetadata m{};
    m.display_primaries[0][0] = {34000, 50000}; // red
    m.display_primaries[0][1] = {16000, 50000};
    m.display_primaries[1][0] = {13250, 50000}; // green
    m.display_primaries[1][1] = {34500, 50000};
    m.display_primaries[2][0] = {7500, 50000}; // blue
    m.display_primaries[2][1] = {3000, 50000};
    m.white_point[0] = {15635, 50000};
    m.white_point[1] = {16450, 50000};
    // The luminance is a maximum of 1000 and a minimum of 50/10000, which is 0.005.
    m.max_luminance = {1000, 1};
    m.min_luminance = {50, 10000};
    m.has_primaries = m.has_luminance = 1;
    source.hdr.mastering = m;
    // This is the content light level: 1000 maximum and 400 frame average.
    source.hdr.light = AVContentLightMetadata{1000, 400};

    struct Case {
        int type;
        VideoCodec codec;
        bool sdr;
        AVPixelFormat format;
        AVColorTransferCharacteristic transfer;
    };
    for (const Case c : {Case{OutputTypeHevcMp4, VideoCodec::H265, false, AV_PIX_FMT_YUV420P10LE, AVCOL_TRC_SMPTE2084},
                         Case{OutputTypeMkv, VideoCodec::Av1, false, AV_PIX_FMT_YUV420P10LE, AVCOL_TRC_SMPTE2084},
                         Case{OutputTypeWebm, VideoCodec::Vp9, false, AV_PIX_FMT_YUV420P10LE, AVCOL_TRC_SMPTE2084},
                         Case{OutputTypeMkv, VideoCodec::H264, false, AV_PIX_FMT_YUV420P, AVCOL_TRC_BT709},
                         Case{OutputTypeHevcMp4, VideoCodec::H265, true, AV_PIX_FMT_YUV420P, AVCOL_TRC_BT709}}) {
        // The codec times ten plus the SDR flag gives each case its own trace number. That
        // separates the two H.265 cases.
        SCOPED_TRACE(int(c.codec) * 10 + c.sdr);
        JobRequest r;
        r.properties.outputType = c.type;
        r.properties.encoding.videoCodec = c.codec;
        r.properties.encoding.hdrToSdr = c.sdr;
        const OutputPlan plan = planOutput(r, source);
        ASSERT_TRUE(plan.video);
        EXPECT_EQ(plan.video->pixelFormat, c.format);
        EXPECT_EQ(plan.video->colorTransfer, c.transfer);
        EXPECT_EQ(plan.picture.format, c.format);
        std::string x265;
        for (const auto& [key, value] : plan.video->options)
            if (key == "x265-params")
                x265 = value;
        // Only H.265 without SDR must carry the HDR10 string. Every other case must lack it.
        const bool hdr10 = c.codec == VideoCodec::H265 && !c.sdr;
        // The x265 string lists green, blue, red, then the white point, each as its numerator over
        // 50000. L gives luminance in ten-thousandths: 1000 times 10000 is 10000000, and 0.005
        // times 10000 is 50. max-cll repeats the light levels.
        EXPECT_EQ(x265.find(":hdr10=1:master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
                            "L(10000000,50):max-cll=1000,400")
                      != std::string::npos,
                  hdr10)
            << x265;
    }
}

// The decisions the real conversions of the keep tests do not reach: the edges of the bit rate
// rule, joined clips, cuts of codecs and packets that cannot be cut, and the formats that encode.
TEST(KeepPlan, StreamsAreCopiedOnlyWhenNothingAsksForAChange)
{
    struct Case {
        const char* name;
        int outputType;
        KeepSource video;
        KeepSource audio;
        KeepSpan span;
        long long chosenBitRate; // of the sound; 0: lossless
        EncodeReason videoWhy;
        EncodeReason audioWhy;
    };
    // These sources test the 10% bit rate margin, lossless against lossy, channel folding and
    // packet length. A whole span and a cut differ only in the second flag, and a joined span
    // differs from both in the first.
    const KeepSource h264{AV_CODEC_ID_H264};
    const KeepSource av1{AV_CODEC_ID_AV1};
    const KeepSource aac{AV_CODEC_ID_AAC, false, 176000, 0.021, 48000, 2};     // exactly 10 % above 160 kbit/s
    const KeepSource loudAac{AV_CODEC_ID_AAC, false, 176001, 0.021, 48000, 2}; // just above
    const KeepSource flac{AV_CODEC_ID_FLAC, false, 900000, 0.093, 48000, 2};
    const KeepSource surround{AV_CODEC_ID_AAC, false, 128000, 0.021, 48000, 6}; // the stereo choice folds it
    const KeepSpan whole{true, false};
    const KeepSpan cut{true, true};
    const KeepSpan joined{false, false};
    // A source at 176000 bits/s stays copied, while 176001 is encoded. FLAC is encoded for a
    // 160000 choice but kept when the chosen rate is 0. A cut encodes AV1, and also the FLAC whose
    // packet value is 0.093, yet keeps H.264 and AAC.
    for (const Case& c : {
             Case{"Fits", OutputTypeMkv, h264, aac, whole, 160000, EncodeReason::None, EncodeReason::None},
             Case{"LouderThanChosen", OutputTypeMkv, h264, loudAac, whole, 160000, EncodeReason::None,
                  EncodeReason::BitRate},
             Case{"FlacForAac", OutputTypeMkv, h264, flac, whole, 160000, EncodeReason::None, EncodeReason::BitRate},
             Case{"FlacForFlac", OutputTypeMkv, h264, flac, whole, 0, EncodeReason::None, EncodeReason::None},
             Case{"Folded", OutputTypeMkv, h264, surround, whole, 160000, EncodeReason::None,
                  EncodeReason::FoldChannels},
             Case{"Joined", OutputTypeMkv, h264, aac, joined, 160000, EncodeReason::SeveralClips,
                  EncodeReason::SeveralClips},
             Case{"CutAv1LongPackets", OutputTypeMkv, av1, flac, cut, 0, EncodeReason::CutCodec,
                  EncodeReason::CutPackets},
             Case{"CutH264", OutputTypeMkv, h264, aac, cut, 160000, EncodeReason::None, EncodeReason::None},
             Case{"WebmTakesNoH264OrAac", OutputTypeWebm, h264, aac, whole, 160000, EncodeReason::CodecNotHeld,
                  EncodeReason::CodecNotHeld},
             Case{"OlderFormat", OutputTypeAvi, h264, aac, whole, 160000, EncodeReason::FormatEncodes,
                  EncodeReason::FormatEncodes},
         }) {
        SCOPED_TRACE(c.name);
        JobRequest r;
        r.videoClips.resize(1);
        r.properties.outputType = c.outputType;
        // Every case folds to stereo and picks VP9. The H.264 video is still kept where it fits,
        // so the chosen codec alone does not force encoding.
        r.properties.encoding.foldToStereo = true;
        r.properties.encoding.videoCodec = VideoCodec::Vp9;
        const SourceInfo info = avSource();
        // keepAudio compares the source sound against this planned 48 kHz stereo AAC output, using
        // the case's bit rate.
        AudioPlan audio;
        audio.encoder = "aac";
        audio.channels = 2;
        audio.sampleRate = 48000;
        audio.bitRate = c.chosenBitRate;
        EXPECT_EQ(keepVideo(r, info, c.video, c.span).reason, c.videoWhy);
        EXPECT_EQ(keepAudio(r, audio, c.audio, c.span).reason, c.audioWhy);
    }
    // Another frame size, or the choice off, encodes the picture too.
    JobRequest r;
    r.videoClips.resize(1);
    r.properties.outputType = OutputTypeMkv;
    // An output size of 160x120 differs from the 320x240 source, so the picture is encoded for its
    // frame size.
    r.properties.outputWidth = 160;
    r.properties.outputHeight = 120;
    EXPECT_EQ(keepVideo(r, avSource(), h264, whole).reason, EncodeReason::FrameSize);
    r.properties.outputWidth = 320; // the source's own size
    r.properties.outputHeight = 240;
    EXPECT_EQ(keepVideo(r, avSource(), h264, whole).reason, EncodeReason::None);
    // Turning keepFitting off encodes the picture even at the source's own size.
    r.properties.encoding.keepFitting = false;
    EXPECT_EQ(keepVideo(r, avSource(), h264, whole).reason, EncodeReason::KeepOff);
}

} // namespace
} // namespace kdo
