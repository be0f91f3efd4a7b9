// The file server on real media: reading, seeking, and copying into MPEG-1, MPEG-2 and RealMedia
// with the conversion driver's loop, judged by ffprobe and a full decode.
#include "engine/av/av.h"
#include "engine/engineerror.h"
#include "engine/fileserver/rmprofile.h"
#include "engine/fileserver/videofile.h"
#include "engine/fileserver/videofileframe.h"
#include "engine/videofilecopy.h"
#include "platform/muldiv.h"
#include "support/media.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>
#include <vector>

namespace kdo {
namespace {

test::ClipSpec clip(double seconds, const QString& rate = QStringLiteral("25"), int width = 320, int height = 240)
{
    test::ClipSpec setup;
    setup.seconds = seconds;
    setup.frameRate = rate;
    setup.width = width;
    setup.height = height;
    return setup;
}

// The conversion driver's copy, with its two event pumps per round, then both files closed.
void copyLikeDriver(FfmpegVideoFile& reader, FfmpegVideoFile& writer, int first, int last)
{
    reader.SeekVideoFrame(first);
    const auto pump = [] {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        return true;
    };
    copyInterleaved(reader, writer, last, pump, [](int) {});
    writer.CloseFile();
    reader.CloseFile();
}

// The length of a file's decoded audio, counted in samples: RealMedia stamps every RealAudio 14.4
// packet at 0, so a decoder's clock says nothing there. -1 when it does not decode.
double decodedAudioSeconds(const QString& file)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", file, "-map", "0:a", "-f", "s16le", "-ac", "1", "-ar", "8000", "-"});
    if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
        return -1;
    return double(ffmpeg.readAllStandardOutput().size()) / (2 * 8000);
}

// The digest of the picture a frame array holds, line by line: the padding between lines and
// planes carries no picture.
QByteArray digest(const QByteArray& frame)
{
    av::FramePtr picture = av::makeFrame();
    VideoFileFrame::wrap(frame, picture.get());
    QCryptographicHash hash(QCryptographicHash::Md5);
    for (int plane = 0; plane < 3; ++plane) {
        const int width = plane == 0 ? picture->width : (picture->width + 1) / 2;
        const int height = plane == 0 ? picture->height : (picture->height + 1) / 2;
        for (int y = 0; y < height; ++y)
            hash.addData(QByteArrayView(picture->data[plane] + qsizetype(y) * picture->linesize[plane], width));
    }
    return hash.result();
}

// Writes `value` into the 32-bit header field at byte `at` of a copy of `frame`.
QByteArray withField(QByteArray frame, int at, qint32 value)
{
    std::memcpy(frame.data() + at, &value, sizeof value);
    return frame;
}

class VideoFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QString makeSource(const QString& name, const test::ClipSpec& setup)
    {
        const QString file = path(name);
        EXPECT_TRUE(test::makeClip(file, setup));
        return file;
    }
    // Files the folder holds, temporary ones included.
    QStringList files() const
    {
        return QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    void writeBytes(const QString& file, const QByteArray& bytes) const
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The setup the format setup does for MPEG: the reader's values, then the output's.
    static void setUpMpeg(FfmpegVideoFile& reader, FfmpegVideoFile& writer, int type, int width, int height, double fps)
    {
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetMPEGAudio(128, 44100, 2);
        writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        writer.SetMPEGVideo(type, 1150, width, height, fps);
    }
    static void setUpRealMedia(FfmpegVideoFile& reader, FfmpegVideoFile& writer, int profile, int width, int height)
    {
        writer.SetRMProfile(profile);
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetVideoFormat(width, height, reader.VideoFrameRate());
    }

    QTemporaryDir m_dir;
    FfmpegVideoFile m_reader;
    FfmpegVideoFile m_writer;
};

TEST_F(VideoFileTest, ReaderDeliversEveryFrameAndAudioOnOneScale)
{
    const QString source = makeSource("clip.avi", clip(3.0));
    // ffmpeg stretches this clip's video by a frame to its mp3 audio: take its own count.
    const test::Probed probed = test::probe(source);
    ASSERT_TRUE(probed.ok);
    const int expected = int(std::lround(probed.first("video")->duration * 25));
    ASSERT_NEAR(expected, 75, 1);
    m_reader.OpenFile(source);
    EXPECT_EQ(m_reader.FrameCount(), expected);
    EXPECT_DOUBLE_EQ(m_reader.VideoFrameRate(), 25.0);
    EXPECT_EQ(m_reader.VideoWidth(), 320);
    EXPECT_EQ(m_reader.VideoHeight(), 240);
    EXPECT_EQ(m_reader.AudioParamA(), 44100);
    EXPECT_EQ(m_reader.AudioParamB(), 2);
    EXPECT_EQ(m_reader.AudioLength(), expected);

    int frames = 0;
    for (QByteArray f = m_reader.ReadVideoFrame(); !f.isEmpty(); f = m_reader.ReadVideoFrame()) {
        int width = 0;
        int height = 0;
        VideoFileFrame::readSize(f, width, height);
        ASSERT_EQ(width, 320);
        ASSERT_EQ(height, 240);
        ++frames;
    }
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(m_reader.FramePosition(), expected);

    qsizetype bytes = 0;
    for (QByteArray a = m_reader.ReadAudio(2304); !a.isEmpty(); a = m_reader.ReadAudio(2304)) {
        ASSERT_LE(a.size(), 2304 * 4);
        bytes += a.size();
        EXPECT_LE(m_reader.AudioPosition(), expected);
    }
    // 44.1 kHz, 2 channels of 16 bits: exactly the video's length, rounded up to a whole sample.
    EXPECT_EQ(bytes, (expected * 44100 + 24) / 25 * 4);
    EXPECT_EQ(m_reader.AudioPosition(), expected);
    m_reader.CloseFile();
    EXPECT_EQ(m_reader.FrameCount(), 0);
}

// The decoder's arrays are reused for later pictures once nothing holds them: a frame the caller
// still holds keeps its picture however many pictures are decoded after it, and after the reader
// is closed.
TEST_F(VideoFileTest, HeldFramesKeepTheirPicturesWhileLaterOnesReuseArrays)
{
    test::ClipSpec h264 = clip(3.0);
    h264.codecArgs = {"-c:v", "libx264", "-g", "12", "-c:a", "aac"};
    m_reader.OpenFile(makeSource("clip.mp4", h264));
    std::vector<QByteArray> held;
    std::vector<QByteArray> heldDigests;
    int frames = 0;
    for (QByteArray f = m_reader.ReadVideoFrame(); !f.isEmpty(); f = m_reader.ReadVideoFrame(), ++frames) {
        if (frames % 3 == 0) {
            heldDigests.push_back(digest(f));
            held.push_back(f);
        }
    }
    ASSERT_EQ(frames, 75);
    m_reader.CloseFile();
    for (size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(digest(held[i]), heldDigests[i]) << "held frame " << i * 3;
}

TEST_F(VideoFileTest, SeekStartsExactlyAtTheFrame)
{
    struct Case {
        const char* name;
        QStringList codecArgs;
    };
    const Case cases[] = {
        {"seek.avi", {}},
        {"seek.mp4", {"-c:v", "libx264", "-g", "25", "-bf", "2", "-c:a", "aac"}},
        {"seek.mpg", {"-c:v", "mpeg2video", "-g", "12", "-bf", "2", "-c:a", "mp2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::ClipSpec setup = clip(3.0);
        setup.codecArgs = c.codecArgs;
        const QString source = makeSource(QLatin1String(c.name), setup);
        m_reader.OpenFile(source);
        std::vector<QByteArray> frames;
        std::vector<QByteArray> sums;
        for (QByteArray f = m_reader.ReadVideoFrame(); !f.isEmpty(); f = m_reader.ReadVideoFrame()) {
            frames.push_back(f);
            sums.push_back(digest(f));
        }
        ASSERT_GE(sums.size(), 70u);
        // Frames handed out keep their picture while the decoder goes on (they share its memory).
        for (std::size_t i = 0; i < frames.size(); ++i)
            ASSERT_EQ(digest(frames[i]), sums[i]) << "frame " << i;

        for (int target : {40, 3, 0, 61}) {
            SCOPED_TRACE(target);
            m_reader.SeekVideoFrame(target);
            EXPECT_EQ(m_reader.FramePosition(), target);
            EXPECT_EQ(m_reader.AudioPosition(), target);
            EXPECT_EQ(digest(m_reader.ReadVideoFrame()), sums[std::size_t(target)]);
            EXPECT_EQ(digest(m_reader.ReadVideoFrame()), sums[std::size_t(target) + 1]);
            EXPECT_EQ(m_reader.FramePosition(), target + 2);
        }
        // Audio after a seek continues from the frame's time and still ends with the video.
        m_reader.SeekVideoFrame(50);
        qsizetype bytes = 0;
        for (QByteArray a = m_reader.ReadAudio(2304); !a.isEmpty(); a = m_reader.ReadAudio(2304))
            bytes += a.size();
        EXPECT_NEAR(double(bytes) / 4, (m_reader.FrameCount() - 50) * 44100 / 25.0, 2);
        m_reader.CloseFile();
    }
}

TEST_F(VideoFileTest, BadSourcesRaiseAtOpen)
{
    writeBytes(path("noise.avi"), [] {
        QByteArray b(200000, Qt::Uninitialized);
        QRandomGenerator gen(7);
        gen.fillRange(reinterpret_cast<quint32*>(b.data()), b.size() / 4);
        return b;
    }());
    writeBytes(path("text.mpg"), QByteArray("not a video at all\n").repeated(100));
    writeBytes(path("empty.avi"), QByteArray());

    for (const QString& name : {path("missing.avi"), path("noise.avi"), path("text.mpg"), path("empty.avi")}) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_THROW(m_reader.OpenFile(name), EngineError);
        EXPECT_EQ(m_reader.FrameCount(), 0);
        EXPECT_THROW(m_reader.ReadVideoFrame(), EngineError);
    }
}

TEST_F(VideoFileTest, TruncatedSourceCopiesWhatIsThere)
{
    const QString source = makeSource("whole.avi", clip(4.0));
    QFile whole(source);
    ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
    writeBytes(path("half.avi"), whole.read(whole.size() / 2));
    const QString output = path("half.mpg");

    // Either the reader refuses the file, or it copies what is there; it never hangs or crashes.
    try {
        m_reader.OpenFile(path("half.avi"));
        setUpMpeg(m_reader, m_writer, 2, 320, 240, 25);
        m_writer.OpenOutput(output, IVideoFile::MpegOutput);
        copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());
    } catch (const EngineError&) {
        EXPECT_FALSE(QFile::exists(output));
        return;
    }
    const test::Decoded decoded = test::decodeFully(output);
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_GT(decoded.seconds, 0.5);
    EXPECT_LT(decoded.seconds, 3.5);
}

struct RoundTrip {
    const char* name;
    int type; // 1, 2 MPEG; 4 RealMedia
    QString sourceRate;
    int sourceWidth, sourceHeight;
    int width, height; // asked for
    double fps;        // MPEG output rate
    const char* videoCodec;
    const char* audioCodec;
    int expectWidth, expectHeight;
    double expectFps;
};

TEST_F(VideoFileTest, RoundTripsDecodeWithTheRightStreams)
{
    const RoundTrip cases[] = {
        {"mpeg1.mpg", 1, "25", 320, 240, 352, 288, 25.0, "mpeg1video", "mp2", 352, 288, 25.0},
        {"mpeg2.mpg", 2, "25", 320, 240, 320, 240, 25.0, "mpeg2video", "mp2", 320, 240, 25.0},
        // Rates converted by time: 29.97 fps in, 24 fps out, durations still equal.
        {"mpeg2ntsc.mpg", 2, "30000/1001", 321, 241, 321, 241, 24.0, "mpeg2video", "mp2", 321, 241, 24.0},
        {"rm.rm", 4, "25", 320, 240, 320, 240, 0, "rv20", "ac3", 320, 240, 25.0},
        // RealMedia takes its size from SetVideoFormat while the frames keep the source's size.
        {"rmsmall.rm", 4, "25", 320, 240, 176, 144, 0, "rv20", "ac3", 176, 144, 25.0},
        // RealMedia stores whole frame rates: 29.97 becomes 30, odd sizes round to the codec's 4.
        {"rmntsc.rm", 4, "30000/1001", 321, 241, 321, 241, 0, "rv20", "ac3", 320, 240, 30.0},
    };
    // A finished output has the permissions of any new file of the user's, not a temporary file's.
    writeBytes(path("fresh"), "x");
    const QFile::Permissions freshPermissions = QFileInfo(path("fresh")).permissions();
    for (const RoundTrip& c : cases) {
        SCOPED_TRACE(c.name);
        const QString source = makeSource(QStringLiteral("src_%1.avi").arg(QLatin1String(c.name)),
                                          clip(3.0, c.sourceRate, c.sourceWidth, c.sourceHeight));
        const QString output = path(QLatin1String(c.name));
        m_reader.OpenFile(source);
        if (c.type == 4)
            setUpRealMedia(m_reader, m_writer, 21, c.width, c.height);
        else
            setUpMpeg(m_reader, m_writer, c.type, c.width, c.height, c.fps);
        m_writer.OpenOutput(output, c.type == 4 ? IVideoFile::RealMediaOutput : IVideoFile::MpegOutput);
        copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());

        const test::Probed probed = test::probe(output);
        ASSERT_TRUE(probed.ok);
        ASSERT_EQ(probed.count("video"), 1);
        ASSERT_EQ(probed.count("audio"), 1);
        const test::ProbedStream* video = probed.first("video");
        const test::ProbedStream* audio = probed.first("audio");
        EXPECT_EQ(video->codec, QLatin1String(c.videoCodec));
        EXPECT_EQ(audio->codec, QLatin1String(c.audioCodec));
        EXPECT_EQ(video->width, c.expectWidth);
        EXPECT_EQ(video->height, c.expectHeight);
        EXPECT_NEAR(video->frameRate, c.expectFps, 0.01);

        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 3.0, 0.1);
        EXPECT_NEAR(decoded.videoFrames, 3.0 * c.expectFps, 2);
        if (video->duration > 0 && audio->duration > 0) {
            EXPECT_NEAR(video->duration, audio->duration, 0.1);
        }
        EXPECT_EQ(files().filter(QStringLiteral(".part")).size(), 0);
        EXPECT_EQ(QFileInfo(output).permissions(), freshPermissions);
    }
}

