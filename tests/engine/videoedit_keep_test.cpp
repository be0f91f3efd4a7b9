// Streams kept as they are: which streams each format copies from which source, byte for byte, and
// cuts that start and end on the marked frames while copying between key frames. Real conversions
// on media made at test time, judged by ffprobe's packet hashes and a full decode.
#include "engine/editor/ffmpegvideoedit.h"
#include "support/media.h"
#include "support/picturesources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <map>

namespace kdo {
namespace {

constexpr int kJobTimeoutMs = 120000;

QByteArray ffprobe(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), QStringList{"-v", "error", "-of", "json"} + args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "ffprobe " << args.join(' ').toStdString() << ": " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// The data hashes of the packets of the first stream of `type` ("v" or "a"), in file order.
QStringList packetHashes(const QString& path, const char* type)
{
    const QJsonObject root = QJsonDocument::fromJson(
                                 ffprobe({"-select_streams", QStringLiteral("%1:0").arg(type), "-show_packets",
                                          "-show_data_hash", "md5", "-show_entries", "packet=data_hash", path}))
                                 .object();
    QStringList hashes;
    for (const QJsonValue& p : root.value("packets").toArray())
        hashes << p.toObject().value("data_hash").toString();
    return hashes;
}

// Where the first stream of `type` starts, seconds: by its first packets, an encoder's priming
// included (which MP4 hides behind its edit list), or by its first decoded frames, where the
// decoder has dropped the priming that the file signals.
enum class Start { Packets, Frames };
double startTime(const QString& path, const char* type, Start by = Start::Packets)
{
    const QString entry = by == Start::Packets ? QStringLiteral("packet") : QStringLiteral("frame");
    const QJsonObject root = QJsonDocument::fromJson(
                                 ffprobe({"-select_streams", QStringLiteral("%1:0").arg(type), "-read_intervals",
                                          "%+#8", "-show_entries", entry + "=pts_time", path}))
                                 .object();
    double earliest = 1e9;
    for (const QJsonValue& p : root.value(entry + "s").toArray())
        earliest = std::min(earliest, p.toObject().value("pts_time").toString().toDouble());
    return earliest;
}

// A numbered picture: every frame's mean brightness is 40 + its number, with a little noise so
// that frames are as large as real pictures.
QStringList countedInput(double seconds)
{
    return {
        "-f",
        "lavfi",
        "-i",
        QStringLiteral("color=c=black:s=320x240:r=25:d=%1,geq=lum=40+N+16*(random(1)-0.5):cb=128:cr=128").arg(seconds),
        "-f",
        "lavfi",
        "-i",
        QStringLiteral("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds),
        "-ac",
        "2"};
}

const QStringList kOneSecondGops{"-g", "25", "-keyint_min", "25", "-sc_threshold", "0"};

struct Sources {
    QTemporaryDir dir;
    std::map<QString, QString> files;
};

enum class Job { File, AudioFile, Mp3 };

struct Target {
    const char* name;
    int outputType;
    const char* extension;
    Job job = Job::File;
};

const Target kMkv{"mkv", OutputTypeMkv, "mkv"};
const Target kWebm{"webm", OutputTypeWebm, "webm"};
const Target kHevcMp4{"hevc", OutputTypeHevcMp4, "mp4"};
const Target kM4a{"m4a", OutputTypeMp4, "m4a", Job::AudioFile};
const Target kFlac{"flac", OutputTypeFlac, "flac", Job::AudioFile};
const Target kOpus{"opus", OutputTypeOpus, "opus", Job::AudioFile};
const Target kMp3{"mp3", 0, "mp3", Job::Mp3};

class KeepTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        s_sources = new Sources;
        const auto make = [](const char* name, const QString& file, const QStringList& args) {
            const QString path = s_sources->dir.filePath(file);
            ASSERT_TRUE(test::runFfmpeg(args + QStringList{path})) << name;
            s_sources->files[QLatin1String(name)] = path;
        };
        const QStringList av = countedInput(4);
        const QStringList x264 = QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-bf", "3"} + kOneSecondGops;
        const QStringList aac{"-c:a", "aac", "-b:a", "128k"};
        make("h264", "h264.mp4", av + x264 + aac);
        // Key frames every 24 frames, each an I-frame that the B-frames before it in showing order
        // refer to, and come after it in decoding order: open groups with leading pictures.
        make("h264open", "h264open.mp4",
             av
                 + QStringList{"-c:v", "libx264", "-preset", "veryfast", "-bf", "3", "-b_strategy", "0", "-x264-params",
                               "open-gop=1:b-adapt=0", "-g", "24", "-keyint_min", "24", "-sc_threshold", "0"}
                 + aac);
        make("hevc", "hevc.mp4",
             av
                 + QStringList{"-c:v", "libx265", "-preset", "ultrafast", "-tag:v", "hvc1", "-x265-params",
                               "log-level=error:keyint=25:min-keyint=25:scenecut=0:open-gop=0:bframes=2"}
                 + aac);
        make("vp9", "vp9.webm",
             av + QStringList{"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8", "-b:v", "800k"}
                 + kOneSecondGops + QStringList{"-c:a", "libopus", "-b:a", "96k"});
        make("av1", "av1.mkv",
             av + QStringList{"-c:v", "libsvtav1", "-preset", "12", "-g", "25", "-c:a", "libopus", "-b:a", "96k"});
        const QStringList tone = countedInput(4).mid(4);
        make("aac", "aac.m4a", tone + aac);
        make("mp3", "mp3.mp3", tone + QStringList{"-c:a", "libmp3lame", "-b:a", "128k"});
        make("flac", "flac.flac", tone + QStringList{"-c:a", "flac"});
        make("opus", "opus.opus", tone + QStringList{"-c:a", "libopus", "-b:a", "96k"});
        make("rotated", "rotated.mp4", {"-i", s_sources->files["hevc"], "-c", "copy", "-metadata:s:v", "rotate=90"});
        make("anamorphic", "anamorphic.mp4", av + QStringList{"-vf", "setsar=4/3"} + x264 + aac);
        make("interlaced", "interlaced.mkv",
             av + QStringList{"-flags", "+ildct+ilme", "-x264-params", "tff=1"} + x264 + aac);
        s_sources->files["pq"] = test::makePictureSource(test::PictureKind::Pq, s_sources->dir.path());
    }

    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    static QString source(const char* name) { return s_sources->files.at(QLatin1String(name)); }
    QString out(const QString& name) const { return m_out.filePath(name); }

