// Real conversions through the FFmpeg engine on media generated at test time, judged by ffprobe
// and a full decode.
#include "engine/editor/ffmpegvideoedit.h"
#include "support/media.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace kdo {
namespace {

// The longest run() waits for OnComplete; a job that takes longer is reported as "no OnComplete"
// instead of hanging the suite.
constexpr int kJobTimeoutMs = 60000;

// Sources shared by every test of this file, made once.
struct Sources {
    // Each source file lives in this directory, so deleting the Sources object in
    // TearDownTestSuite removes all of them at once.
    QTemporaryDir dir;
    QString av;        // 3 s, 320x240 25 fps, 44.1 kHz stereo (mpeg4 + mp3 in AVI)
    QString oddAv;     // 3 s, 321x241 4:4:4, 48 kHz mono (FFV1 + AAC in Matroska)
    QString audioOnly; // 3 s WAV
    QString videoOnly; // 3 s AVI without audio
    QString longAv;    // 20 s, 640x480, for stopping mid-job
};

// Only length and size are set; every other field keeps its test::ClipSpec default, and the stream
// expectations below (44.1 kHz stereo, 25 fps) rely on those defaults.
test::ClipSpec clip(double seconds, int width = 320, int height = 240)
{
    test::ClipSpec s;
    s.seconds = seconds;
    s.width = width;
    s.height = height;
    return s;
}

// An empty codec name means that kind of stream must be absent, and the numbers beside it are then
// not checked.
struct Expect {
    QString video; // empty: no video stream
    int width = 0;
    int height = 0;
    QString audio; // empty: no audio stream
    int sampleRate = 0;
    int channels = 0;
};

// Probes the container first, then decodes every frame. The ASSERTs on stream counts return before
// first() is dereferenced when a stream is missing. Tolerances grow tighter step by step: 0.2 s
// for the container's duration, 0.1 s for the decoded length, and one frame for the frame count.
void judge(const QString& file, const Expect& e, double seconds)
{
    const test::Probed p = test::probe(file);
    ASSERT_TRUE(p.ok) << file.toStdString();
    if (e.video.isEmpty()) {
        EXPECT_EQ(p.count("video"), 0);
    } else {
        ASSERT_EQ(p.count("video"), 1);
        EXPECT_EQ(p.first("video")->codec, e.video);
        EXPECT_EQ(p.first("video")->width, e.width);
        EXPECT_EQ(p.first("video")->height, e.height);
    }
    if (e.audio.isEmpty()) {
        EXPECT_EQ(p.count("audio"), 0);
    } else {
        ASSERT_EQ(p.count("audio"), 1);
        EXPECT_EQ(p.first("audio")->codec, e.audio);
        EXPECT_EQ(p.first("audio")->sampleRate, e.sampleRate);
        EXPECT_EQ(p.first("audio")->channels, e.channels);
    }
    // Containers add codec delay and last-frame padding to their duration; the decode shows the
    // trim itself, and the frame count shows it to the frame.
    EXPECT_NEAR(p.duration, seconds, 0.2);
    const test::Decoded d = test::decodeFully(file);
    EXPECT_TRUE(d.ok) << d.errors.toStdString();
    EXPECT_NEAR(d.seconds, seconds, 0.1);
    if (!e.video.isEmpty()) {
        // The frame count is checked against the probed rate, for example a 2 s cut at 25 fps must
        // decode to 50 frames, give or take one.
        EXPECT_NEAR(d.videoFrames, seconds * p.first("video")->frameRate, 1.0);
    }
}

// set applies one output type's settings to the shared engine; oddSource picks the 321x241 4:4:4
// mono 48 kHz Matroska source instead of the plain AVI.
struct FileCase {
    const char* name;
    const char* output;
    std::function<void(FfmpegVideoEdit&)> set;
    bool oddSource;
    Expect expect;
};

class ConvertTest : public ::testing::Test {
protected:
    // Runs once before the suite's tests. Sources is heap-allocated so its temporary directory
    // outlives each single test and goes away only in TearDownTestSuite.
    static void SetUpTestSuite()
    {
        // Set before any fixture is built, so that every per-test FfmpegVideoEdit already finds
        // its settings in the test location.
        QStandardPaths::setTestModeEnabled(true);
        s_sources = new Sources;
        Sources& s = *s_sources;
        s.av = s.dir.filePath("src.avi");
        s.oddAv = s.dir.filePath("odd.mkv");
        s.audioOnly = s.dir.filePath("tone.wav");
        s.videoOnly = s.dir.filePath("silent.avi");
        s.longAv = s.dir.filePath("long.avi");
        ASSERT_TRUE(test::makeClip(s.av, clip(3)));
        test::ClipSpec odd = clip(3, 321, 241);
        odd.sampleRate = 48000;
        odd.channels = 1;
        // The scale filter forces the odd size, and FFV1 with yuv444p gives full-resolution
        // chroma. Together they make a source whose size and pixel layout 4:2:0 encoders cannot
        // take as they are.
        odd.codecArgs = {"-vf", "scale=321:241", "-c:v", "ffv1", "-pix_fmt", "yuv444p", "-c:a", "aac"};
        ASSERT_TRUE(test::makeClip(s.oddAv, odd));
        test::ClipSpec tone = clip(3);
        tone.video = false;
        ASSERT_TRUE(test::makeClip(s.audioOnly, tone));
        test::ClipSpec silent = clip(3);
        silent.audio = false;
        ASSERT_TRUE(test::makeClip(s.videoOnly, silent));
        ASSERT_TRUE(test::makeClip(s.longAv, clip(20, 640, 480)));
    }

    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    // m_out is a new temporary folder for each test, so filesInOutput() only ever sees what the
    // current test has made.
    QString out(const QString& name) const { return m_out.filePath(name); }