TEST_F(VideoFileTest, EveryRealMediaProfileWritesADecodableFile)
{
    const QString small = makeSource("small.avi", clip(1.0, "25", 176, 144));
    // An HD source goes down to 1280x720, and key frames stay below the container's packet limit.
    const QString large = makeSource("large.avi", clip(1.0, "25", 1920, 1080));
    for (int profile = 1; profile <= m_writer.RMProfileCount() + 1; ++profile) {
        const bool hd = profile > m_writer.RMProfileCount();
        const int number = hd ? 23 : profile; // the highest bitrate
        SCOPED_TRACE(number);
        const QString output = path(QStringLiteral("p%1.rm").arg(profile));
        m_reader.OpenFile(hd ? large : small);
        setUpRealMedia(m_reader, m_writer, number, m_reader.VideoWidth(), m_reader.VideoHeight());
        m_writer.OpenOutput(output, IVideoFile::RealMediaOutput);
        copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());

        const RMProfile& p = rmProfile(number - 1);
        const test::Probed probed = test::probe(output);
        ASSERT_TRUE(probed.ok);
        ASSERT_EQ(probed.count("video"), 1);
        ASSERT_EQ(probed.count("audio"), 1);
        EXPECT_EQ(probed.first("video")->codec, QLatin1String(p.video == RMProfile::Video::Rv10 ? "rv10" : "rv20"));
        EXPECT_EQ(probed.first("audio")->codec, QLatin1String(p.audio == RMProfile::Audio::Ac3 ? "ac3" : "ra_144"));
        EXPECT_EQ(probed.first("video")->width, hd ? 1280 : 176);
        EXPECT_EQ(probed.first("video")->height, hd ? 720 : 144);
        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 1.0, 0.1);
    }
}