    bool run(const std::function<bool()>& start)
    {
        bool done = false;
        const auto c = QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { done = true; });
        const bool started = start();
        QElapsedTimer t;
        t.start();
        while (started && !done && t.elapsed() < kJobTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(c);
        EXPECT_TRUE(!started || done) << "no OnComplete";
        return started;
    }

    // Converts `from` (its span begin..end) as `target` with `settings`; true when the job made its file.
    bool convert(const QString& from, const Target& target, const QString& output, EncodingSettings settings = {},
                 double begin = 0, double end = kClipToSourceEnd)
    {
        // The encoded streams of these small clips take the quickest settings; WebM takes VP9.
        settings.speed = EncoderSpeed::Faster;
        if (target.outputType == OutputTypeWebm)
            settings.videoCodec = VideoCodec::Vp9;
        m_edit.setOutputType(target.outputType);
        m_edit.setiPodProfile(2);
        m_edit.setEncodingSettings(settings);
        m_edit.setAudioChannels(2);
        m_edit.ClearClips();
        if (target.job == Job::File)
            m_edit.AddVideoClip(from, begin, end, 0);
        m_edit.AddAudioClip(from, begin, end);
        const bool started = run([&] {
            return target.job == Job::Mp3 ? m_edit.ConvertToMP3(output, 48000, m_mp3Kbps)
                                          : m_edit.ConvertToFile(output);
        });
        EXPECT_TRUE(started && m_edit.lastJobSucceeded()) << m_edit.lastJobError().toStdString();
        return started && m_edit.lastJobSucceeded();
    }