    // Starts a job with `start` and waits for its OnComplete; false when it did not start.
    bool run(const std::function<bool()>& start)
    {
        // The slot is connected before start() so that a completion signalled during start() is
        // still counted. The loop then pumps events in slices of up to 50 ms until the job is done
        // or the timeout passes. When start() returns false no OnComplete is expected, and the
        // loop is skipped.
        bool done = false;
        const auto c = QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { done = true; });
        const bool started = start();
        QElapsedTimer t;
        t.start();
        while (started && !done && t.elapsed() < kJobTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        // The slot captures the local done by reference, so it must be gone before this function
        // returns; a later emission would otherwise write to a dead stack variable.
        QObject::disconnect(c);
        EXPECT_TRUE(!started || done) << "no OnComplete";
        return started;
    }

    // The same range goes in as a video clip and as an audio clip. The default 0..3 covers the
    // whole of the 3 s sources.
    bool convertFile(const QString& source, const QString& output, double begin = 0, double end = 3)
    {
        m_edit.ClearClips();
        m_edit.AddVideoClip(source, begin, end, 0);
        m_edit.AddAudioClip(source, begin, end);
        return run([&] { return m_edit.ConvertToFile(output); });
    }

    // Converts 0.5..2.5 s of the small source (or of the odd one) with each case's settings.
    void convertCuts(const std::vector<FileCase>& cases)
    {
        // All cases share one engine, so whatever one case's setter leaves unset is carried over
        // from the cases before it; the order of the table matters.
        for (const FileCase& c : cases) {
            SCOPED_TRACE(c.name);
            c.set(m_edit);
            // The ASSERT ends the remaining cases once a job fails to start, because later
            // judgements would only repeat that failure.
            ASSERT_TRUE(convertFile(c.oddSource ? s_sources->oddAv : s_sources->av, out(c.output), 0.5, 2.5))
                << m_edit.lastJobError().toStdString();
            EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
            // A cut of 0.5..2.5 s must come out 2.0 s long.
            judge(out(c.output), c.expect, 2.0);
        }
    }

    // Hidden files are listed too, so leftover partial or temporary files whose names start with a
    // dot still show up.
    QStringList filesInOutput() const { return QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden); }

    // Made once for the whole suite: generating media is the slow part.
    static inline Sources* s_sources = nullptr;
    // Members are destroyed in reverse order, so m_edit goes before the m_out folder that holds
    // its outputs.
    QTemporaryDir m_out;
    FfmpegVideoEdit m_edit;
};

TEST_F(ConvertTest, EveryOutputTypeMakesAFileThatProbesAndDecodes)
{
    // A compressor index of -1 turns that compressor off and leaves raw video or PCM. A size of 0
    // leaves the output at the source's own size, as the 321x241 expectation for the odd source
    // shows.
    auto avi = [](int vc, int ac, int w, int h) {
        return [=](FfmpegVideoEdit& e) {
            e.setOutputType(0);
            e.setUseVideoCompressor(vc >= 0);
            e.setVideoCompressor(vc);
            e.setUseAudioCompressor(ac >= 0);
            e.setAudioCompressor(ac);
            e.setOutputFileWidth(w);
            e.setOutputFileHeight(h);
        };
    };
    // The profile uses key = value lines. The QFile closes when the block ends, so the file is
    // complete on disk before any case reads it.
    const QString profile = out("custom.prx");
    {
        QFile f(profile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# test profile\nwidth = 241\nheight = 181\nfps = 15\nvideo_kbps = 200\naudio_kbps = 16\n"
                "sample_rate = 22050\nchannels = 1\n");
    }
    // An odd size asked for or given by the source comes out rounded down to even for the 4:2:0
    // codecs: 321x241 becomes 320x240, and the profile's 241x181 becomes 240x180. The FLV case
    // keeps 321x241.
    const std::vector<FileCase> cases{
        {"raw + pcm", "raw.avi", avi(-1, -1, 200, 150), false, {"rawvideo", 200, 150, "pcm_s16le", 44100, 2}},
        {"xvid + mp3, odd size", "xvid.avi", avi(0, 0, 321, 241), false, {"mpeg4", 320, 240, "mp3", 44100, 2}},
        {"mpeg4 + mp2 at 48k mono", "mp4v.avi", avi(1, 1, 0, 0), true, {"mpeg4", 321, 241, "mp2", 48000, 1}},
        {"msmpeg4 + ac3", "ms.avi", avi(2, 2, 320, 240), false, {"msmpeg4v3", 320, 240, "ac3", 44100, 2}},
        {"mjpeg + ms adpcm", "mjpg.avi", avi(3, 3, 320, 240), false, {"mjpeg", 320, 240, "adpcm_ms", 44100, 2}},
        {"x264 + ima adpcm, 4:4:4 odd source",
         "h264.avi",
         avi(4, 4, 0, 0),
         true,
         {"h264", 320, 240, "adpcm_ima_wav", 48000, 1}},
        {"huffyuv + pcm 8-bit", "hfyu.avi", avi(5, 5, 320, 240), false, {"huffyuv", 320, 240, "pcm_u8", 44100, 2}},
        {"wmv8 in avi", "wmv2.avi", avi(6, 0, 320, 240), false, {"wmv2", 320, 240, "mp3", 44100, 2}},
        {"wmv profile 11",
         "p11.wmv",
         [](FfmpegVideoEdit& e) {
        e.setOutputType(1);
        e.setWMVProfile(11);
         },
         false,
         {"wmv2", 320, 240, "wmav2", 44100, 2}},
        {"wmv profile file, odd size, 16k audio",
         "custom.wmv",
         [&](FfmpegVideoEdit& e) {
        // Captures profile by reference; that is fine here because convertCuts runs before this
        // test body ends.
        e.setOutputType(1);
        e.setWMVCustomFileName(profile);
         },
         false,
         {"wmv2", 240, 180, "wmav2", 22050, 1}},
        {"mp4 mpeg-4 preset 0",
         "m0.mp4",
         [](FfmpegVideoEdit& e) {
        e.setOutputType(2);
        e.setiPodProfile(0);
         },
         false,
         {"mpeg4", 320, 240, "aac", 44100, 2}},
        {"mp4 h.264 preset 35 (29.97)",
         "h35.mp4",
         [](FfmpegVideoEdit& e) {
        e.setOutputType(2);
        e.setiPodProfile(35);
         },
         true,
         {"h264", 320, 240, "aac", 44100, 1}},
        {"m4a by name",
         "a.m4a",
         [](FfmpegVideoEdit& e) {
        // The preset alone would not say audio-only; the expectation of no video stream shows that
        // the .m4a extension decides it.
        e.setOutputType(2);
        e.setiPodProfile(1);
         },
         false,
         {"", 0, 0, "aac", 44100, 2}},
        {"flv mp3 at 16k goes to 22.05k",
         "f.flv",
         [](FfmpegVideoEdit& e) {
        // The expectation shows the engine's own choices: 16 kHz becomes 22.05 kHz and the mono
        // request comes out stereo.
        e.setOutputType(4);
        e.setOutputFileWidth(321);
        e.setOutputFileHeight(241);
        e.setFLVVideoBitrate(256000);
        e.setFLVAudioBitrate(144000);
        e.setFLVAudioSampleRate(16000);
        e.setFLVAudioChannels(1);
         },
         false,
         {"flv1", 321, 241, "mp3", 22050, 2}},
        {"3gp h.263 + amr",
         "h263.3gp",
         [](FfmpegVideoEdit& e) {
        // H.263 with AMR ignores most of what is asked here: 320x240 becomes 352x288, and 44.1 kHz
        // becomes 8 kHz mono.
        e.setOutputType(5);
        e.setOutputFileWidth(320);
        e.setOutputFileHeight(240);
        e.setVideo3GPVideoCodec(1);
        e.setVideo3GPAudioCodec(1);
        e.setVideo3GPVideoBitrate(64000);
        e.setVideo3GPAudioSampleRate(44100);
         },
         false,
         {"h263", 352, 288, "amr_nb", 8000, 1}},
        {"3gp mpeg-4 + aac 8 kHz",
         "m4v.3gp",
         [](FfmpegVideoEdit& e) {
        // 176x144 is kept as asked, and the AAC track takes the 8 kHz request with the source's
        // two channels.
        e.setOutputType(5);
        e.setOutputFileWidth(176);
        e.setOutputFileHeight(144);
        e.setVideo3GPVideoCodec(0);
        e.setVideo3GPAudioCodec(0);
        e.setVideo3GPVideoBitrate(192000);
        e.setVideo3GPAudioSampleRate(8000);
         },
         false,
         {"mpeg4", 176, 144, "aac", 8000, 2}},
        };
    convertCuts(cases);
}