TEST_F(VideoFileTest, TrimmedCopyHoldsTheSpanBetweenTheFrames)
{
    const QString source = makeSource("long.avi", clip(4.0));
    const QString output = path("trim.mpg");
    m_reader.OpenFile(source);
    setUpMpeg(m_reader, m_writer, 2, 320, 240, 25);
    m_writer.OpenOutput(output, IVideoFile::MpegOutput);
    // Seconds 1 to 3 of a 4 s source, as the driver turns them into frames.
    copyLikeDriver(m_reader, m_writer, MulDiv(1, 100, 4), MulDiv(3, 100, 4));
    const test::Decoded decoded = test::decodeFully(output);
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_NEAR(decoded.seconds, 2.0, 0.1);
    EXPECT_NEAR(decoded.videoFrames, 50, 2);
}

TEST_F(VideoFileTest, SourceWithoutAudioGivesVideoOnlyOutput)
{
    test::ClipSpec setup = clip(2.0);
    setup.audio = false;
    const QString source = makeSource("silent.avi", setup);
    m_reader.OpenFile(source);
    EXPECT_EQ(m_reader.AudioParamA(), 0);
    EXPECT_EQ(m_reader.AudioParamB(), 0);
    EXPECT_EQ(m_reader.AudioLength(), 0);
    EXPECT_TRUE(m_reader.ReadAudio(2304).isEmpty());
    for (int type : {2, 4}) {
        SCOPED_TRACE(type);
        const QString output = path(type == 2 ? "silent.mpg" : "silent.rm");
        m_reader.OpenFile(source);
        if (type == 2)
            setUpMpeg(m_reader, m_writer, 2, 320, 240, 25);
        else
            setUpRealMedia(m_reader, m_writer, 21, 320, 240);
        m_writer.OpenOutput(output, type);
        copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());
        const test::Probed probed = test::probe(output);
        EXPECT_EQ(probed.count("video"), 1);
        EXPECT_EQ(probed.count("audio"), 0);
        const test::Decoded decoded = test::decodeFully(output);
        EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
        EXPECT_NEAR(decoded.seconds, 2.0, 0.1);
    }
}

