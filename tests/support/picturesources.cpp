/*
 * Makes one small test file per PictureKind from ffmpeg lavfi sources with fixed encoder options,
 * reusing a file already in the folder under the kind's name. It measures pictures through ffprobe
 * JSON for stream facts and frame side data, and through ffmpeg raw output for quarter lumas. The
 * logs of the cropdetect, idet and signalstats filters are read with regexes. expectUpright and
 * expectProgressive turn measurements into gtest expectations, and a failed decode records a test
 * failure and leaves default results.
 */
#include "support/picturesources.h"

#include "support/media.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>

namespace kdo::test {

namespace {

// ok is true only for a normal exit with code 0; err is stderr as text, kept on failure too.
struct ToolRun {
    bool ok = false;
    QByteArray out;
    QString err;
};

// Waits at most 120 s; on time-out it kills and reaps the process and reports "timed out".
ToolRun runTool(const QString& tool, const QStringList& args)
{
    QProcess p;
    p.start(tool, args);
    ToolRun r;
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Runs ffmpeg on `path` with a filter chain and the null muxer, returning what the filters logged.
QString filterLog(const QString& path, const QString& filters)
{
    // Level info is needed because the filters log their findings there. On failure the log is
    // still returned, so the callers' regexes find nothing and keep their defaults.
    const ToolRun r = runTool(QStringLiteral("ffmpeg"), {"-hide_banner", "-nostdin", "-v", "info", "-i", path, "-map",
                                                         "0:v:0", "-vf", filters, "-f", "null", "-"});
    if (!r.ok)
        ADD_FAILURE() << "ffmpeg could not judge " << path.toStdString() << ": " << r.err.toStdString();
    return r.err;
}

// The still picture of every kind but Interlaced, as it is to be shown, at `size` ("WxH").
QString stillPicture(const QString& size, const QString& colour = QStringLiteral("0x808080"))
{
    // size must be "WxH". Over a grey field lasting 1.2 s at 25 fps, a white box fills the
    // top-left quarter and an equal black box starts at (w/2 + w/8, h/2 + h/8). For 320x240, the
    // white box is 160x120 at 0,0 and the black one starts at 200,150.
    const QStringList wh = size.split(QLatin1Char('x'));
    const int w = wh[0].toInt();
    const int h = wh[1].toInt();
    return QStringLiteral("color=c=%1:s=%2:r=25:d=1.2,"
                          "drawbox=x=0:y=0:w=%3:h=%4:color=white:t=fill,"
                          "drawbox=x=%5:y=%6:w=%3:h=%4:color=black:t=fill")
        .arg(colour, size)
        .arg(w / 2)
        .arg(h / 2)
        .arg(w / 2 + w / 8)
        .arg(h / 2 + h / 8);
}

// Encodes 10-bit libx265 with BT.2020 primaries and matrix. The transfer goes both into the
// container flags and into the x265 parameters, and mastering adds the mastering display and
// content light level values.
QStringList hevcHdrArgs(const QString& transfer, bool mastering)
{
    QString params = QStringLiteral("log-level=error:colorprim=bt2020:colormatrix=bt2020nc:transfer=") + transfer;
    if (mastering)
        params += QStringLiteral(":hdr10=1:master-display=G(13250,34500)B(7500,3000)R(34000,16000)WP(15635,16450)"
                                 "L(10000000,50):max-cll=1000,400");
    return {"-c:v",   "libx265",    "-preset", "ultrafast",   "-pix_fmt", "yuv420p10le",  "-color_primaries",
            "bt2020", "-color_trc", transfer,  "-colorspace", "bt2020nc", "-x265-params", params};
}

bool make(PictureKind kind, const QString& path)
{
    const QStringList x264{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p"};
    switch (kind) {
    case PictureKind::Plain:
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("320x240")} + x264
                         + QStringList{"-colorspace", "smpte170m", "-color_range", "tv", path});
    case PictureKind::Rotated: {
        // Stored turned a quarter clockwise; the display matrix turns it back.
        const QString stored = path + QStringLiteral(".stored.mp4");
        // A 180x320 picture turned clockwise is stored 320x180. The second run copies the stream
        // unchanged and adds rotate=90. && skips that run when the first fails, and the
        // intermediate file is removed either way.
        const bool ok = runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("180x320") + ",transpose=clock"} + x264
                                  + QStringList{stored})
                     && runFfmpeg({"-i", stored, "-c", "copy", "-metadata:s:v", "rotate=90", path});
        QFile::remove(stored);
        return ok;
    }
    // 360 columns at 32/27 show 360 x 32 / 27 = 426.7 wide, and 426.7 / 240 = 1.78, the 16:9 that
    // -aspect also writes.
    case PictureKind::Anamorphic:
        // A DVD's wide picture: stored squeezed into 360 columns, shown 427 wide.
        return runFfmpeg({"-f", "lavfi", "-i", stillPicture("427x240") + ",scale=360:240,setsar=32/27", "-c:v",
                          "mpeg2video", "-b:v", "2M", "-aspect", "16:9", path});
    // tinterlace weaves each pair of 50 fps frames into one frame, top field first. +ilme+ildct
    // and -top 1 make the encoder code it as interlaced with that field order.
    case PictureKind::Interlaced:
        // Moving fields 1/50 s apart woven into 25 frames a second, as a camcorder records them.
        return runFfmpeg({"-f", "lavfi", "-i",
                          "testsrc2=s=320x240:r=50:d=1.2,tinterlace=mode=interleave_top,setfield=tff", "-c:v",
                          "mpeg2video", "-flags", "+ilme+ildct", "-top", "1", "-b:v", "3M", path});
    // The picture is made 10-bit before encoding; only Pq carries mastering data.
    case PictureKind::Pq:
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("320x180") + ",format=yuv420p10le"}
                         + hevcHdrArgs("smpte2084", true) + QStringList{path});
    case PictureKind::Hlg:
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("320x180") + ",format=yuv420p10le"}
                         + hevcHdrArgs("arib-std-b67", false) + QStringList{path});
    // The picture is converted to full range with the BT.709 matrix before encoding, matching the
    // pc range and BT.709 flags written beside it.
    case PictureKind::FullRange:
        return runFfmpeg(
            QStringList{"-f", "lavfi", "-i", stillPicture("320x180") + ",scale=out_range=pc:out_color_matrix=bt709"}
            + x264
            + QStringList{"-color_range", "pc", "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc",
                          "bt709", path});
    case PictureKind::Hd709:
        return runFfmpeg(
            QStringList{"-f", "lavfi", "-i", "color=c=red:s=1280x720:r=25:d=1.2,scale=out_color_matrix=bt709"} + x264
            + QStringList{"-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709", "-color_range",
                          "tv", path});
    // Cinepak, PNG and QuickTime RLE store RGB pictures; extensionOf puts them in AVI and MOV.
    case PictureKind::RgbCinepak:
        return runFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=160x120:r=25:d=1.2", "-c:v", "cinepak", path});
    case PictureKind::RgbPng:
        return runFfmpeg({"-f", "lavfi", "-i", stillPicture("320x240"), "-c:v", "png", path});
    case PictureKind::RgbRleHd:
        return runFfmpeg({"-f", "lavfi", "-i", "color=c=red:s=1280x720:r=25:d=1.2", "-c:v", "qtrle", path});
    // No container colour flags are given here, so only the H.264 header's transfer value, chosen
    // by kind, tells the two apart.
    case PictureKind::HlgAlone:
    case PictureKind::PqAlone:
        // The transfer written into the stream's own header, as a camera of that kind does.
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("320x180")} + x264
                         + QStringList{"-bsf:v",
                                       kind == PictureKind::HlgAlone ? "h264_metadata=transfer_characteristics=18"
                                                                     : "h264_metadata=transfer_characteristics=16",
                                       path});
    // A sample aspect of 1000/1 makes each pixel a thousand times wider than high: 320x240 shows
    // with an aspect of 320 x 1000 / 240, about 1333.
    case PictureKind::Sliver:
        return runFfmpeg(QStringList{"-f", "lavfi", "-i", stillPicture("320x240") + ",setsar=1000/1"} + x264
                         + QStringList{path});
    }
    return false;
}