// The quality-encoded outputs: each codec choice on a 2 s cut of the small source.
TEST_F(ConvertTest, EncodedOutputTypesMakeFilesThatProbeAndDecode)
{
    // Each setter sets the size to 0, so the output keeps the source size, rounded to even
    // (321x241 becomes 320x240). The optional change runs after the codec fields are set, so it
    // can override any of them.
    auto encoded =
        [](int type, VideoCodec video, AudioCodec audio, std::function<void(EncodingSettings&)> change = {}) {
        return [=](FfmpegVideoEdit& e) {
            EncodingSettings s;
            s.videoCodec = video;
            s.audioCodec = audio;
            // The encoders are under test: a stream the format holds is encoded all the same.
            s.keepFitting = false;
            if (change)
                change(s);
            e.setOutputType(type);
            e.setOutputFileWidth(0);
            e.setOutputFileHeight(0);
            e.setEncodingSettings(s);
        };
    };
    // Switches from constant quality to a fixed 300000 bit/s target at the Faster speed.
    const auto bitrateMode = [](EncodingSettings& s) {
        s.constantQuality = false;
        s.videoBitrate = 300000;
        s.speed = EncoderSpeed::Faster;
    };
    const std::vector<FileCase> cases{
        {"hevc mp4",
         "h.mp4",
         encoded(OutputTypeHevcMp4, VideoCodec::H265, AudioCodec::Aac),
         false,
         {"hevc", 320, 240, "aac", 44100, 2}},
        {"mkv h.264 + aac",
         "a.mkv",
         encoded(OutputTypeMkv, VideoCodec::H264, AudioCodec::Aac),
         false,
         {"h264", 320, 240, "aac", 44100, 2}},
        {"mkv h.265 + opus, bitrate mode, odd 4:4:4 source",
         "b.mkv",
         encoded(OutputTypeMkv, VideoCodec::H265, AudioCodec::Opus, bitrateMode),
         true,
         {"hevc", 320, 240, "opus", 48000, 1}},
        {"mkv av1 + flac at 48k mono",
         "c.mkv",
         encoded(OutputTypeMkv, VideoCodec::Av1, AudioCodec::Flac),
         true,
         {"av1", 320, 240, "flac", 48000, 1}},
        {"webm vp9 takes opus whatever the audio choice",
         "a.webm",
         encoded(OutputTypeWebm, VideoCodec::Vp9, AudioCodec::Aac),
         false,
         {"vp9", 320, 240, "opus", 48000, 2}},
        {"webm av1, bitrate mode",
         "b.webm",
         encoded(OutputTypeWebm, VideoCodec::Av1, AudioCodec::Opus, bitrateMode),
         false,
         {"av1", 320, 240, "opus", 48000, 2}},
    };
    convertCuts(cases);

    // H.265 in MP4 carries the tag Apple's players need, and its index comes before the data.
    EXPECT_EQ(test::probe(out("h.mp4")).first("video")->tag, "hvc1");
    QFile mp4(out("h.mp4"));
    ASSERT_TRUE(mp4.open(QIODevice::ReadOnly));
    const QByteArray bytes = mp4.readAll();
    ASSERT_GE(bytes.indexOf("mdat"), 0);
    EXPECT_LT(bytes.indexOf("moov"), bytes.indexOf("mdat"));
    // None of the six jobs may leave a .tmp file behind in the output folder.
    EXPECT_EQ(filesInOutput().filter(".tmp").size(), 0) << filesInOutput().join(' ').toStdString();
}

