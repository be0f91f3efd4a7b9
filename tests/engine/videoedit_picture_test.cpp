// The picture as shown, through the FFmpeg engine: turned, squeezed, interlaced, HDR, full-range and
// HD sources into the engine's formats, judged as a viewer sees the output.
#include "engine/editor/ffmpegvideoedit.h"
#include "support/media.h"
#include "support/picturesources.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace kdo {
namespace {

using test::PictureKind;

constexpr int kJobTimeoutMs = 60000;
constexpr double kClipSeconds = 1.2;
// The tone map every 8-bit output of an HDR source should match, as the command line runs it.
constexpr const char* kReferenceToneMap = "zscale=t=linear:npl=100,format=gbrpf32le,zscale=p=bt709,tonemap=hable:"
                                          "desat=0,zscale=t=bt709:m=bt709:r=tv,format=yuv420p";

using Setup = std::function<void(FfmpegVideoEdit&)>;

Setup avi(int compressor, int width = 0, int height = 0)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeAvi);
        e.setUseVideoCompressor(compressor >= 0);
        e.setVideoCompressor(compressor);
        e.setUseAudioCompressor(false);
        e.setOutputFileWidth(width);
        e.setOutputFileHeight(height);
    };
}

Setup mp4Preset(int preset)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeMp4);
        e.setiPodProfile(preset);
    };
}

Setup wmvProfile(int profile)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeWmv);
        e.setWMVProfile(profile);
    };
}

Setup flv(int width = 0, int height = 0)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputTypeFlv);
        e.setOutputFileWidth(width);
        e.setOutputFileHeight(height);
        e.setFLVVideoBitrate(1024000);
    };
}

Setup h263In3gp(int width, int height)
{
    return [=](FfmpegVideoEdit& e) {
        e.setOutputType(OutputType3gp);
        e.setVideo3GPVideoCodec(1);
        e.setVideo3GPVideoBitrate(384000);
        e.setOutputFileWidth(width);
        e.setOutputFileHeight(height);
    };
}

Setup encoded(int type, VideoCodec codec, bool hdrToSdr = false)
{
    return [=](FfmpegVideoEdit& e) {
        EncodingSettings s;
        s.videoCodec = codec;
        s.speed = EncoderSpeed::Faster;
        s.hdrToSdr = hdrToSdr;
        // The picture chain is under test: a source the format holds is encoded all the same.
        s.keepFitting = false;
        e.setOutputType(type);
        e.setOutputFileWidth(0);
        e.setOutputFileHeight(0);
        e.setEncodingSettings(s);
    };
}

enum class LevelCheck { None, Limited, Full, ToneMapped };

struct Expect {
    int width = 0; // stored size of the output, 0: not checked
    int height = 0;
    double aspect = 0;   // displayed aspect of the picture inside any bars, 0: not checked
    bool upright = true; // the still picture's white quarter is at the top left
    bool progressive = false;
    QString pixelFormat; // these, when given, are the output's tags
    QString transfer;
    QString primaries;
    QString matrix;
    QString range;
    LevelCheck levels = LevelCheck::None;
    std::optional<int> meanLuma;     // the mean luma of a flat picture, within 4
    bool hdrLevels = false;          // the first frame carries the mastering display data
    bool containerHdrLevels = false; // so does the container, with the light level
};

// An upright still picture of that stored size and displayed aspect.
Expect shown(int width, int height, double aspect)
{
    Expect e;
    e.width = width;
    e.height = height;
    e.aspect = aspect;
    return e;
}

// `e` with these tags (empty: not checked) and levels.
Expect tagged(Expect e, const char* pixelFormat, const char* transfer, const char* primaries, const char* matrix,
              const char* range, LevelCheck levels = LevelCheck::None)
{
    e.pixelFormat = QLatin1String(pixelFormat);
    e.transfer = QLatin1String(transfer);
    e.primaries = QLatin1String(primaries);
    e.matrix = QLatin1String(matrix);
    e.range = QLatin1String(range);
    e.levels = levels;
    return e;
}

// A flat red picture of that stored size: the matrix shows in its mean luma.
Expect red(int width, int height, int meanLuma, const char* matrix = "")
{
    Expect e = shown(width, height, 0);
    e.upright = false;
    e.meanLuma = meanLuma;
    e.matrix = QLatin1String(matrix);
    return e;
}

struct Row {
    const char* name;
    PictureKind kind;
    const char* output;
    Setup setup;
    Expect expect;
};

class PictureTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        QStandardPaths::setTestModeEnabled(true);
        s_sources = new QTemporaryDir;
    }
    static void TearDownTestSuite()
    {
        delete s_sources;
        s_sources = nullptr;
    }

    QString source(PictureKind kind) { return test::makePictureSource(kind, s_sources->path()); }

    bool convert(const QString& from, const QString& to)
    {
        m_edit.ClearClips();
        m_edit.AddVideoClip(from, 0, kClipSeconds, 0);
        m_edit.AddAudioClip(from, 0, kClipSeconds);
        bool done = false;
        const auto c = QObject::connect(&m_edit, &DVideoEdit::OnComplete, [&] { done = true; });
        const bool started = m_edit.ConvertToFile(to);
        QElapsedTimer t;
        t.start();
        while (started && !done && t.elapsed() < kJobTimeoutMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
        QObject::disconnect(c);
        return started && done && m_edit.lastJobSucceeded();
    }

    // The levels the command line's tone map gives the same source, into 8-bit H.264.
    test::Levels referenceToneMap(PictureKind kind)
    {
        const QString ref = m_out.filePath(QStringLiteral("reference-%1.mkv").arg(test::pictureKindName(kind)));
        EXPECT_TRUE(test::runFfmpeg(
            {"-i", source(kind), "-vf", kReferenceToneMap, "-c:v", "libx264", "-preset", "ultrafast", ref}));
        return test::measureLevels(ref);
    }

    void judge(const Row& row, const QString& file)
    {
        const Expect& e = row.expect;
        const test::PictureProbe p = test::probePicture(file);
        ASSERT_TRUE(p.ok);
        // Upright pixels, never a display matrix for players to apply.
        EXPECT_EQ(p.rotation, 0);
        EXPECT_FALSE(p.sideData.contains(QStringLiteral("Display Matrix")));
        if (e.width > 0) {
            EXPECT_EQ(p.width, e.width);
            EXPECT_EQ(p.height, e.height);
        }
        if (e.aspect > 0) {
            const test::PictureArea area = test::pictureArea(file);
            ASSERT_GT(area.height, 0);
            EXPECT_NEAR(area.width * p.sampleAspect / area.height / e.aspect, 1.0, 0.01)
                << "picture " << area.width << "x" << area.height << " of pixels " << p.sampleAspect;
        }
        if (e.upright)
            test::expectUpright(file);
        if (e.progressive)
            test::expectProgressive(file);
        const auto tag = [](const QString& expected, const QString& actual, const char* what) {
            if (!expected.isEmpty()) {
                EXPECT_EQ(actual, expected) << what;
            }
        };
        tag(e.pixelFormat, p.pixelFormat, "pixel format");
        tag(e.transfer, p.transfer, "transfer");
        tag(e.primaries, p.primaries, "primaries");
        tag(e.matrix, p.matrix, "matrix");
        tag(e.range, p.range, "range");
        if (e.hdrLevels) {
            EXPECT_TRUE(test::firstFrameSideData(file).contains(QStringLiteral("Mastering display metadata")));
        }
        if (e.containerHdrLevels) {
            EXPECT_TRUE(p.sideData.contains(QStringLiteral("Mastering display metadata")));
            EXPECT_TRUE(p.sideData.contains(QStringLiteral("Content light level metadata")));
        }
        const test::Levels l = e.levels == LevelCheck::None && !e.meanLuma ? test::Levels{} : test::measureLevels(file);
        switch (e.levels) {
        case LevelCheck::None:
            break;
        case LevelCheck::Limited:
            EXPECT_NEAR(l.low, 16, 6);
            EXPECT_NEAR(l.high, 235, 6);
            break;
        case LevelCheck::Full:
            EXPECT_LE(l.low, 6);
            EXPECT_GE(l.high, 249);
            break;
        case LevelCheck::ToneMapped: {
            const test::Levels ref = referenceToneMap(row.kind);
            EXPECT_NEAR(l.mean, ref.mean, 5.0);
            EXPECT_NEAR(l.high, ref.high, 10);
            break;
        }
        }
        if (e.meanLuma) {
            EXPECT_NEAR(l.mean, *e.meanLuma, 4.0);
        }
    }

    static inline QTemporaryDir* s_sources = nullptr;
    QTemporaryDir m_out;
    FfmpegVideoEdit m_edit;
};

