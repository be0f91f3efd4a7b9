// The picture as shown, through the file server: turned, squeezed, interlaced, HDR, full-range and
// HD sources copied into MPEG-1, MPEG-2 and RealMedia, judged as a viewer sees the output.
#include "engine/fileserver/videofile.h"
#include "engine/videofilecopy.h"
#include "support/media.h"
#include "support/picturesources.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kdo {
namespace {

using test::PictureKind;

// The tone map an HDR source's SDR copy should match, as the command line runs it.
constexpr const char* kReferenceToneMap = "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=hable:"
                                          "desat=0,zscale=t=bt709:m=bt709:r=tv,format=yuv420p";
constexpr int kRealMediaProfile = 21; // RealVideo 2.0, the settings' default

enum class Output { Mpeg1, Mpeg2, RealMedia };
enum class Levels { None, Limited, ToneMapped };

struct Expect {
    int readerWidth = 0; // VideoWidth x VideoHeight: the upright displayed size
    int readerHeight = 0;
    int width = 0; // the output's stored size
    int height = 0;
    double aspect = 0; // displayed aspect of the picture inside any bars; 0: not checked
    bool upright = true;
    bool progressive = false;
    QString matrix; // the output's matrix tag, when given
    Levels levels = Levels::None;
    std::optional<double> meanLuma; // of a flat picture with its bars, within 4
};

struct Row {
    const char* name;
    PictureKind kind;
    Output output;
    int width; // the MPEG frame size; RealMedia takes the reader's size
    int height;
    Expect expect;
};

class VideoFilePictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_sources = new QTemporaryDir; }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    static QString source(PictureKind kind) { return test::makePictureSource(kind, s_sources->path()); }

    // Opens the source, sets the writer up as the format setup does and copies as the driver does.
    void copy(const Row& row, const QString& from, const QString& to)
    {
        FfmpegVideoFile reader;
        FfmpegVideoFile writer;
        reader.OpenFile(from);
        EXPECT_EQ(reader.VideoWidth(), row.expect.readerWidth);
        EXPECT_EQ(reader.VideoHeight(), row.expect.readerHeight);
        reader.SeekVideoFrame(0);
        writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
        writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
        if (row.output == Output::RealMedia) {
            writer.SetRMProfile(kRealMediaProfile);
        } else {
            writer.SetMPEGAudio(128, 44100, 2);
            writer.SetMPEGVideo(row.output == Output::Mpeg1 ? 1 : 2, 1150, row.width, row.height, 25);
        }
        writer.OpenOutput(to, row.output == Output::RealMedia ? IVideoFile::RealMediaOutput : IVideoFile::MpegOutput);
        copyInterleaved(
            reader, writer, reader.FrameCount(), [] { return true; }, [](int) {});
        writer.CloseFile();
        reader.CloseFile();
    }

    void judge(const Row& row, const QString& file)
    {
        const Expect& e = row.expect;
        const test::PictureProbe p = test::probePicture(file);
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.width, e.width);
        EXPECT_EQ(p.height, e.height);
        EXPECT_DOUBLE_EQ(p.sampleAspect, 1.0);
        if (e.aspect > 0) {
            const test::PictureArea area = test::pictureArea(file);
            ASSERT_GT(area.height, 0);
            EXPECT_NEAR(double(area.width) / area.height / e.aspect, 1.0, 0.01)
                << "picture " << area.width << "x" << area.height;
        }
        if (e.upright)
            test::expectUpright(file);
        if (e.progressive)
            test::expectProgressive(file);
        if (!e.matrix.isEmpty()) {
            EXPECT_EQ(p.matrix, e.matrix);
        }
        if (e.levels == Levels::None && !e.meanLuma)
            return;
        const test::Levels l = test::measureLevels(file);
        if (e.levels == Levels::Limited) {
            EXPECT_NEAR(l.low, 16, 6);
            EXPECT_NEAR(l.high, 235, 6);
        } else if (e.levels == Levels::ToneMapped) {
            const test::Levels ref = referenceToneMap(row.kind, e.width, e.height);
            EXPECT_NEAR(l.mean, ref.mean, 5.0);
            EXPECT_NEAR(l.high, ref.high, 10);
        }
        if (e.meanLuma) {
            EXPECT_NEAR(l.mean, *e.meanLuma, 4.0);
        }
    }

    // The levels of the command line's tone map of the same source at the same size of standard
    // definition, in BT.601 as players take it.
    test::Levels referenceToneMap(PictureKind kind, int width, int height)
    {
        const QString ref = m_out.filePath(QStringLiteral("reference-%1.mkv").arg(test::pictureKindName(kind)));
        EXPECT_TRUE(test::runFfmpeg({"-i", source(kind), "-vf",
                                     QStringLiteral("%1,scale=%2:%3:in_color_matrix=bt709:out_color_matrix=bt601")
                                         .arg(kReferenceToneMap)
                                         .arg(width)
                                         .arg(height),
                                     "-c:v", "libx264", "-preset", "ultrafast", ref}));
        return test::measureLevels(ref);
    }

    static inline QTemporaryDir* s_sources = nullptr;
    QTemporaryDir m_out;
};