    static inline Sources* s_sources = nullptr;
    QTemporaryDir m_out;
    FfmpegVideoEdit m_edit;
    int m_mp3Kbps = 128;
};

enum class Route { None, Copied, Encoded };

struct KeepCase {
    const char* name;
    const char* source;
    Target target;
    Route video;
    Route audio;
    std::function<void(EncodingSettings&)> settings = {}; // empty: the defaults
    const char* why = "";                                 // a word of the reason an encoded stream gives
};

Route routeOf(const QString& codec, StreamRoute route)
{
    if (codec.isEmpty())
        return Route::None;
    return route == StreamRoute::Encoded ? Route::Encoded : Route::Copied;
}

// Each source into each format that offers its codecs, and the changes that make a stream encoded.
TEST_F(KeepTest, FormatsCopyTheStreamsTheyHoldByteForByte)
{
    const std::vector<KeepCase> cases{
        {"H264AacToMatroska", "h264", kMkv, Route::Copied, Route::Copied},
        {"H264AacToWebm", "h264", kWebm, Route::Encoded, Route::Encoded, {}, "offer"},
        {"H264AacToHevcMp4", "h264", kHevcMp4, Route::Encoded, Route::Copied, {}, "offer"},
        {"HevcAacToHevcMp4", "hevc", kHevcMp4, Route::Copied, Route::Copied},
        {"HevcAacToMatroska", "hevc", kMkv, Route::Copied, Route::Copied},
        {"Vp9OpusToWebm", "vp9", kWebm, Route::Copied, Route::Copied},
        {"Av1OpusToWebm", "av1", kWebm, Route::Copied, Route::Copied},
        {"Av1OpusToMatroska", "av1", kMkv, Route::Copied, Route::Copied},
        {"AacToM4a", "aac", kM4a, Route::None, Route::Copied},
        {"Mp3ToMp3", "mp3", kMp3, Route::None, Route::Copied},
        {"FlacToFlac", "flac", kFlac, Route::None, Route::Copied},
        {"OpusToOpus", "opus", kOpus, Route::None, Route::Copied},
        {"RotatedToHevcMp4", "rotated", kHevcMp4, Route::Copied, Route::Copied},
        {"RotatedToMatroska", "rotated", kMkv, Route::Encoded, Route::Copied, {}, "turned"},
        {"AnamorphicToMatroska", "anamorphic", kMkv, Route::Copied, Route::Copied},
        {"InterlacedToMatroska", "interlaced", kMkv, Route::Encoded, Route::Copied, {}, "deinterlaced"},
        {"HdrToHevcMp4", "pq", kHevcMp4, Route::Copied, Route::None},
        {"HdrToSdrHevcMp4", "pq", kHevcMp4, Route::Encoded, Route::None, [](EncodingSettings& s) { s.hdrToSdr = true; },
         "SDR"},
        {"KeepOff", "h264", kMkv, Route::Encoded, Route::Encoded, [](EncodingSettings& s) { s.keepFitting = false; },
         "off"},
        {"SmallerAudioBitRate", "h264", kMkv, Route::Copied, Route::Encoded,
         [](EncodingSettings& s) { s.audioBitrate = 96000; }, "bit rate"},
    };
    for (const KeepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString from = source(c.source);
        const QString output = out(
            QStringLiteral("%1.%2").arg(QLatin1String(c.name), QLatin1String(c.target.extension)));
        EncodingSettings settings;
        if (c.settings)
            c.settings(settings);
        ASSERT_TRUE(convert(from, c.target, output, settings));
        const PlanFacts facts = m_edit.lastJobPlan();
        EXPECT_EQ(routeOf(facts.videoCodec, facts.videoRoute), c.video) << facts.videoWhy.toStdString();
        EXPECT_EQ(routeOf(facts.audioCodec, facts.audioRoute), c.audio) << facts.audioWhy.toStdString();
        if (c.video == Route::Copied) {
            EXPECT_EQ(packetHashes(output, "v"), packetHashes(from, "v"));
        }
        if (c.audio == Route::Copied) {
            EXPECT_EQ(packetHashes(output, "a"), packetHashes(from, "a"));
        }
        const QString why = facts.videoWhy + facts.audioWhy;
        EXPECT_TRUE(why.contains(QLatin1String(c.why))) << why.toStdString();

        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, test::decodeFully(from).seconds, 0.1);
        // A copied sound track keeps its priming packets before the picture, as the source has
        // them; an encoded one starts where the source's sound is heard, its own priming dropped.
        if (c.video != Route::None && c.audio != Route::None) {
            const Start by = c.audio == Route::Copied ? Start::Packets : Start::Frames;
            EXPECT_NEAR(startTime(output, "a", by) - startTime(output, "v", by),
                        startTime(from, "a", by) - startTime(from, "v", by), 0.02);
        }
    }
}