TEST_F(PictureTest, EachKindOfSourceIsShownRightInEachFormat)
{
    constexpr double kWide = 16.0 / 9;
    constexpr double kPortrait = 180.0 / 320;
    Expect moving; // the interlaced source moves: no still picture to look at
    moving.upright = false;
    moving.progressive = true;
    Expect pqKept = tagged(shown(320, 180, kWide), "yuv420p10le", "smpte2084", "bt2020", "bt2020nc", "tv");
    pqKept.hdrLevels = true;
    // Matroska carries the levels in the container (the AV1 encoder takes none).
    Expect pqInMkv = tagged(shown(320, 180, kWide), "yuv420p10le", "smpte2084", "bt2020", "bt2020nc", "");
    pqInMkv.containerHdrLevels = true;
    const Expect toneMapped = tagged(shown(320, 180, kWide), "yuv420p", "bt709", "bt709", "bt709", "tv",
                                     LevelCheck::ToneMapped);

    const std::vector<Row> rows{
        // A phone's quarter turn: upright pixels at the shown (probed) size, or fitted with bars.
        {"turned, avi at its shown size", PictureKind::Rotated, "rot.avi", avi(0, 180, 320),
         shown(180, 320, kPortrait)},
        {"turned, mp4 preset frame", PictureKind::Rotated, "rot.mp4", mp4Preset(0), shown(320, 240, kPortrait)},
        {"turned, mkv", PictureKind::Rotated, "rot.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         shown(180, 320, kPortrait)},
        // A DVD's wide pixels: kept where the container carries them, squared, or fitted.
        {"wide pixels, mkv keeps them", PictureKind::Anamorphic, "ana.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         shown(360, 240, kWide)},
        {"wide pixels, h.265 mp4 keeps them", PictureKind::Anamorphic, "ana.mp4",
         encoded(OutputTypeHevcMp4, VideoCodec::H265), shown(360, 240, kWide)},
        {"wide pixels, avi squares them", PictureKind::Anamorphic, "ana.avi", avi(1), shown(427, 240, kWide)},
        {"wide pixels, wmv profile frame", PictureKind::Anamorphic, "ana.wmv", wmvProfile(11), shown(320, 240, kWide)},
        {"wide pixels, h.263 frame", PictureKind::Anamorphic, "ana.3gp", h263In3gp(320, 240), shown(352, 288, kWide)},
        {"wide pixels, flv at a chosen size", PictureKind::Anamorphic, "ana.flv", flv(320, 240),
         shown(320, 240, kWide)},
        // Camcorder fields.
        {"fields, flv", PictureKind::Interlaced, "il.flv", flv(), moving},
        {"fields, mp4 preset", PictureKind::Interlaced, "il.mp4", mp4Preset(0), moving},
        {"fields, mkv", PictureKind::Interlaced, "il.mkv", encoded(OutputTypeMkv, VideoCodec::H264), moving},
        // HDR: kept as 10-bit HDR where the codec carries it, tone-mapped to BT.709 elsewhere.
        {"pq, h.265 mp4 stays hdr", PictureKind::Pq, "pq.mp4", encoded(OutputTypeHevcMp4, VideoCodec::H265), pqKept},
        {"pq, mkv av1 stays hdr", PictureKind::Pq, "pq-av1.mkv", encoded(OutputTypeMkv, VideoCodec::Av1), pqInMkv},
        {"pq, mkv h.264 is tone-mapped", PictureKind::Pq, "pq.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         toneMapped},
        {"pq, webm vp9 tone-mapped by choice", PictureKind::Pq, "pq.webm",
         encoded(OutputTypeWebm, VideoCodec::Vp9, true), toneMapped},
        {"hlg, webm vp9 stays hdr", PictureKind::Hlg, "hlg.webm", encoded(OutputTypeWebm, VideoCodec::Vp9),
         tagged(shown(320, 180, kWide), "yuv420p10le", "arib-std-b67", "bt2020", "bt2020nc", "")},
        {"hlg, flv is tone-mapped", PictureKind::Hlg, "hlg.flv", flv(),
         tagged(shown(320, 180, kWide), "yuv420p", "", "", "", "", LevelCheck::ToneMapped)},
        // Range and matrix: kept and tagged where the codec says them, converted where it cannot.
        {"full range, mkv keeps it", PictureKind::FullRange, "full.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         tagged(shown(320, 180, kWide), "", "bt709", "bt709", "bt709", "pc", LevelCheck::Full)},
        {"full range, avi squeezes it", PictureKind::FullRange, "full.avi", avi(1),
         tagged(shown(320, 180, kWide), "yuv420p", "", "", "", "", LevelCheck::Limited)},
        {"plain, mkv tagged bt.601", PictureKind::Plain, "plain.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         tagged(shown(320, 240, 4.0 / 3), "yuv420p", "", "", "smpte170m", "tv", LevelCheck::Limited)},
        // Red's luma is 81 at BT.601 and 63 at BT.709; a quarter of the preset's frame is black bars (16).
        {"hd shrunk into an sd preset takes the sd matrix", PictureKind::Hd709, "red.mp4", mp4Preset(0),
         red(320, 240, 65)},
        {"hd kept hd keeps bt.709", PictureKind::Hd709, "red.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         red(1280, 720, 63, "bt709")},
        // RGB codecs: the YUV picture is tagged with the matrix it was made with, never RGB's.
        {"cinepak, mkv tags the sd matrix its red was made with", PictureKind::RgbCinepak, "cvid.mkv",
         encoded(OutputTypeMkv, VideoCodec::H264), tagged(red(160, 120, 81), "yuv420p", "", "", "smpte170m", "tv")},
        {"cinepak, h.265 mp4 likewise", PictureKind::RgbCinepak, "cvid.mp4",
         encoded(OutputTypeHevcMp4, VideoCodec::H265), tagged(red(160, 120, 81), "yuv420p", "", "", "smpte170m", "tv")},
        {"cinepak, avi", PictureKind::RgbCinepak, "cvid.avi", avi(1), red(160, 120, 81)},
        {"png in quicktime, mkv", PictureKind::RgbPng, "png.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         tagged(shown(320, 240, 4.0 / 3), "yuv420p", "", "", "smpte170m", "tv", LevelCheck::Limited)},
        {"png in quicktime, h.265 mp4", PictureKind::RgbPng, "png.mp4", encoded(OutputTypeHevcMp4, VideoCodec::H265),
         tagged(shown(320, 240, 4.0 / 3), "yuv420p", "", "", "smpte170m", "tv", LevelCheck::Limited)},
        {"quicktime rle in hd, mkv tags bt.709", PictureKind::RgbRleHd, "rle.mkv",
         encoded(OutputTypeMkv, VideoCodec::H264), tagged(red(1280, 720, 63), "yuv420p", "", "", "bt709", "tv")},
        // An HDR transfer tagged alone: the matrix and primaries are taken for BT.709.
        {"hlg alone, h.265 mp4 stays hdr", PictureKind::HlgAlone, "hlgalone.mp4",
         encoded(OutputTypeHevcMp4, VideoCodec::H265),
         tagged(shown(320, 180, kWide), "yuv420p10le", "arib-std-b67", "bt709", "bt709", "tv")},
        {"hlg alone, mkv h.264 is tone-mapped", PictureKind::HlgAlone, "hlgalone.mkv",
         encoded(OutputTypeMkv, VideoCodec::H264),
         tagged(shown(320, 180, kWide), "yuv420p", "bt709", "bt709", "bt709", "tv")},
        {"hlg alone, avi", PictureKind::HlgAlone, "hlgalone.avi", avi(1), shown(320, 180, kWide)},
        {"pq alone, webm vp9 stays hdr", PictureKind::PqAlone, "pqalone.webm", encoded(OutputTypeWebm, VideoCodec::Vp9),
         tagged(shown(320, 180, kWide), "yuv420p10le", "smpte2084", "bt709", "bt709", "")},
        {"pq alone, mp4 preset is tone-mapped", PictureKind::PqAlone, "pqalone-preset.mp4", mp4Preset(22),
         shown(320, 240, kWide)},
        // A pixel shape no picture has is clamped to 4:1: carried, widened, or fitted into a frame.
        {"1000:1 pixels, mkv carries 4:1", PictureKind::Sliver, "sliver.mkv", encoded(OutputTypeMkv, VideoCodec::H264),
         shown(320, 240, 16.0 / 3)},
        {"1000:1 pixels, avi widens by 4", PictureKind::Sliver, "sliver.avi", avi(1), shown(1280, 240, 16.0 / 3)},
        {"1000:1 pixels, flv widens by 4", PictureKind::Sliver, "sliver.flv", flv(), shown(1280, 240, 16.0 / 3)},
        {"1000:1 pixels, h.263 frame", PictureKind::Sliver, "sliver.3gp", h263In3gp(320, 240),
         shown(352, 288, 16.0 / 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString from = source(row.kind);
        ASSERT_FALSE(from.isEmpty());
        row.setup(m_edit);
        const QString to = m_out.filePath(QLatin1String(row.output));
        ASSERT_TRUE(convert(from, to)) << m_edit.lastJobError().toStdString();
        judge(row, to);
    }
}

} // namespace
} // namespace kdo