TEST_F(ConvertTest, EncodedOutputsKeepTheSourceFrameRateAndPickTheirSize)
{
    // An NTSC-rate source of 30000/1001 fps shows whether the encoder keeps a rate that is not a
    // whole number instead of rounding it to 30.
    const QString ntsc = out("ntsc.avi");
    test::ClipSpec ntscClip = clip(2, 200, 150);
    ntscClip.frameRate = QStringLiteral("30000/1001");
    ASSERT_TRUE(test::makeClip(ntsc, ntscClip));
    EncodingSettings s;
    s.videoCodec = VideoCodec::Vp9;
    m_edit.setEncodingSettings(s);
    m_edit.setOutputType(OutputTypeWebm);
    m_edit.setOutputFileWidth(0);
    m_edit.setOutputFileHeight(0);
    ASSERT_TRUE(convertFile(ntsc, out("ntsc.webm"), 0, 2));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    const test::Probed p = test::probe(out("ntsc.webm"));
    ASSERT_EQ(p.count("video"), 1);
    EXPECT_NEAR(p.first("video")->frameRate, 30000.0 / 1001, 0.01);

    // A chosen size, odd, is rounded down to even for 4:2:0.
    s.videoCodec = VideoCodec::H264;
    // H.264 is 4:2:0, so the asked 161x121 must come out as 160x120.
    m_edit.setEncodingSettings(s);
    m_edit.setOutputType(OutputTypeMkv);
    m_edit.setOutputFileWidth(161);
    m_edit.setOutputFileHeight(121);
    ASSERT_TRUE(convertFile(s_sources->av, out("sized.mkv"), 0, 1));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    EXPECT_EQ(test::probe(out("sized.mkv")).first("video")->width, 160);
    EXPECT_EQ(test::probe(out("sized.mkv")).first("video")->height, 120);
}

TEST_F(ConvertTest, FlacAndOpusMakeAudioFilesAndRefuseSourcesWithoutSound)
{
    struct AudioCase {
        const char* name;
        int type;
        const char* output;
        Expect expect;
    };
    const AudioCase cases[] = {
        {"flac keeps 44.1 kHz stereo", OutputTypeFlac, "a.flac", {"", 0, 0, "flac", 44100, 2}},
        {"opus is always 48 kHz", OutputTypeOpus, "a.opus", {"", 0, 0, "opus", 48000, 2}},
    };
    // Every OnProcessing of the loop's jobs is recorded, so the last position of each job can be
    // checked.
    std::vector<std::pair<double, double>> events;
    QObject::connect(&m_edit, &DVideoEdit::OnProcessing,
                     [&](double pos, double span) { events.emplace_back(pos, span); });
    for (const AudioCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        m_edit.setOutputType(c.type);
        // Resets to the default EncodingSettings, so nothing from earlier settings changes the
        // audio encoders under test.
        m_edit.setEncodingSettings({});
        m_edit.ClearClips();
        m_edit.AddAudioClip(s_sources->av, 1.0, 2.5);
        ASSERT_TRUE(run([&] { return m_edit.ConvertToFile(out(c.output)); })) << m_edit.lastJobError().toStdString();
        EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
        judge(out(c.output), c.expect, 1.5);
        // Audio-only files report on a fifth of the scale, as the audio methods do.
        ASSERT_FALSE(events.empty());
        // The cut is 2.5 - 1.0 = 1.5 s, so the last reported position is 1.5 / 5 = 0.3.
        EXPECT_DOUBLE_EQ(events.back().first, 1.5 / 5);

        m_edit.ClearClips();
        m_edit.AddAudioClip(s_sources->videoOnly, 0, 3);
        const QString none = out(QStringLiteral("none-") + c.output);
        // The job still starts and reports completion; the failure shows only in lastJobSucceeded,
        // lastJobError and the file that was never made.
        EXPECT_TRUE(run([&] { return m_edit.ConvertToFile(none); }));
        EXPECT_FALSE(m_edit.lastJobSucceeded());
        EXPECT_TRUE(m_edit.lastJobError().contains("no audio or video")) << m_edit.lastJobError().toStdString();
        EXPECT_FALSE(QFile::exists(none));
    }

    // Lossless keeps a 24-bit source's depth; a 16-bit one stays 16-bit.
    const QString deep = out("deep.wav");
    test::ClipSpec deepClip = clip(2);
    deepClip.video = false;
    deepClip.codecArgs = {"-c:a", "pcm_s24le"};
    ASSERT_TRUE(test::makeClip(deep, deepClip));
    // 24-bit PCM is carried in FLAC's 32-bit sample format with 24 valid bits, while the 16-bit
    // WAV stays s16 with 16 bits.
    for (const auto& [source, output, format, bits] :
         {std::tuple{deep, "deep.flac", "s32", 24}, std::tuple{s_sources->audioOnly, "plain.flac", "s16", 16}}) {
        m_edit.setOutputType(OutputTypeFlac);
        m_edit.ClearClips();
        m_edit.AddAudioClip(source, 0, 2);
        ASSERT_TRUE(run([&] { return m_edit.ConvertToFile(out(output)); }));
        ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
        const test::Probed p = test::probe(out(output));
        ASSERT_EQ(p.count("audio"), 1);
        EXPECT_EQ(p.first("audio")->sampleFormat, format) << output;
        EXPECT_EQ(p.first("audio")->bitsPerRawSample, bits) << output;
    }

    // A source without video gives an audio-only Matroska file.
    EncodingSettings opus;
    opus.videoCodec = VideoCodec::H264;
    opus.audioCodec = AudioCodec::Opus;
    // H.264 is asked for, but the source has no video, so only the Opus track may appear.
    m_edit.setEncodingSettings(opus);
    m_edit.setOutputType(OutputTypeMkv);
    ASSERT_TRUE(convertFile(s_sources->audioOnly, out("audio.mkv"), 0, 3));
    EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    judge(out("audio.mkv"), {"", 0, 0, "opus", 48000, 2}, 3.0);

    // WebM holds no H.264: the job fails and leaves nothing behind.
    m_edit.setOutputType(OutputTypeWebm);
    const QStringList before = filesInOutput();
    // The job starts (true) and fails later, so the check that no file is left is on files that
    // were really made during the job.
    EXPECT_TRUE(convertFile(s_sources->av, out("h264.webm"), 0, 1));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_TRUE(m_edit.lastJobError().contains("VP9 or AV1")) << m_edit.lastJobError().toStdString();
    EXPECT_EQ(filesInOutput(), before);
}