TEST_F(KeepTest, KeptPicturesKeepTheirTurnPixelShapeAndMp4Tag)
{
    const QString rotated = out("rotated.mp4");
    ASSERT_TRUE(convert(source("rotated"), kHevcMp4, rotated));
    EXPECT_EQ(test::probePicture(rotated).shownWidth, 240);
    EXPECT_EQ(test::probe(rotated).first("video")->tag, "hvc1");

    const QString wide = out("anamorphic.mkv");
    ASSERT_TRUE(convert(source("anamorphic"), kMkv, wide));
    EXPECT_NEAR(test::probePicture(wide).sampleAspect, 4.0 / 3.0, 0.01);

    const QString hdr = out("hdr.mp4");
    ASSERT_TRUE(convert(source("pq"), kHevcMp4, hdr));
    EXPECT_EQ(test::probePicture(hdr).transfer, "smpte2084");
    EXPECT_TRUE(test::probePicture(hdr).sideData.contains("Mastering display metadata"));
}

TEST_F(KeepTest, AnMp3AtAnotherRateChannelsOrHigherBitRateIsEncoded)
{
    m_mp3Kbps = 64;
    ASSERT_TRUE(convert(source("mp3"), kMp3, out("smaller.mp3")));
    EXPECT_EQ(m_edit.lastJobPlan().audioRoute, StreamRoute::Encoded);
    m_mp3Kbps = 128;
    m_edit.setAudioChannels(1);
    m_edit.ClearClips();
    m_edit.AddAudioClip(source("mp3"), 0, kClipToSourceEnd);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToMP3(out("mono.mp3"), 48000, 128); }));
    EXPECT_EQ(m_edit.lastJobPlan().audioRoute, StreamRoute::Encoded);
    m_edit.setAudioChannels(2);
    m_edit.ClearClips();
    m_edit.AddAudioClip(source("mp3"), 0, kClipToSourceEnd);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToMP3(out("rate.mp3"), 44100, 128); }));
    EXPECT_EQ(m_edit.lastJobPlan().audioRoute, StreamRoute::Encoded);
}

struct CutCase {
    const char* name;
    double begin;
    double end; // kClipToSourceEnd: to the source's end
    int firstFrame;
    int frames;
};

