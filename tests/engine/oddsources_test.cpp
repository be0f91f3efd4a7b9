// Sources nobody here would make on purpose, as they turn up: frames at two rates, a subtitle that
// runs far past the picture with a container length of 4000 s, chapters past the end, a cover that
// claims an impossible size, a few damaged AAC packets among good ones. Each converts right in the
// formats it concerns, judged by ffprobe as a user would (every stream, the frame timing, the
// length), or fails with the reason that names its cause.
#include "engine/av/avoutput.h"
#include "engine/convert/conversionjob.h"
#include "support/media.h"
#include "support/tracksources.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

namespace kdo {
namespace {

constexpr double kFrame30 = 1.0 / 30;
constexpr double kFrame24 = 1.0 / 24;

QStringList lavfi(const QString& graph)
{
    return {"-f", "lavfi", "-i", graph};
}

struct Packet {
    double start = 0;
    double end = 0;
    qint64 pos = -1;
    qint64 size = 0;
};

// The packets of the streams ffprobe's `selector` picks, in file order.
QList<Packet> packetsOf(const QString& path, const QString& selector)
{
    QProcess p;
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", selector, "-show_entries",
                                        "packet=pts_time,duration_time,pos,size", "-of", "json", path});
    QList<Packet> packets;
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return packets;
    for (const QJsonValue& v : QJsonDocument::fromJson(p.readAllStandardOutput()).object().value("packets").toArray()) {
        const QJsonObject o = v.toObject();
        Packet packet;
        packet.start = o.value("pts_time").toString().toDouble();
        packet.end = packet.start + o.value("duration_time").toString().toDouble();
        packet.pos = o.value("pos").toString().toLongLong();
        packet.size = o.value("size").toString().toLongLong();
        packets << packet;
    }
    return packets;
}

// Where the sound of `path` starts and ends, seconds: its first packet's start, its last one's end.
std::pair<double, double> soundSpan(const QString& path)
{
    const QList<Packet> packets = packetsOf(path, "a:0");
    return packets.isEmpty() ? std::pair{0.0, 0.0} : std::pair{packets.first().start, packets.last().end};
}

// The subtitle entries of `path` that say something: MP4 timed text fills the gaps between them
// with empty samples.
QList<Packet> subtitleEntries(const QString& path)
{
    QList<Packet> entries = packetsOf(path, "s:0");
    entries.removeIf([](const Packet& p) { return p.size <= 2; });
    return entries;
}

// How many of a video's frames are shown for each frame length, by the length in milliseconds.
std::map<int, int> frameLengths(const QString& path)
{
    QList<double> starts;
    for (const Packet& p : packetsOf(path, "v:0"))
        starts << p.start;
    std::sort(starts.begin(), starts.end());
    std::map<int, int> lengths;
    for (qsizetype i = 1; i < starts.size(); ++i)
        ++lengths[int(std::lround((starts[i] - starts[i - 1]) * 1000))];
    return lengths;
}