// A source without a picture reads as 0 x 0 with no frames, its positions following its audio,
// and copies into an audio-only file of each container with that container's audio.
TEST_F(VideoFileTest, SourceWithoutVideoGivesAudioOnlyOutput)
{
    test::ClipSpec wav = clip(2.3);
    wav.video = false;
    test::ClipSpec mp3 = wav;
    mp3.sampleRate = 22050;
    mp3.channels = 1;
    const QStringList sources{makeSource("tone.wav", wav), makeSource("tone.mp3", mp3)};
    m_reader.OpenFile(sources[0]);
    EXPECT_EQ(m_reader.VideoWidth(), 0);
    EXPECT_EQ(m_reader.VideoHeight(), 0);
    EXPECT_DOUBLE_EQ(m_reader.VideoFrameRate(), 25.0);
    EXPECT_EQ(m_reader.FrameCount(), 58); // 2.3 s, rounded up to whole frames
    EXPECT_EQ(m_reader.AudioLength(), 58);
    EXPECT_TRUE(m_reader.ReadVideoFrame().isEmpty());
    m_reader.ReadAudio(44100);
    EXPECT_EQ(m_reader.FramePosition(), 25);

    struct Case {
        int type; // 1, 2: MPEG-1, MPEG-2; 0: RealMedia
        int rmProfile;
        const char* audio;
        int sampleRate;
    };
    for (const Case& c :
         {Case{1, 0, "mp2", 44100}, Case{2, 0, "mp2", 44100}, Case{0, 1, "ra_144", 8000}, Case{0, 21, "ac3", 48000}}) {
        for (const QString& source : sources) {
            SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(c.type).arg(c.rmProfile).arg(source).toStdString());
            const QString output = path(
                QStringLiteral("out%1-%2.%3").arg(c.type).arg(c.rmProfile).arg(source.endsWith("wav") ? "wav" : "mp3"));
            m_reader.OpenFile(source);
            if (c.type > 0)
                setUpMpeg(m_reader, m_writer, c.type, 320, 240, 25);
            else
                setUpRealMedia(m_reader, m_writer, c.rmProfile, m_reader.VideoWidth(), m_reader.VideoHeight());
            m_writer.OpenOutput(output + (c.type > 0 ? ".mpg" : ".rm"),
                                c.type > 0 ? IVideoFile::MpegOutput : IVideoFile::RealMediaOutput);
            copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());
            const QString written = output + (c.type > 0 ? ".mpg" : ".rm");
            const test::Probed probed = test::probe(written);
            EXPECT_EQ(probed.count("video"), 0);
            ASSERT_EQ(probed.count("audio"), 1);
            EXPECT_EQ(probed.first("audio")->codec, c.audio);
            EXPECT_EQ(probed.first("audio")->sampleRate, c.sampleRate);
            const test::Decoded decoded = test::decodeFully(written);
            EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
            EXPECT_NEAR(decodedAudioSeconds(written), 2.3, 0.05);
        }
    }

    // A cut of the audio alone, from 1 s to 2 s, ends within the copy's last audio chunk.
    m_reader.OpenFile(sources[1]);
    setUpMpeg(m_reader, m_writer, 2, 320, 240, 25);
    m_writer.OpenOutput(path("cut.mpg"), IVideoFile::MpegOutput);
    copyLikeDriver(m_reader, m_writer, 25, 50);
    EXPECT_NEAR(decodedAudioSeconds(path("cut.mpg")), 1.0, 0.11);
}