// The mean brightness of each picture of `path` as it is stored: a sound that starts a little before
// the first picture (its packet nearest the mark) must not make the decoder repeat that picture.
std::vector<int> storedLumas(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"),
            {"-hide_banner", "-nostdin", "-v", "error", "-i", path, "-map", "0:v:0", "-vsync", "passthrough", "-vf",
             "scale=8:8", "-pix_fmt", "yuv420p", "-f", "rawvideo", "-"});
    std::vector<int> lumas;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        ADD_FAILURE() << "cannot decode " << path.toStdString();
        return lumas;
    }
    const QByteArray bytes = p.readAllStandardOutput();
    // 64 luma bytes, then 2 x 16 chroma bytes a frame.
    for (qsizetype at = 0; at + 96 <= bytes.size(); at += 96) {
        int sum = 0;
        for (qsizetype i = 0; i < 64; ++i)
            sum += static_cast<unsigned char>(bytes[at + i]);
        lumas.push_back((sum + 32) / 64);
    }
    return lumas;
}

// The output's frames are the source's frames firstFrame .. firstFrame + frames - 1, by content.
void expectFrames(const QString& output, const CutCase& c)
{
    const std::vector<int> lumas = storedLumas(output);
    ASSERT_EQ(int(lumas.size()), c.frames);
    EXPECT_NEAR(lumas.front(), 40 + c.firstFrame, 2);
    EXPECT_NEAR(lumas.back(), 40 + c.firstFrame + c.frames - 1, 2);
    const test::Decoded decoded = test::decodeFully(output);
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
}

// Marks on key frames (every 25th frame), just after and before them, on a B-frame, at the first
// and at the last frame of a source with B-frames and closed groups.
TEST_F(KeepTest, CutsStartAndEndOnTheMarkedFramesAndCopyBetweenKeyFrames)
{
    const QStringList sourceHashes = packetHashes(source("h264"), "v");
    for (const CutCase& c :
         {CutCase{"OnKeyFrames", 1.0, 3.0, 25, 50}, CutCase{"JustAfter", 1.04, 3.48, 26, 61},
          CutCase{"JustBefore", 0.96, 2.96, 24, 50}, CutCase{"OnABFrame", 1.08, 3.12, 27, 51},
          CutCase{"FromTheFirst", 0.0, 2.52, 0, 63}, CutCase{"ToTheLast", 1.2, kClipToSourceEnd, 30, 70}}) {
        SCOPED_TRACE(c.name);
        const QString output = out(QStringLiteral("%1.mkv").arg(QLatin1String(c.name)));
        ASSERT_TRUE(convert(source("h264"), kMkv, output, {}, c.begin, c.end));
        const PlanFacts facts = m_edit.lastJobPlan();
        EXPECT_EQ(facts.videoRoute, StreamRoute::CutAroundMarks) << facts.videoWhy.toStdString();
        EXPECT_EQ(facts.audioRoute, StreamRoute::Copied) << facts.audioWhy.toStdString();
        expectFrames(output, c);
        // Every whole group of pictures between the marks went in as it was, but for the first key
        // frame after encoded pictures, which brings the source's parameter sets again.
        const QStringList hashes = packetHashes(output, "v");
        const int copied = int(
            std::count_if(hashes.begin(), hashes.end(), [&](const QString& h) { return sourceHashes.contains(h); }));
        EXPECT_GE(copied, 24) << copied << " of " << hashes.size();
        // The sound lies against the first picture as in the source, within 20 ms.
        EXPECT_NEAR(startTime(output, "a"), startTime(output, "v"), 0.02);
        EXPECT_NEAR(test::probe(output).duration, c.frames / 25.0, 0.05);
    }
}

TEST_F(KeepTest, H265AndVp9CutsAroundTheMarksDecodeCleanly)
{
    const CutCase c{"Hevc", 1.04, 3.48, 26, 61};
    for (const auto& [name, target] : {std::pair{"hevc", kHevcMp4}, std::pair{"vp9", kWebm}}) {
        SCOPED_TRACE(name);
        const QString output = out(
            QStringLiteral("cut-%1.%2").arg(QLatin1String(name), QLatin1String(target.extension)));
        ASSERT_TRUE(convert(source(name), target, output, {}, c.begin, c.end));
        EXPECT_EQ(m_edit.lastJobPlan().videoRoute, StreamRoute::CutAroundMarks)
            << m_edit.lastJobPlan().videoWhy.toStdString();
        expectFrames(output, c);
    }
}