TEST_F(ConvertTest, AudioMethodsAdaptRatesAndBitrates)
{
    struct AudioCase {
        const char* name;
        const char* output;
        std::function<bool(FfmpegVideoEdit&, const QString&)> start;
        Expect expect;
    };
    const std::vector<AudioCase> cases{
        {"mp3 320k at 11025 Hz mono",
         "a.mp3",
         [](FfmpegVideoEdit& e, const QString& o) {
        // Channel count is an engine setting, not a ConvertToMP3 argument, so each MP3 case sets
        // it first.
        e.setAudioChannels(1);
        return e.ConvertToMP3(o, 11025, 320);
         },
         {"", 0, 0, "mp3", 11025, 1}},
        {"mp3 at 12 kHz stereo",
         "b.mp3",
         [](FfmpegVideoEdit& e, const QString& o) {
        e.setAudioChannels(2);
        return e.ConvertToMP3(o, 12000, 144);
         },
         {"", 0, 0, "mp3", 12000, 2}},
        {"wma dial-up profile",
         "a.wma",
         [](FfmpegVideoEdit& e, const QString& o) {
        // Both WMA cases expect 22.05 kHz mono: the dial-up profile and video profile 0 both give
        // that audio, as the comment on profile 0 says.
        e.setWMVProfile(17);
        return e.ConvertToWMA(o);
         },
         {"", 0, 0, "wmav2", 22050, 1}},
        {"wma of a video profile uses its audio",
         "b.wma",
         [](FfmpegVideoEdit& e, const QString& o) {
        e.setWMVProfile(0);
        return e.ConvertToWMA(o);
         },
         {"", 0, 0, "wmav2", 22050, 1}},
        {"wav 8 bit mono 11025",
         "a.wav",
         [](FfmpegVideoEdit& e, const QString& o) { return e.ConvertToWAV(o, 1, 11025, 1); },
         {"", 0, 0, "pcm_u8", 11025, 1}},
        {"wav 16 bit stereo 48000",
         "b.wav",
         [](FfmpegVideoEdit& e, const QString& o) { return e.ConvertToWAV(o, 2, 48000, 2); },
         {"", 0, 0, "pcm_s16le", 48000, 2}},
        };
    for (const AudioCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_edit.ClearClips();
        // Each case converts 1.0..2.5 s of the AVI's audio, so judge expects 1.5 s.
        m_edit.AddAudioClip(s_sources->av, 1.0, 2.5);
        ASSERT_TRUE(run([&] { return c.start(m_edit, out(c.output)); })) << m_edit.lastJobError().toStdString();
        EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
        judge(out(c.output), c.expect, 1.5);
    }
    // The bitrate in the MP3 header is the clamped one, not the request.
    const QString mp3 = out("a.mp3");
    // 320 kbps for 1.5 s would be about 60000 bytes. The limit of 1.5 * 64000 / 8 * 1.2 = 14400
    // bytes allows at most about 64 kbps plus 20% for headers and padding.
    EXPECT_LT(QFile(mp3).size(), 1.5 * 64000 / 8 * 1.2);
}

TEST_F(ConvertTest, TrimsExactlyAndJoinsClipsFromZero)
{
    m_edit.setOutputType(0);
    m_edit.setUseVideoCompressor(true);
    m_edit.setVideoCompressor(1);
    m_edit.setUseAudioCompressor(false);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    // 1.0..2.2 s at 25 fps is 1.2 s, exactly 30 frames.
    ASSERT_TRUE(convertFile(s_sources->av, out("trim.avi"), 1.0, 2.2));
    judge(out("trim.avi"), {"mpeg4", 320, 240, "pcm_s16le", 44100, 2}, 1.2);
    EXPECT_EQ(test::decodeFully(out("trim.avi")).videoFrames, 30);

    // Two clips one after the other: 1 s + 0.5 s.
    m_edit.ClearClips();
    // With the audio compressor off the AVI holds PCM, so the expectation below is pcm_s16le.
    m_edit.AddVideoClip(s_sources->av, 0.0, 1.0, 0);
    m_edit.AddVideoClip(s_sources->av, 2.0, 2.5, 0);
    m_edit.AddAudioClip(s_sources->av, 0.0, 1.0);
    m_edit.AddAudioClip(s_sources->av, 2.0, 2.5);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToFile(out("joined.avi")); }));
    judge(out("joined.avi"), {"mpeg4", 320, 240, "pcm_s16le", 44100, 2}, 1.5);
    // The joined length is 1.0 + 0.5 = 1.5 s. The expected 38 frames are 25 from the first clip
    // and 13 from the 12.5 of the second.
    EXPECT_EQ(test::decodeFully(out("joined.avi")).videoFrames, 38);

    // An end past the source's end stops at the source's end.
    ASSERT_TRUE(convertFile(s_sources->av, out("long.avi"), 2.0, 60.0));
    judge(out("long.avi"), {"mpeg4", 320, 240, "pcm_s16le", 44100, 2}, 1.0);
}