int framesNear(const std::map<int, int>& lengths, double seconds)
{
    int n = 0;
    for (const auto& [ms, count] : lengths)
        if (std::abs(ms - seconds * 1000) <= 1.5)
            n += count;
    return n;
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// PNG's check sum (CRC-32) of a chunk's type and data.
quint32 pngChecksum(const char* data, int size)
{
    quint32 crc = 0xFFFFFFFFu;
    for (int i = 0; i < size; ++i) {
        crc ^= static_cast<unsigned char>(data[i]);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The first PNG picture in the file claims to be 2^31 pixels wide (its header's check sum fixed,
// so only the size is wrong).
bool claimImpossibleCoverSize(const QString& path)
{
    QByteArray bytes = readAll(path);
    const qsizetype header = bytes.indexOf("IHDR");
    if (header < 0)
        return false;
    qToBigEndian<quint32>(0x80000000u, bytes.data() + header + 4);
    qToBigEndian<quint32>(pngChecksum(bytes.constData() + header, 17), bytes.data() + header + 17);
    return writeAll(path, bytes);
}

// A copy of `from` whose `count` audio packets, spread over the stream, are overwritten with 0xFF.
QString damageAudio(const QString& from, const QString& to, int count)
{
    const QList<Packet> packets = packetsOf(from, "a:0");
    QByteArray bytes = readAll(from);
    const qsizetype step = packets.size() / (count + 1);
    for (int k = 1; k <= count; ++k) {
        const Packet& p = packets[k * step];
        std::fill(bytes.begin() + p.pos, bytes.begin() + p.pos + p.size, char(0xFF));
    }
    return writeAll(to, bytes) ? to : QString();
}

struct Sources {
    QTemporaryDir dir;
    QString vfr;        // 90 frames at 30 fps, then 72 at 24 fps, H.264 in MP4
    QString hostileMkv; // 4 s of picture and sound, ASS entries to 133 s and 4001 s, chapters to 4000 s
    QString hostileMp4; // the same content in MP4, timed text
    QString cutMkv;     // a plain MKV cut in half
    QStringList covers; // MP3, M4A and FLAC whose PNG cover claims a width of 2^31
    QString goodAac;    // 20 s of picture and AAC sound
    QString fewDamaged; // 3 of its 862 AAC packets damaged
    QString manyDamaged;
};

constexpr char kHostileAss[] = "[Script Info]\nScriptType: v4.00+\nPlayResX: 320\nPlayResY: 240\n\n"
                               "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, BackColour, Bold, "
                               "Italic, Alignment, MarginL, MarginR, MarginV, Encoding\n"
                               "Style: Default,Arial,20,&H00FFFFFF,&H00000000,0,0,2,10,10,10,1\n\n"
                               "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
                               "Text\n"
                               "Dialogue: 0,0:00:01.00,0:00:02.00,Default,,0,0,0,,inside\n"
                               "Dialogue: 0,0:00:03.00,0:02:13.00,Default,,0,0,0,,runs on past the picture\n"
                               "Dialogue: 0,1:06:40.00,1:06:41.00,Default,,0,0,0,,long after the end\n";
constexpr char kChaptersPastTheEnd[] = ";FFMETADATA1\n[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=2000\ntitle=One\n"
                                       "[CHAPTER]\nTIMEBASE=1/1000\nSTART=2000\nEND=4000000\ntitle=Two\n";

class OddSources : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        s = new Sources;
        const QDir dir(s->dir.path());
        s->vfr = dir.filePath("vfr.mp4");
        test::runFfmpeg(lavfi("testsrc2=s=160x120:r=30:d=3") + lavfi("testsrc2=s=160x120:r=24:d=3")
                        + QStringList{"-filter_complex", "[0][1]concat=n=2:v=1:a=0,settb=1/720", "-vsync", "vfr",
                                      "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", s->vfr});

        const QString ass = dir.filePath("hostile.ass");
        const QString chapters = dir.filePath("chapters.txt");
        writeAll(ass, kHostileAss);
        writeAll(chapters, kChaptersPastTheEnd);
        const QStringList content = lavfi("testsrc2=s=320x240:r=25:d=4") + lavfi("sine=d=4")
                                  + QStringList{"-i",   ass,       "-i",      chapters,    "-map",          "0",
                                                "-map", "1",       "-map",    "2",         "-map_chapters", "3",
                                                "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",      "yuv420p",
                                                "-c:a", "aac"};
        s->hostileMkv = dir.filePath("hostile.mkv");
        test::runFfmpeg(content + QStringList{"-c:s", "ass", s->hostileMkv});
        s->hostileMp4 = dir.filePath("hostile.mp4");
        test::runFfmpeg(content + QStringList{"-c:s", "mov_text", s->hostileMp4});

        const QString whole = dir.filePath("whole.mkv");
        test::runFfmpeg(lavfi("testsrc2=s=320x240:r=25:d=6") + lavfi("sine=d=6")
                        + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", whole});
        s->cutMkv = dir.filePath("cut.mkv");
        writeAll(s->cutMkv, readAll(whole).left(readAll(whole).size() / 2));

        const QString png = dir.filePath("cover.png");
        test::runFfmpeg(lavfi("testsrc2=s=64x64:d=1") + QStringList{"-frames:v", "1", png});
        for (const auto& [name, codec] : {std::pair{"covered.mp3", "libmp3lame"}, std::pair{"covered.m4a", "aac"},
                                          std::pair{"covered.flac", "flac"}}) {
            const QString covered = dir.filePath(name);
            if (test::runFfmpeg(lavfi("sine=d=3")
                                + QStringList{"-i", png, "-map", "0", "-map", "1", "-c:a", codec, "-c:v", "copy",
                                              "-disposition:v", "attached_pic", covered})
                && claimImpossibleCoverSize(covered))
                s->covers << covered;
        }

        s->goodAac = dir.filePath("aac.mp4");
        test::runFfmpeg(
            lavfi("testsrc2=s=160x120:r=25:d=20") + lavfi("sine=d=20:sample_rate=44100")
            + QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac", "-b:a", "96k", s->goodAac});
        s->fewDamaged = damageAudio(s->goodAac, dir.filePath("few.mp4"), 3);
        s->manyDamaged = damageAudio(s->goodAac, dir.filePath("many.mp4"), 40);
    }
    static void TearDownTestSuite()
    {
        delete s;
        s = nullptr;
    }

    // Converts all of `source` into `name` in the output folder, set up by `set`.
    JobResult convert(const QString& source, const QString& name, const std::function<void(JobRequest&)>& set)
    {
        JobRequest request;
        request.outputPath = m_out.filePath(name);
        request.videoClips = {{source, 0, kClipToSourceEnd}};
        request.audioClips = request.videoClips;
        set(request);
        const std::atomic<bool> stop{false};
        return runConversion(request, {stop, [](double, double) {}});
    }
    QString out(const QString& name) const { return m_out.filePath(name); }

    static inline Sources* s = nullptr;
    QTemporaryDir m_out;
};

std::function<void(JobRequest&)> encoded(int type, VideoCodec codec = VideoCodec::H264)
{
    return [=](JobRequest& r) {
        r.properties.outputType = type;
        r.properties.encoding.videoCodec = type == OutputTypeWebm ? VideoCodec::Vp9 : codec;
        r.properties.encoding.speed = EncoderSpeed::Faster;
        r.properties.encoding.keepFitting = false;
    };
}

// The same format with the streams that fit it copied as they are.
std::function<void(JobRequest&)> kept(int type)
{
    return [=](JobRequest& r) {
        encoded(type)(r);
        r.properties.encoding.keepFitting = true;
    };
}

std::function<void(JobRequest&)> preset(int profile)
{
    return [=](JobRequest& r) {
        r.properties.outputType = OutputTypeMp4;
        r.properties.ipodProfile = profile;
    };
}

std::function<void(JobRequest&)> aviMpeg4()
{
    return [](JobRequest& r) {
        r.properties.outputType = OutputTypeAvi;
        r.properties.useVideoCompressor = true;
        r.properties.videoCompressor = 1;
    };
}

std::function<void(JobRequest&)> mp3()
{
    return [](JobRequest& r) {
        r.kind = JobKind::Mp3;
        r.videoClips.clear();
        r.sampleRate = 44100;
        r.kbitPerSecond = 128;
        r.channels = 2;
    };
}

// Each picture keeps its own time where the container holds variable timing; a container of one
// rate takes the rate most frames keep (30), repeating the 24 fps part's frames and losing none.
TEST_F(OddSources, FramesOfTwoRatesKeepTheirTiming)
{
    ASSERT_FALSE(s->vfr.isEmpty());
    const std::map<int, int> source = frameLengths(s->vfr);
    ASSERT_EQ(framesNear(source, kFrame30), 90);
    ASSERT_EQ(framesNear(source, kFrame24), 71);
    struct Case {
        const char* output;
        std::function<void(JobRequest&)> set;
        bool variable;
    };
    const Case cases[] = {
        {"vfr.mkv", encoded(OutputTypeMkv), true},
        {"vfr-kept.mkv", kept(OutputTypeMkv), true},
        {"vfr.webm", encoded(OutputTypeWebm), true},
        {"vfr-hevc.mp4", encoded(OutputTypeHevcMp4, VideoCodec::H265), true},
        {"vfr.avi", aviMpeg4(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const JobResult result = convert(s->vfr, c.output, c.set);
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        const std::map<int, int> lengths = frameLengths(out(c.output));
        const test::Decoded decoded = test::decodeFully(out(c.output));
        // A copied stream declares no rate: the decoder's null output takes a tick from the mean
        // rate, onto which some 1/30 s frames fall twice, and says so (as for `ffmpeg -c copy`).
        const QStringList errors = decoded.errors.split('\n', Qt::SkipEmptyParts)
                                       .filter(QRegularExpression("^(?!.*non monotonically increasing dts)"));
        EXPECT_TRUE(errors.isEmpty()) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 90 * kFrame30 + 72 * kFrame24, 0.07);
        if (c.variable) {
            EXPECT_EQ(framesNear(lengths, kFrame30), 90);
            EXPECT_EQ(framesNear(lengths, kFrame24), 71);
            EXPECT_EQ(decoded.videoFrames, 162);
        } else {
            int all = 0;
            for (const auto& [ms, count] : lengths)
                all += count;
            EXPECT_EQ(framesNear(lengths, kFrame30), all) << "every frame lasts 1/30 s";
            EXPECT_GE(all, 176);
        }
    }
}

// The output lasts as long as its picture and sound: a subtitle entry running on past them is cut
// there, one starting later is left out, and so are chapters; a container length of 4000 s (from
// that subtitle) does not make the readable MKV "damaged".
TEST_F(OddSources, SubtitlesAndChaptersEndWithThePicture)
{
    struct Case {
        const char* output;
        QString source;
        std::function<void(JobRequest&)> set;
    };
    const Case cases[] = {
        {"hostile.mkv", s->hostileMkv, encoded(OutputTypeMkv)},
        {"hostile-kept.mkv", s->hostileMkv, kept(OutputTypeMkv)},
        {"hostile.webm", s->hostileMkv, encoded(OutputTypeWebm)},
        {"hostile-hevc.mp4", s->hostileMkv, encoded(OutputTypeHevcMp4, VideoCodec::H265)},
        {"hostile-preset.mp4", s->hostileMp4, preset(22)},
        {"from-mp4.mkv", s->hostileMp4, encoded(OutputTypeMkv)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        ASSERT_FALSE(c.source.isEmpty());
        const JobResult result = convert(c.source, c.output, c.set);
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        const QJsonObject probed = test::probeAll(out(c.output));
        EXPECT_NEAR(probed.value("format").toObject().value("duration").toString().toDouble(), 4.0, 0.15);
        const QList<Packet> entries = subtitleEntries(out(c.output));
        ASSERT_EQ(entries.size(), 2);
        EXPECT_NEAR(entries[0].end, 2.0, 0.05);
        EXPECT_NEAR(entries[1].start, 3.0, 0.05);
        EXPECT_NEAR(entries[1].end, 4.0, 0.1);
        const QJsonArray chapters = probed.value("chapters").toArray();
        ASSERT_EQ(chapters.size(), 2);
        EXPECT_NEAR(chapters[1].toObject().value("end_time").toString().toDouble(), 4.0, 0.1);
        const test::Decoded decoded = test::decodeFully(out(c.output));
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 4.0, 0.1);
    }

    // A file really cut short still fails as one.
    const JobResult cut = convert(s->cutMkv, "cut.mkv", encoded(OutputTypeMkv));
    EXPECT_FALSE(cut.succeeded);
    EXPECT_TRUE(cut.kind == FailureKind::SourceTruncated || cut.kind == FailureKind::SourceDamaged)
        << cut.error.toStdString();
}

// A cover no format can carry (it claims to be 2^31 pixels wide) is left out and said; the sound
// and tags are converted as ever.
TEST_F(OddSources, ACoverThatCannotBeCarriedIsLeftOut)
{
    ASSERT_EQ(s->covers.size(), 3);
    struct Case {
        const char* output;
        std::function<void(JobRequest&)> set;
    };
    const Case cases[] = {
        {"cover.mp3", mp3()},
        {"cover.m4a", preset(1)},
        {"cover.flac", encoded(OutputTypeFlac)},
        {"cover.opus", encoded(OutputTypeOpus)},
    };
    for (const QString& source : s->covers) {
        for (const Case& c : cases) {
            const QString name = QFileInfo(source).suffix() + "-" + c.output;
            SCOPED_TRACE(name.toStdString());
            const JobResult result = convert(source, name, c.set);
            ASSERT_TRUE(result.succeeded) << result.error.toStdString();
            EXPECT_TRUE(result.note.contains("cover picture was left out")) << result.note.toStdString();
            const QJsonObject probed = test::probeAll(out(name));
            EXPECT_EQ(test::streamsOf(probed, "audio").size(), 1);
            EXPECT_TRUE(test::streamsOf(probed, "picture").isEmpty());
            EXPECT_NEAR(probed.value("format").toObject().value("duration").toString().toDouble(), 3.0, 0.1);
        }
    }
}

// A few damaged AAC packets play as silence for their length, so the sound keeps its length and
// its place beside the picture, and the result names them; a track with more than 1 % damaged
// fails with the damage as its reason.
TEST_F(OddSources, AFewDamagedAudioPacketsBecomeSilence)
{
    ASSERT_FALSE(s->fewDamaged.isEmpty());
    ASSERT_FALSE(s->manyDamaged.isEmpty());
    struct Case {
        const char* output;
        std::function<void(JobRequest&)> set;
    };
    const Case cases[] = {
        {"few.mkv", encoded(OutputTypeMkv)},
        {"few.mp4", preset(22)},
        {"few.mp3", mp3()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const QString good = QString("good-") + c.output;
        ASSERT_TRUE(convert(s->goodAac, good, c.set).succeeded);
        const JobResult result = convert(s->fewDamaged, c.output, c.set);
        ASSERT_TRUE(result.succeeded) << result.error.toStdString();
        EXPECT_TRUE(result.note.contains("3 of its")) << result.note.toStdString();
        const test::Decoded decoded = test::decodeFully(out(c.output));
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        // The sound lies where the undamaged source's lies, to the sample frame.
        const auto [start, end] = soundSpan(out(c.output));
        const auto [goodStart, goodEnd] = soundSpan(out(good));
        EXPECT_NEAR(start, goodStart, 0.001);
        EXPECT_NEAR(end, goodEnd, 0.001);
        EXPECT_GT(test::meanVolumeDb(out(c.output)), -40.0);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const JobResult result = convert(s->manyDamaged, QString("many-") + c.output, c.set);
        EXPECT_FALSE(result.succeeded);
        EXPECT_EQ(result.kind, FailureKind::SourceDamaged);
        EXPECT_TRUE(result.error.contains("audio packets are damaged")) << result.error.toStdString();
        EXPECT_FALSE(QFile::exists(out(QString("many-") + c.output)));
    }
}

// A muxer that refuses what it is given names no output folder: only the file's own writes do.
TEST(OutputFailures, AMuxerRefusalIsNoUnwritableFolder)
{
    QTemporaryDir dir;
    av::OutputFile output(dir.filePath("refused.mp3"), "mp3");
    AVStream* picture = output.addStream();
    picture->codecpar->codec_type = AVMEDIA_TYPE_VIDEO;
    picture->codecpar->codec_id = AV_CODEC_ID_PNG;
    picture->disposition = AV_DISPOSITION_ATTACHED_PIC;
    try {
        output.writeHeader();
        ADD_FAILURE() << "a picture without a size was taken";
    } catch (const EngineError& e) {
        EXPECT_NE(e.kind(), FailureKind::OutputNotWritable) << e.what();
        EXPECT_TRUE(QString(e.what()).startsWith("write header")) << e.what();
    }
}

} // namespace
} // namespace kdo