// Open groups' leading pictures refer to the group before: the span is encoded instead, exactly.
TEST_F(KeepTest, AnOpenGopSourceFallsBackToEncodingAndSaysWhy)
{
    const CutCase c{"Open", 1.04, 3.48, 26, 61};
    const QString output = out("open.mkv");
    ASSERT_TRUE(convert(source("h264open"), kMkv, output, {}, c.begin, c.end));
    const PlanFacts facts = m_edit.lastJobPlan();
    EXPECT_EQ(facts.videoRoute, StreamRoute::Encoded);
    EXPECT_TRUE(facts.videoWhy.contains(QLatin1String("open"))) << facts.videoWhy.toStdString();
    expectFrames(output, c);
}

// The first groups are whole and copied, but the one the end mark falls in starts with pictures that
// refer to the group before it: the cut is found unsafe while it is made, its file goes, and the
// span is encoded instead.
TEST_F(KeepTest, ACutFoundUnsafeMidwayIsEncodedAgainFromItsStart)
{
    const CutCase c{"Midway", 0.0, 2.48, 0, 62};
    const QString output = out("midway.mkv");
    ASSERT_TRUE(convert(source("h264open"), kMkv, output, {}, c.begin, c.end));
    const PlanFacts facts = m_edit.lastJobPlan();
    EXPECT_EQ(facts.videoRoute, StreamRoute::Encoded);
    EXPECT_TRUE(facts.videoWhy.contains(QLatin1String("end mark"))) << facts.videoWhy.toStdString();
    expectFrames(output, c);
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"midway.mkv"});
}

// A copied stream whose data ends before its header says fails as an encoded one does, and leaves
// no file.
TEST_F(KeepTest, ACopiedSourceCutShortFailsWithItsReason)
{
    const QString whole = out("whole.mkv");
    ASSERT_TRUE(test::runFfmpeg({"-i", source("h264"), "-c", "copy", whole}));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() * 6 / 10);
    file.close();
    m_edit.setOutputType(OutputTypeMkv);
    m_edit.setEncodingSettings({});
    m_edit.ClearClips();
    m_edit.AddVideoClip(whole, 0, kClipToSourceEnd, 0);
    m_edit.AddAudioClip(whole, 0, kClipToSourceEnd);
    ASSERT_TRUE(run([&] { return m_edit.ConvertToFile(out("short.mkv")); }));
    EXPECT_FALSE(m_edit.lastJobSucceeded());
    EXPECT_TRUE(m_edit.lastJobFailure() == FailureKind::SourceTruncated
                || m_edit.lastJobFailure() == FailureKind::SourceDamaged)
        << m_edit.lastJobError().toStdString();
    EXPECT_EQ(QDir(m_out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"whole.mkv"});
}

TEST_F(KeepTest, AudioOnlyCutsEndAtThePacketNearestEachMark)
{
    const QString output = out("cut.m4a");
    ASSERT_TRUE(convert(source("aac"), kM4a, output, {}, 1.0, 2.5));
    EXPECT_EQ(m_edit.lastJobPlan().audioRoute, StreamRoute::Copied);
    EXPECT_NEAR(test::decodeFully(output).seconds, 1.5, 0.03);
    // FLAC's packets are too long to cut there: the cut is encoded, losslessly.
    ASSERT_TRUE(convert(source("flac"), kFlac, out("cut.flac"), {}, 1.0, 2.5));
    EXPECT_EQ(m_edit.lastJobPlan().audioRoute, StreamRoute::Encoded);
    EXPECT_NEAR(test::decodeFully(out("cut.flac")).seconds, 1.5, 0.01);
}

} // namespace
} // namespace kdo