// The partial file beside the output is short, so a final name of the longest length a folder
// takes (255 bytes here, several of them in two-byte characters) converts.
TEST_F(VideoFileTest, LongestOutputNameConverts)
{
    const QString source = makeSource("src.avi", clip(1.0));
    const QString name = QString(10, QChar(0xE9)) + QString(255 - 20 - 4, QLatin1Char('n')) + QStringLiteral(".mpg");
    ASSERT_EQ(QFile::encodeName(name).size(), 255);
    m_reader.OpenFile(source);
    setUpMpeg(m_reader, m_writer, 1, 320, 240, 25);
    m_writer.OpenOutput(path(name), IVideoFile::MpegOutput);
    copyLikeDriver(m_reader, m_writer, 0, m_reader.FrameCount());
    EXPECT_EQ(files().size(), 2);
    EXPECT_TRUE(files().contains(name));
    const test::Decoded decoded = test::decodeFully(path(name));
    EXPECT_TRUE(decoded.ok) << decoded.errors.toStdString();
    EXPECT_NEAR(decoded.seconds, 1.0, 0.1);
}

TEST_F(VideoFileTest, WriterNeverReplacesAFileAndLeavesNothingOnError)
{
    const QString source = makeSource("src.avi", clip(1.0));
    m_reader.OpenFile(source);
    const QString taken = path("taken.mpg");
    writeBytes(taken, "keep me");

    setUpMpeg(m_reader, m_writer, 2, 320, 240, 25);
    EXPECT_THROW(m_writer.OpenOutput(taken, IVideoFile::MpegOutput), EngineError);
    QFile kept(taken);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("keep me"));
    EXPECT_THROW(m_writer.OpenOutput(path("no/such/folder/out.mpg"), IVideoFile::MpegOutput), EngineError);
    EXPECT_THROW(m_writer.OpenOutput(path("kind.mpg"), 3), EngineError);

    // A damaged frame array fails the writer, which takes its half-written file with it; a header
    // pointing outside the array is refused before a pixel is read.
    m_writer.OpenOutput(path("broken.mpg"), IVideoFile::MpegOutput);
    m_writer.WriteVideoFrame(m_reader.ReadVideoFrame());
    const QByteArray frame = m_reader.ReadVideoFrame();
    const QByteArray damaged[] = {
        frame.left(frame.size() / 2),  frame.left(VideoFileFrame::headerSize), QByteArray("junk"),
        withField(frame, 4, 100000),   // width
        withField(frame, 12, 1),       // reserved
        withField(frame, 24, 1 << 30), // third plane's offset
        withField(frame, 16, 8),       // first plane inside the header
        withField(frame, 28, -320),    // first plane's line size
        withField(frame, 32, 100),     // second plane's lines shorter than the picture
        withField(frame, 28, 1 << 24), // lines running past the end
    };
    for (const QByteArray& bad : damaged) {
        m_writer.OpenOutput(path("broken.mpg"), IVideoFile::MpegOutput);
        EXPECT_THROW(m_writer.WriteVideoFrame(bad), EngineError);
    }
    m_writer.CloseFile(); // nothing left to close
    EXPECT_EQ(files(), QStringList({"src.avi", "taken.mpg"}));

    // A copy stopped before its first frame or sample is not a file: nothing takes the name.
    m_writer.OpenOutput(path("stopped.mpg"), IVideoFile::MpegOutput);
    EXPECT_THROW(m_writer.CloseFile(), EngineError);
    EXPECT_EQ(files(), QStringList({"src.avi", "taken.mpg"}));

    // A writer given up without CloseFile leaves nothing either.
    {
        FfmpegVideoFile abandoned;
        setUpMpeg(m_reader, abandoned, 1, 320, 240, 25);
        abandoned.OpenOutput(path("abandoned.mpg"), IVideoFile::MpegOutput);
        abandoned.WriteVideoFrame(m_reader.ReadVideoFrame());
    }
    EXPECT_EQ(files(), QStringList({"src.avi", "taken.mpg"}));
}