TEST_F(ConvertTest, AClipToTheSourcesEndKeepsTheWholeSource)
{
    const QString source = out("short.mp4");
    ASSERT_TRUE(test::makeClip(source, clip(2.9)));
    const test::Decoded whole = test::decodeFully(source);
    ASSERT_NEAR(whole.seconds, 2.9, 0.05);

    m_edit.setAudioChannels(2);
    m_edit.ClearClips();
    // kClipToSourceEnd asks for everything up to the source's end, so 2.9 s must come out, not a
    // rounded or promised length.
    m_edit.AddAudioClip(source, 0, kClipToSourceEnd);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToMP3(out("whole.mp3"), 44100, 128); }));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    EXPECT_NEAR(test::decodeFully(out("whole.mp3")).seconds, 2.9, 0.05);

    m_edit.setOutputType(2);
    m_edit.setiPodProfile(3);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    ASSERT_TRUE(convertFile(source, out("whole.mp4"), 0, kClipToSourceEnd));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    const test::Decoded converted = test::decodeFully(out("whole.mp4"));
    // The converted frame count must match the source's decoded count, give or take one, so no
    // trailing frame is lost.
    EXPECT_NEAR(converted.videoFrames, whole.videoFrames, 1);
    EXPECT_NEAR(converted.seconds, whole.seconds, 0.05);
}

TEST_F(ConvertTest, ABeginOnAnMpegProgramStreamStartsAtItsExactFrame)
{
    // Every frame's mean brightness is its number, so each output frame tells which source frame it
    // is; the noise makes the frames as large as real pictures, several packs each.
    const QString source = out("counted.mpg");
    // geq sets each pixel's luma to the frame number N plus noise of up to ±30 that averages out
    // over the frame. A frame's mean luma therefore names its source frame, for N up to 249 in 10
    // s at 25 fps.
    const QString counted = "color=c=black:s=352x288:r=25:d=10,geq=lum=N+60*(random(1)-0.5):cb=128:cr=128";
    ASSERT_TRUE(test::runFfmpeg({"-f", "lavfi", "-i", counted, "-f", "lavfi", "-i", "sine=frequency=440:duration=10",
                                 "-c:v", "mpeg2video", "-q:v", "2", "-g", "15", "-bf", "2", "-c:a", "mp2", source}));
    m_edit.setOutputType(0);
    m_edit.setUseVideoCompressor(true);
    m_edit.setVideoCompressor(1);
    m_edit.setUseAudioCompressor(false);
    m_edit.setOutputFileWidth(352);
    m_edit.setOutputFileHeight(288);
    ASSERT_TRUE(convertFile(source, out("from7.avi"), 7.0, 8.0));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    const std::vector<int> lumas = test::frameLumas(out("from7.avi"));
    ASSERT_EQ(lumas.size(), 25u);
    for (size_t i = 0; i < lumas.size(); ++i)
        EXPECT_NEAR(lumas[i], 175 + int(i), 2) << "frame " << i;
}

TEST_F(ConvertTest, DamagedSourcesFailAndEstimatedOnesEndWithTheirData)
{
    // Keeps the first share of a file's bytes in a new file under the output folder. The QFile
    // closes when the lambda returns, before the copy is read.
    auto truncate = [&](const QString& from, const char* name, double share) {
        QFile src(from);
        EXPECT_TRUE(src.open(QIODevice::ReadOnly));
        const QByteArray whole = src.readAll();
        QFile f(out(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(whole.left(qsizetype(whole.size() * share)));
        return out(name);
    };
    // An MP4 whose index, written first, promises 6 s that the file no longer holds.
    const QString indexed = out("indexed.mp4");
    test::ClipSpec six = clip(6);
    // With faststart the index sits at the start, so cutting off the second half leaves an index
    // that still lists 6 s.
    six.codecArgs = {"-movflags", "+faststart"};
    ASSERT_TRUE(test::makeClip(indexed, six));
    // A raw AAC stream knows its length only by estimate.
    const QString raw = out("raw.aac");
    test::ClipSpec tone = clip(6);
    tone.video = false;
    ASSERT_TRUE(test::makeClip(raw, tone));
    const QString cutIndexed = truncate(indexed, "cut.mp4", 0.5);
    const QString cutRaw = truncate(raw, "cut.aac", 0.5);
    // The intact originals are removed, so before lists only the two cut files, and any new file a
    // failed job leaves would show up.
    QFile::remove(indexed);
    QFile::remove(raw);
    const QStringList before = filesInOutput();

    // The video job fails, and so does the audio-only MP3 job from the same cut MP4.
    m_edit.setOutputType(2);
    m_edit.setiPodProfile(3);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    ASSERT_TRUE(convertFile(cutIndexed, out("damaged.mp4"), 0, kClipToSourceEnd));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_FALSE(m_edit.lastJobError().isEmpty());
    // Whatever the text, the kind says the source is at fault, never the output.
    EXPECT_TRUE(m_edit.lastJobFailure() == FailureKind::SourceTruncated
                || m_edit.lastJobFailure() == FailureKind::SourceDamaged)
        << m_edit.lastJobError().toStdString();
    m_edit.ClearClips();
    m_edit.AddAudioClip(cutIndexed, 0, kClipToSourceEnd);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToMP3(out("damaged.mp3"), 44100, 128); }));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_EQ(filesInOutput(), before);

    m_edit.ClearClips();
    m_edit.AddAudioClip(cutRaw, 0, kClipToSourceEnd);
    // The cut raw AAC has no index to contradict, so it converts, and its output must be as long
    // as the cut file really decodes, within 0.05 s.
    ASSERT_TRUE(run([&] { return m_edit.ConvertToMP3(out("estimated.mp3"), 44100, 128); }));
    ASSERT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    const test::Decoded data = test::decodeFully(cutRaw);
    EXPECT_NEAR(test::decodeFully(out("estimated.mp3")).seconds, data.seconds, 0.05);
}