// MPEG-2 goes into .mpg, Cinepak into .avi, PNG and QuickTime RLE into .mov, and every other kind
// into .mp4.
QString extensionOf(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Anamorphic:
    case PictureKind::Interlaced:
        return QStringLiteral(".mpg");
    case PictureKind::RgbCinepak:
        return QStringLiteral(".avi");
    case PictureKind::RgbPng:
    case PictureKind::RgbRleHd:
        return QStringLiteral(".mov");
    default:
        return QStringLiteral(".mp4");
    }
}

// Reads ffprobe's "W:H" sample aspect: "32:27" gives 1.185. Missing text, a zero part or anything
// but two parts counts as square, 1.0.
double ratio(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2 || parts[1].toDouble() == 0 || parts[0].toDouble() == 0)
        return 1.0;
    return parts[0].toDouble() / parts[1].toDouble();
}

} // namespace

// The names also serve as file stems in makePictureSource, so each kind needs its own.
const char* pictureKindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Plain:
        return "plain";
    case PictureKind::Rotated:
        return "rotated";
    case PictureKind::Anamorphic:
        return "anamorphic";
    case PictureKind::Interlaced:
        return "interlaced";
    case PictureKind::Pq:
        return "pq";
    case PictureKind::Hlg:
        return "hlg";
    case PictureKind::FullRange:
        return "fullrange";
    case PictureKind::Hd709:
        return "hd709";
    case PictureKind::RgbCinepak:
        return "cinepak";
    case PictureKind::RgbPng:
        return "png";
    case PictureKind::RgbRleHd:
        return "qtrle";
    case PictureKind::HlgAlone:
        return "hlgalone";
    case PictureKind::PqAlone:
        return "pqalone";
    case PictureKind::Sliver:
        return "sliver";
    }
    return "?";
}