// The header tells the picture's pixel shape and colour; an older array, whose fields are zero, and
// fields holding nonsense read as square pixels of unspecified colour.
TEST(VideoFileFrameTest, ArraysTellThePicturesAspectAndColour)
{
    const auto look = [](const QByteArray& frame) {
        av::FramePtr picture = av::makeFrame();
        VideoFileFrame::wrap(frame, picture.get());
        return std::tuple(picture->sample_aspect_ratio.num, picture->sample_aspect_ratio.den, picture->color_primaries,
                          picture->color_trc, picture->colorspace, picture->color_range);
    };
    const auto unspecified = std::tuple(0, 1, AVCOL_PRI_UNSPECIFIED, AVCOL_TRC_UNSPECIFIED, AVCOL_SPC_UNSPECIFIED,
                                        AVCOL_RANGE_UNSPECIFIED);
    QByteArray frame = VideoFileFrame::allocate(6, 4);
    EXPECT_EQ(look(frame), unspecified);

    av::FramePtr wide = av::makeFrame();
    wide->sample_aspect_ratio = {32, 27};
    wide->color_primaries = AVCOL_PRI_BT709;
    wide->color_trc = AVCOL_TRC_BT709;
    wide->colorspace = AVCOL_SPC_BT709;
    wide->color_range = AVCOL_RANGE_JPEG;
    VideoFileFrame::describe(frame, *wide);
    EXPECT_EQ(look(frame), std::tuple(32, 27, AVCOL_PRI_BT709, AVCOL_TRC_BT709, AVCOL_SPC_BT709, AVCOL_RANGE_JPEG));

    EXPECT_EQ(look(withField(withField(frame, 40, -32), 48, -1)), unspecified); // aspect, then colour bytes
}