TEST_F(ConvertTest, SourcesWithOneKindOfStreamGiveThatKindOnly)
{
    m_edit.setOutputType(2);
    m_edit.setiPodProfile(3);
    // The audio-only WAV source gives an MP4 with only an AAC track.
    ASSERT_TRUE(convertFile(s_sources->audioOnly, out("audio.mp4"), 0, 3));
    judge(out("audio.mp4"), {"", 0, 0, "aac", 44100, 2}, 3.0);

    m_edit.setOutputType(4);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    // The video-only source gives an FLV with no audio track.
    ASSERT_TRUE(convertFile(s_sources->videoOnly, out("video.flv"), 0, 3));
    judge(out("video.flv"), {"flv1", 320, 240, "", 0, 0}, 3.0);

    m_edit.ClearClips();
    m_edit.AddAudioClip(s_sources->videoOnly, 0, 3);
    // The job starts, then fails with UnsupportedStream, and no MP3 is created.
    EXPECT_TRUE(run([&] { return m_edit.ConvertToMP3(out("none.mp3"), 44100, 128); }));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_EQ(m_edit.lastJobFailure(), FailureKind::UnsupportedStream) << m_edit.lastJobError().toStdString();
    EXPECT_FALSE(QFile::exists(out("none.mp3")));
}

TEST_F(ConvertTest, ProgressIsMonotonicEndsFullAndCompletionArrivesOnTheGuiThread)
{
    std::vector<std::pair<double, double>> events;
    bool completedOnGuiThread = false;
    // Each progress event is checked in its slot to arrive on the application's thread, and
    // OnComplete records the same.
    QObject::connect(&m_edit, &DVideoEdit::OnProcessing, [&](double pos, double span) {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        events.emplace_back(pos, span);
    });
    QObject::connect(&m_edit, &DVideoEdit::OnComplete,
                     [&] { completedOnGuiThread = QThread::currentThread() == qApp->thread(); });
    m_edit.setOutputType(2);
    m_edit.setiPodProfile(22);
    ASSERT_TRUE(convertFile(s_sources->av, out("progress.mp4"), 0.5, 3.0));
    EXPECT_TRUE(completedOnGuiThread);
    ASSERT_GE(events.size(), 2u);
    // Positions must rise strictly, not just never fall.
    for (size_t i = 1; i < events.size(); ++i)
        EXPECT_GT(events[i].first, events[i - 1].first);
    // The cut 0.5..3.0 s is 2.5 s long, so the last event is (2.5, 2.5): the position reaches the
    // full span.
    EXPECT_DOUBLE_EQ(events.back().first, 2.5);
    EXPECT_DOUBLE_EQ(events.back().second, 2.5);

    // Audio-only methods report the position on a fifth of the scale.
    events.clear();
    m_edit.ClearClips();
    m_edit.AddAudioClip(s_sources->av, 0, 3);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToWAV(out("progress.wav"), 2, 44100, 2); }));
    ASSERT_FALSE(events.empty());
    // The WAV covers 0..3 s: the span is 3.0, and the position is 3.0 / 5 = 0.6.
    EXPECT_DOUBLE_EQ(events.back().first, 3.0 / 5);
    EXPECT_DOUBLE_EQ(events.back().second, 3.0);
}

TEST_F(ConvertTest, StopKeepsAValidShorterFileAndSilencesTheStoppedJob)
{
    m_edit.setOutputType(2);
    m_edit.setiPodProfile(30); // 640x480 H.264: slow enough to stop in the middle
    m_edit.ClearClips();
    m_edit.AddVideoClip(s_sources->longAv, 0, 20, 0);
    m_edit.AddAudioClip(s_sources->longAv, 0, 20);
    int completions = 0;
    QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { ++completions; });
    bool stopped = false;
    QElapsedTimer sinceStop;
    // Stops from inside the progress slot once the position passes 1 s. Any progress event after
    // that fails the expectation at the top of this slot.
    QObject::connect(&m_edit, &DVideoEdit::OnProcessing, [&](double pos, double) {
        EXPECT_FALSE(stopped) << "progress after the stop";
        if (!stopped && pos > 1.0) {
            stopped = true;
            sinceStop.start();
            m_edit.StopConvert();
        }
    });
    ASSERT_TRUE(run([&] { return m_edit.ConvertToFile(out("stopped.mp4")); }));
    EXPECT_TRUE(stopped);
    // One completion: the stopped job still signals OnComplete once, and it reports success
    // because what it had written is kept as a valid file.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    const test::Probed p = test::probe(out("stopped.mp4"));
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.count("video"), 1);
    EXPECT_EQ(p.count("audio"), 1);
    EXPECT_GT(p.duration, 0.5);
    // Between 0.5 and 10 s of the 20 s source: cut off early, yet not empty.
    EXPECT_LT(p.duration, 10.0);
    EXPECT_TRUE(test::decodeFully(out("stopped.mp4")).ok);
    EXPECT_EQ(filesInOutput(), QStringList{"stopped.mp4"});
}