// A file already at that path is returned without checking how it was made; an empty string means
// ffmpeg failed.
QString makePictureSource(PictureKind kind, const QString& folder)
{
    const QString path = QDir(folder).filePath(QLatin1String(pictureKindName(kind)) + extensionOf(kind));
    if (QFileInfo::exists(path))
        return path;
    return make(kind, path) ? path : QString();
}

// ok stays false when ffprobe fails or finds no video stream. rotation comes from any side data
// entry that carries a rotation key.
PictureProbe probePicture(const QString& path)
{
    PictureProbe p;
    const ToolRun r = runTool(QStringLiteral("ffprobe"),
                              {"-v", "error", "-select_streams", "v:0", "-show_streams", "-of", "json", path});
    const QJsonArray streams = QJsonDocument::fromJson(r.out).object().value("streams").toArray();
    if (!r.ok || streams.isEmpty())
        return p;
    const QJsonObject s = streams.first().toObject();
    p.ok = true;
    p.codec = s.value("codec_name").toString();
    p.width = s.value("width").toInt();
    p.height = s.value("height").toInt();
    p.pixelFormat = s.value("pix_fmt").toString();
    p.fieldOrder = s.value("field_order").toString();
    p.primaries = s.value("color_primaries").toString();
    p.transfer = s.value("color_transfer").toString();
    p.matrix = s.value("color_space").toString();
    p.range = s.value("color_range").toString();
    p.sampleAspect = ratio(s.value("sample_aspect_ratio").toString());
    for (const QJsonValue& v : s.value("side_data_list").toArray()) {
        const QJsonObject d = v.toObject();
        p.sideData << d.value("side_data_type").toString();
        if (d.contains("rotation"))
            p.rotation = d.value("rotation").toInt();
    }
    // A quarter turn (rotation % 180 not 0, negative values included) swaps shown width and height
    // and inverts the sample aspect, since stored columns become shown rows. For the anamorphic
    // file, 360 x 1.185 / 240 = 1.78.
    const bool turned = (p.rotation % 180) != 0;
    p.shownWidth = turned ? p.height : p.width;
    p.shownHeight = turned ? p.width : p.height;
    const double sar = turned ? 1.0 / p.sampleAspect : p.sampleAspect;
    p.displayAspect = p.shownHeight > 0 ? p.shownWidth * sar / p.shownHeight : 0;
    return p;
}

// The interval %+#1 reads just one frame from the start, so only its side data types are listed;
// failure or no frame gives an empty list.
QStringList firstFrameSideData(const QString& path)
{
    const ToolRun r = runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", "v:0", "-read_intervals",
                                                          "%+#1", "-show_frames", "-of", "json", path});
    QStringList types;
    const QJsonArray frames = QJsonDocument::fromJson(r.out).object().value("frames").toArray();
    if (frames.isEmpty())
        return types;
    for (const QJsonValue& v : frames.first().toObject().value("side_data_list").toArray())
        types << v.toObject().value("side_data_type").toString();
    return types;
}