TEST_F(VideoFileTest, WriterRefusesIncompleteSettings)
{
    // No SetMPEGVideo, no SetVideoFormat, no profile: nothing to write with.
    EXPECT_THROW(m_writer.OpenOutput(path("a.mpg"), IVideoFile::MpegOutput), EngineError);
    EXPECT_THROW(m_writer.OpenOutput(path("a.rm"), IVideoFile::RealMediaOutput), EngineError);
    EXPECT_THROW(m_writer.SetRMProfile(0), EngineError);
    EXPECT_THROW(m_writer.SetRMProfile(m_writer.RMProfileCount() + 1), EngineError);
    m_writer.SetMPEGVideo(2, 1150, 320, 240, 25);
    EXPECT_THROW(m_writer.OpenOutput(path("a.mpg"), IVideoFile::MpegOutput), EngineError);
    m_writer.SetVideoFormat(320, 240, 25);
    m_writer.SetMPEGVideo(3, 1150, 320, 240, 25);
    EXPECT_THROW(m_writer.OpenOutput(path("a.mpg"), IVideoFile::MpegOutput), EngineError);
    EXPECT_THROW(m_writer.WriteAudio(QByteArray(4, 0)), EngineError);
    EXPECT_TRUE(files().isEmpty());
}

} // namespace
} // namespace kdo