Expect shown(int readerWidth, int readerHeight, int width, int height, double aspect)
{
    Expect e;
    e.readerWidth = readerWidth;
    e.readerHeight = readerHeight;
    e.width = width;
    e.height = height;
    e.aspect = aspect;
    return e;
}

Expect withLevels(Expect e, Levels levels, const char* matrix = "")
{
    e.levels = levels;
    e.matrix = QLatin1String(matrix);
    return e;
}

// A flat red picture: its mean luma, bars included, shows the matrix it was converted to.
Expect red(int readerWidth, int readerHeight, int width, int height, double meanLuma, const char* matrix = "")
{
    Expect e = shown(readerWidth, readerHeight, width, height, 0);
    e.upright = false;
    e.meanLuma = meanLuma;
    e.matrix = QLatin1String(matrix);
    return e;
}

TEST_F(VideoFilePictureTest, EachKindOfSourceIsShownRightInEachFormat)
{
    constexpr double kWide = 16.0 / 9;
    constexpr double kPortrait = 180.0 / 320;
    Expect moving = shown(320, 240, 0, 0, 0); // the interlaced source moves: no still picture
    moving.upright = false;
    moving.progressive = true;
    const auto movingAt = [&](int width, int height) {
        Expect e = moving;
        e.width = width;
        e.height = height;
        return e;
    };
    // Red's luma is 81 in BT.601 and 63 in BT.709; black bars are 16.
    const double redInDvdFrame = (406 * 81.0 + 74 * 16.0) / 480;

    const Row rows[] = {
        // A phone's quarter turn: upright, fitted between bars, or at its upright size.
        {"turned, mpeg-1", PictureKind::Rotated, Output::Mpeg1, 352, 288, shown(180, 320, 352, 288, kPortrait)},
        {"turned, mpeg-2", PictureKind::Rotated, Output::Mpeg2, 720, 480, shown(180, 320, 720, 480, kPortrait)},
        {"turned, realmedia", PictureKind::Rotated, Output::RealMedia, 0, 0, shown(180, 320, 180, 320, kPortrait)},
        // A DVD's wide pixels: the reader's size is the shown one, the writer keeps the shape.
        {"wide pixels, mpeg-1", PictureKind::Anamorphic, Output::Mpeg1, 352, 288, shown(427, 240, 352, 288, kWide)},
        {"wide pixels, mpeg-2", PictureKind::Anamorphic, Output::Mpeg2, 720, 480, shown(427, 240, 720, 480, kWide)},
        {"wide pixels, realmedia", PictureKind::Anamorphic, Output::RealMedia, 0, 0, shown(427, 240, 424, 240, kWide)},
        // Camcorder fields.
        {"fields, mpeg-1", PictureKind::Interlaced, Output::Mpeg1, 352, 288, movingAt(352, 288)},
        {"fields, mpeg-2", PictureKind::Interlaced, Output::Mpeg2, 720, 480, movingAt(720, 480)},
        {"fields, realmedia", PictureKind::Interlaced, Output::RealMedia, 0, 0, movingAt(320, 240)},
        // HDR becomes SDR BT.709 as the command line's tone map makes it.
        {"pq, mpeg-2", PictureKind::Pq, Output::Mpeg2, 640, 360,
         withLevels(shown(320, 180, 640, 360, kWide), Levels::ToneMapped, "smpte170m")},
        {"pq, realmedia", PictureKind::Pq, Output::RealMedia, 0, 0,
         withLevels(shown(320, 180, 320, 180, kWide), Levels::ToneMapped)},
        {"hlg, mpeg-1", PictureKind::Hlg, Output::Mpeg1, 320, 180,
         withLevels(shown(320, 180, 320, 180, kWide), Levels::ToneMapped)},
        // Range and matrix: limited range, in the matrix players assume for the output's size.
        {"full range, mpeg-2", PictureKind::FullRange, Output::Mpeg2, 320, 180,
         withLevels(shown(320, 180, 320, 180, kWide), Levels::Limited, "smpte170m")},
        {"plain, mpeg-1 between bars", PictureKind::Plain, Output::Mpeg1, 352, 288,
         withLevels(shown(320, 240, 352, 288, 4.0 / 3), Levels::Limited)},
        {"hd into a dvd frame takes bt.601", PictureKind::Hd709, Output::Mpeg2, 720, 480,
         red(1280, 720, 720, 480, redInDvdFrame, "smpte170m")},
        {"hd kept hd stays bt.709", PictureKind::Hd709, Output::Mpeg2, 1280, 720,
         red(1280, 720, 1280, 720, 63, "bt709")},
        {"hd realmedia at its size stays bt.709", PictureKind::Hd709, Output::RealMedia, 0, 0,
         red(1280, 720, 1280, 720, 63)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString from = source(row.kind);
        ASSERT_FALSE(from.isEmpty());
        const QString to = m_out.filePath(QString::fromLatin1(row.name).replace(' ', '_').remove(',')
                                          + (row.output == Output::RealMedia ? ".rm" : ".mpg"));
        ASSERT_NO_THROW(copy(row, from, to));
        judge(row, to);
    }
}

} // namespace
} // namespace kdo