// Seeks 0.5 s in, averages one frame down to 2x2 grey, and reads four bytes in raster order:
// top-left, top-right, bottom-left, bottom-right.
Quarters quarterLumas(const QString& path)
{
    const ToolRun r = runTool(QStringLiteral("ffmpeg"),
                              {"-hide_banner", "-nostdin", "-v", "error", "-ss", "0.5", "-i", path, "-map", "0:v:0",
                               "-vf", "scale=2:2:flags=area,format=gray", "-frames:v", "1", "-f", "rawvideo", "-"});
    Quarters q;
    if (!r.ok || r.out.size() < 4) {
        ADD_FAILURE() << "cannot decode " << path.toStdString() << ": " << r.err.toStdString();
        return q;
    }
    const auto at = [&](int i) { return int(static_cast<unsigned char>(r.out[i])); };
    q = {at(0), at(1), at(2), at(3)};
    return q;
}

// With reset=0, cropdetect keeps widening its box over all frames, so the last crop=W:H: line
// holds the final area: crop=320:240:0:0 gives 320 by 240.
PictureArea pictureArea(const QString& path)
{
    const QString log = filterLog(path, QStringLiteral("format=yuv420p,cropdetect=limit=24:round=2:reset=0"));
    static const QRegularExpression crop(QStringLiteral("crop=(\\d+):(\\d+):"));
    PictureArea a;
    QRegularExpressionMatchIterator it = crop.globalMatch(log);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        a = {m.captured(1).toInt(), m.captured(2).toInt()};
    }
    return a;
}

// idet's multi-frame summary counts frames as TFF, BFF or progressive, and both field orders count
// as interlaced. Without the summary the default verdict is returned.
FieldVerdict detectFields(const QString& path)
{
    const QString log = filterLog(path, QStringLiteral("idet"));
    static const QRegularExpression multi(
        QStringLiteral("Multi frame detection: TFF:\\s*(\\d+) BFF:\\s*(\\d+) Progressive:\\s*(\\d+)"));
    const QRegularExpressionMatch m = multi.match(log);
    FieldVerdict v;
    if (m.hasMatch())
        v = {m.captured(1).toInt() + m.captured(2).toInt(), m.captured(3).toInt()};
    return v;
}

// A pixel format name containing "10" marks 10-bit levels, which are divided by 4: a YMAX of 940
// gives 235. low starts at 255 and high at 0 so the first frame sets both, and YAVG is averaged
// over frames.
Levels measureLevels(const QString& path)
{
    // Measured in the stored depth and range (a format conversion would move the levels).
    const int divisor = probePicture(path).pixelFormat.contains(QLatin1String("10")) ? 4 : 1;
    const QString log = filterLog(path, QStringLiteral("signalstats,metadata=mode=print"));
    static const QRegularExpression stat(QStringLiteral("lavfi\\.signalstats\\.(YMIN|YMAX|YAVG)=([0-9.]+)"));
    Levels l{255, 0, 0};
    double sum = 0;
    int frames = 0;
    QRegularExpressionMatchIterator it = stat.globalMatch(log);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const double value = m.captured(2).toDouble() / divisor;
        if (m.captured(1) == QLatin1String("YMIN"))
            l.low = std::min(l.low, int(value));
        else if (m.captured(1) == QLatin1String("YMAX"))
            l.high = std::max(l.high, int(value));
        else {
            sum += value;
            ++frames;
        }
    }
    if (frames == 0)
        ADD_FAILURE() << "no levels measured in " << path.toStdString();
    l.mean = frames ? sum / frames : 0;
    return l;
}

// In a correctly shown picture the white box lies in the top-left quarter, so that quarter must
// beat every other by more than 30. A turn or flip left undone moves the white elsewhere.
void expectUpright(const QString& path)
{
    const Quarters q = quarterLumas(path);
    EXPECT_GT(q.topLeft, std::max({q.topRight, q.bottomLeft, q.bottomRight}) + 30)
        << q.topLeft << " " << q.topRight << " " << q.bottomLeft << " " << q.bottomRight;
}

// Passes when interlaced frames number less than half the progressive ones: 10 against 25 passes,
// since 20 < 25.
void expectProgressive(const QString& path)
{
    const FieldVerdict v = detectFields(path);
    EXPECT_LT(v.interlaced * 2, v.progressive) << v.interlaced << " combed, " << v.progressive << " whole";
}

} // namespace kdo::test