TEST_F(ConvertTest, AStoppedJobsCompletionNeverEndsTheNextJob)
{
    m_edit.setOutputType(2);
    m_edit.setiPodProfile(30);
    int completions = 0;
    QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { ++completions; });
    m_edit.ClearClips();
    m_edit.AddVideoClip(s_sources->longAv, 0, 20, 0);
    m_edit.AddAudioClip(s_sources->longAv, 0, 20);
    // Started without run(), so the test does not wait for it; it is stopped at once, before or
    // near its first frame.
    ASSERT_TRUE(m_edit.ConvertToFile(out("first.mp4")));
    m_edit.StopConvert();
    m_edit.setOutputType(0);
    m_edit.setUseVideoCompressor(false);
    m_edit.setUseAudioCompressor(false);
    m_edit.setOutputFileWidth(160);
    m_edit.setOutputFileHeight(120);
    // The second job's run() returns on the first OnComplete it sees. A late completion from the
    // stopped job would end the wait before the AVI was written.
    ASSERT_TRUE(convertFile(s_sources->av, out("second.avi"), 0, 1));
    QElapsedTimer t;
    t.start();
    // Waits 300 ms more so that a late completion of the stopped job still has time to arrive and
    // be counted.
    while (t.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    // This single completion is the second job's own, so any completion of the stopped job would
    // make it two.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(m_edit.lastJobSucceeded());
    judge(out("second.avi"), {"rawvideo", 160, 120, "pcm_s16le", 44100, 2}, 1.0);
    // The stopped job kept what it had made, or nothing when it was stopped before its first frame.
    if (QFile::exists(out("first.mp4"))) {
        EXPECT_TRUE(test::decodeFully(out("first.mp4")).ok);
    }
    EXPECT_FALSE(filesInOutput().join(' ').contains(".part"));
}

// The partial file beside the output is short, so a final name of 255 bytes converts.
TEST_F(ConvertTest, LongestOutputNameConverts)
{
    // 251 characters plus ".avi" makes a 255-byte name, the longest a single name can be on common
    // filesystems.
    const QString name = QString(251, QLatin1Char('n')) + QStringLiteral(".avi");
    m_edit.setOutputType(0);
    m_edit.setUseVideoCompressor(true);
    m_edit.setVideoCompressor(1);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    ASSERT_TRUE(convertFile(s_sources->av, out(name), 0, 1));
    EXPECT_TRUE(m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
    // Only the final name remains, so the partial file was renamed or removed and nothing else was
    // left beside it.
    EXPECT_EQ(filesInOutput(), QStringList{name});
    EXPECT_TRUE(test::decodeFully(out(name)).ok);
}

TEST_F(ConvertTest, BadSourcesAndOutputsFailCleanly)
{
    QFile src(s_sources->av);
    ASSERT_TRUE(src.open(QIODevice::ReadOnly));
    const QByteArray whole = src.readAll();
    src.close();
    auto write = [&](const char* name, const QByteArray& bytes) {
        QFile f(out(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return out(name);
    };
    // The fixed seed 11 makes the random bytes the same on every run, so a failure can be
    // reproduced.
    QByteArray noise(100000, '\0');
    QRandomGenerator rng(11);
    for (char& c : noise)
        c = char(rng.bounded(256));
    const QString empty = write("empty.avi", {});
    const QString random = write("random.avi", noise);
    const QString truncated = write("truncated.avi", whole.left(whole.size() / 3));
    // exists.avi holds a known text, so the check further down can prove it was not overwritten.
    const QString existing = write("exists.avi", "keep me");
    const QStringList before = filesInOutput();

    m_edit.setOutputType(0);
    m_edit.setUseVideoCompressor(true);
    m_edit.setVideoCompressor(1);
    m_edit.setOutputFileWidth(320);
    m_edit.setOutputFileHeight(240);
    // Each unreadable source, whether empty, random bytes or missing, must fail as
    // SourceUnreadable whether or not the job starts, so the return value is ignored.
    for (const QString& bad : {empty, random, out("missing.avi")}) {
        SCOPED_TRACE(bad.toStdString());
        m_edit.ClearClips();
        m_edit.AddVideoClip(bad, 0, 3, 0);
        m_edit.AddAudioClip(bad, 0, 3);
        const bool started = run([&] { return m_edit.ConvertToFile(out("result.avi")); });
        EXPECT_FALSE(m_edit.lastJobSucceeded());
        EXPECT_FALSE(m_edit.lastJobError().isEmpty());
        EXPECT_EQ(m_edit.lastJobFailure(), FailureKind::SourceUnreadable) << m_edit.lastJobError().toStdString();
        (void)started;
        EXPECT_EQ(filesInOutput(), before);
    }

    // A truncated source whose data breaks off fails, and leaves no partial output.
    ASSERT_TRUE(convertFile(truncated, out("partial.avi"), 0, 3));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_TRUE(m_edit.lastJobError().contains("breaks off")) << m_edit.lastJobError().toStdString();
    EXPECT_EQ(m_edit.lastJobFailure(), FailureKind::SourceDamaged);
    EXPECT_EQ(filesInOutput(), before);

    // An existing output is never written over.
    EXPECT_FALSE(convertFile(s_sources->av, existing, 0, 1));
    EXPECT_TRUE(m_edit.lastJobError().contains("exists"));
    EXPECT_EQ(m_edit.lastJobFailure(), FailureKind::NameTaken);
    QFile kept(existing);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));

    // A missing output folder, an empty clip list, a profile file that is not there.
    EXPECT_FALSE(convertFile(s_sources->av, out("no/such/folder/x.avi"), 0, 1));
    m_edit.ClearClips();
    EXPECT_FALSE(m_edit.ConvertToFile(out("nothing.avi")));
    m_edit.setOutputType(1);
    m_edit.setWMVCustomFileName(m_out.path()); // a folder, as the system passes for an unknown entry
    EXPECT_FALSE(convertFile(s_sources->av, out("x.wmv"), 0, 1));
    EXPECT_EQ(filesInOutput(), before);

    // The source is untouched.
    QFile again(s_sources->av);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), whole);
}

} // namespace
} // namespace kdo
