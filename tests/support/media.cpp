/*
 * Makes test clips from ffmpeg's lavfi sources and judges files by running ffmpeg and ffprobe as
 * child processes through runTool. probe reads ffprobe's JSON, decodeFully reads the -stats lines,
 * and decodedSpans rebuilds stream extents from per-frame times. frameLumas reads raw decoded
 * bytes and packetHashes reads framemd5 lines. runFfmpeg and frameLumas record a gtest failure
 * when the tool fails; the others return empty or not-ok results.
 */
#include "support/media.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace kdo::test {

namespace {

// exitCode stays -1 unless the tool ended normally, so a time-out or crash never reads as success.
struct RunResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Waits up to timeoutMs (two minutes by default); on time-out the process is killed and reaped,
// and err says so. A tool that cannot start also lands there, since waitForFinished then returns
// false.
RunResult runTool(const QString& tool, const QStringList& args, int timeoutMs = 120000)
{
    QProcess p;
    p.start(tool, args);
    RunResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = "timed out";
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

double parseRate(const QString& rate)
{
    const QStringList parts = rate.split(QLatin1Char('/'));
    if (parts.size() == 2 && parts[1].toDouble() != 0)
        return parts[0].toDouble() / parts[1].toDouble();
    return rate.toDouble();
}

} // namespace

bool runFfmpeg(const QStringList& args)
{
    // -y overwrites the output, -nostdin keeps ffmpeg off standard input, and level error leaves
    // only errors on stderr for the failure message.
    const RunResult r = runTool(QStringLiteral("ffmpeg"),
                                QStringList{"-y", "-hide_banner", "-nostdin", "-v", "error"} + args);
    if (r.exitCode != 0) {
        ADD_FAILURE() << "ffmpeg " << args.join(' ').toStdString() << " failed: " << r.err.toStdString();
        return false;
    }
    return true;
}

// Video input comes first, then audio, each lasting clip.seconds. The two-argument arg fills %3
// with the rate text and %4 with the seconds, so 3.0 is written as "3".
bool makeClip(const QString& path, const ClipSpec& clip)
{
    QStringList args;
    const QString seconds = QString::number(clip.seconds);
    if (clip.video)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
                    .arg(clip.width)
                    .arg(clip.height)
                    .arg(clip.frameRate, seconds);
    if (clip.audio)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=%1:duration=%2").arg(clip.sampleRate).arg(seconds);
    if (clip.audio)
        args << "-ac" << QString::number(clip.channels);
    // Only an AVI with no codecArgs gets explicit codecs; any other extension keeps ffmpeg's
    // defaults for that container.
    if (clip.codecArgs.isEmpty() && path.endsWith(QLatin1String(".avi"), Qt::CaseInsensitive))
        args << "-c:v"
             << "mpeg4"
             << "-q:v"
             << "5"
             << "-c:a"
             << "libmp3lame";
    args << clip.codecArgs << path;
    return runFfmpeg(args);
}

// The pointer points into streams, so it is valid only while this Probed lives and streams is
// unchanged.
const ProbedStream* Probed::first(const QString& type) const
{
    for (const ProbedStream& s : streams)
        if (s.type == type)
            return &s;
    return nullptr;
}

int Probed::count(const QString& type) const
{
    int n = 0;
    for (const ProbedStream& s : streams)
        n += s.type == type;
    return n;
}

// ok is false when ffprobe exits non-zero or its JSON has no format object. ffprobe writes numbers
// such as duration, sample_rate and bits_per_raw_sample as JSON strings, hence toString before
// converting; a missing value becomes 0.
Probed probe(const QString& path)
{
    Probed result;
    const RunResult r = runTool(QStringLiteral("ffprobe"),
                                {"-v", "error", "-print_format", "json", "-show_format", "-show_streams", path});
    if (r.exitCode != 0)
        return result;
    const QJsonObject root = QJsonDocument::fromJson(r.out).object();
    const QJsonObject format = root.value("format").toObject();
    result.ok = !format.isEmpty();
    result.formatName = format.value("format_name").toString();
    result.duration = format.value("duration").toString().toDouble();
    for (const QJsonValue& v : root.value("streams").toArray()) {
        const QJsonObject s = v.toObject();
        ProbedStream ps;
        ps.type = s.value("codec_type").toString();
        ps.codec = s.value("codec_name").toString();
        ps.tag = s.value("codec_tag_string").toString();
        ps.width = s.value("width").toInt();
        ps.height = s.value("height").toInt();
        ps.frameRate = parseRate(s.value("avg_frame_rate").toString());
        ps.sampleRate = s.value("sample_rate").toString().toInt();
        ps.channels = s.value("channels").toInt();
        ps.sampleFormat = s.value("sample_fmt").toString();
        ps.bitsPerRawSample = s.value("bits_per_raw_sample").toString().toInt();
        ps.duration = s.value("duration").toString().toDouble();
        result.streams.push_back(ps);
    }
    return result;
}

// stderr holds both the -stats progress and any error messages. Progress is rewritten with
// carriage returns, hence the split on both line ends, and lines with frame= or size= are dropped
// as progress. ok needs exit 0 and no other line, so a time-out's "timed out" also makes it false.
Decoded decodeFully(const QString& path)
{
    Decoded d;
    const RunResult r = runTool(QStringLiteral("ffmpeg"),
                                {"-hide_banner", "-nostdin", "-v", "error", "-stats", "-i", path, "-f", "null", "-"});
    const QString err = QString::fromUtf8(r.err);
    // -stats prints "frame=  75 ... time=00:00:03.00 ..." lines; the last one holds the totals.
    static const QRegularExpression frameRe(QStringLiteral("frame=\\s*(\\d+)"));
    static const QRegularExpression timeRe(QStringLiteral("time=(\\d+):(\\d+):(\\d+\\.\\d+)"));
    QStringList errorLines;
    for (const QString& line : err.split(QRegularExpression(QStringLiteral("[\r\n]")), Qt::SkipEmptyParts)) {
        if (line.contains(QLatin1String("frame=")) || line.contains(QLatin1String("size=")))
            continue;
        errorLines << line;
    }
    // Each match loop keeps only its last match, which holds the final totals.
    QRegularExpressionMatchIterator it = frameRe.globalMatch(err);
    while (it.hasNext())
        d.videoFrames = it.next().captured(1).toInt();
    QRegularExpressionMatchIterator tt = timeRe.globalMatch(err);
    while (tt.hasNext()) {
        const QRegularExpressionMatch m = tt.next();
        // time=00:01:02.50 gives 0 * 3600 + 1 * 60 + 2.5 = 62.5 seconds.
        d.seconds = m.captured(1).toInt() * 3600 + m.captured(2).toInt() * 60 + m.captured(3).toDouble();
    }
    d.errors = errorLines.join(QLatin1Char('\n'));
    d.ok = r.exitCode == 0 && d.errors.isEmpty();
    return d;
}

namespace {

// The frames ffprobe decodes from stream `selector` ("v:0", "a:0") and the stream's entries.
std::optional<QJsonObject> probeFrames(const QString& path, const char* selector, const char* entries)
{
    const RunResult r = runTool(QStringLiteral("ffprobe"), {"-v", "error", "-select_streams", selector, "-show_entries",
                                                            entries, "-of", "json", path});
    if (r.exitCode != 0)
        return std::nullopt;
    return QJsonDocument::fromJson(r.out).object();
}

// The time of a frame, or where the previous one ended when it has none.
double frameTime(const QJsonObject& frame, double previousEnd)
{
    const QString t = frame.value("best_effort_timestamp_time").toString();
    bool ok = false;
    const double at = t.toDouble(&ok);
    return ok ? at : previousEnd;
}

} // namespace

// Both probes must succeed, or nothing else is filled in. Each span starts at infinity and 0 so
// that min and max take the first frame's values. A first frame without a time therefore starts at
// 0.
DecodedSpans decodedSpans(const QString& path)
{
    DecodedSpans spans;
    const auto video = probeFrames(path, "v:0",
                                   "stream=avg_frame_rate:frame=best_effort_timestamp_time,pkt_duration_time");
    const auto audio = probeFrames(path, "a:0", "stream=sample_rate:frame=best_effort_timestamp_time,nb_samples");
    spans.ok = video && audio;
    if (!spans.ok)
        return spans;
    const QJsonArray pictures = video->value("frames").toArray();
    if (!pictures.isEmpty()) {
        spans.frameRate = parseRate(
            video->value("streams").toArray().first().toObject().value("avg_frame_rate").toString());
        // Used for pictures without pkt_duration_time: at 25 fps a last frame at 2.96 s ends at
        // 2.96 + 0.04 = 3.0 s.
        const double slot = spans.frameRate > 0 ? 1.0 / spans.frameRate : 0;
        StreamSpan s{std::numeric_limits<double>::infinity(), 0};
        for (const QJsonValue& v : pictures) {
            const QJsonObject f = v.toObject();
            const double at = frameTime(f, s.end);
            const double own = f.value("pkt_duration_time").toString().toDouble();
            s.start = std::min(s.start, at);
            s.end = std::max(s.end, at + (own > 0 ? own : slot));
        }
        spans.video = s;
    }
    const QJsonArray sounds = audio->value("frames").toArray();
    // A sound frame lasts nb_samples / rate, e.g. 1024 / 44100 = 0.0232 s; without a positive rate
    // no audio span is made.
    const double rate = audio->value("streams").toArray().first().toObject().value("sample_rate").toString().toDouble();
    if (!sounds.isEmpty() && rate > 0) {
        StreamSpan s{std::numeric_limits<double>::infinity(), 0};
        for (const QJsonValue& v : sounds) {
            const QJsonObject f = v.toObject();
            const double at = frameTime(f, s.end);
            s.start = std::min(s.start, at);
            s.end = std::max(s.end, at + f.value("nb_samples").toInt() / rate);
        }
        spans.audio = s;
    }
    // The earlier start becomes 0: video from 0.10 s and audio from 0.12 s turn into 0 and 0.02.
    const double origin = std::min(spans.video ? spans.video->start : std::numeric_limits<double>::infinity(),
                                   spans.audio ? spans.audio->start : std::numeric_limits<double>::infinity());
    for (std::optional<StreamSpan>* s : {&spans.video, &spans.audio})
        if (*s) {
            (*s)->start -= origin;
            (*s)->end -= origin;
        }
    return spans;
}

// Reads ffmpeg's raw output in 96-byte frames and averages only the 64 luma bytes, rounding to
// nearest. A sum of 6432 gives (6432 + 32) / 64 = 101. A trailing partial frame is dropped.
std::vector<int> frameLumas(const QString& path)
{
    // Each frame shrunk to 8 x 8 in planar 4:2:0: 64 luma bytes, then 2 x 16 chroma bytes.
    constexpr int kLuma = 64;
    constexpr int kFrame = kLuma + 32;
    const RunResult r = runTool(QStringLiteral("ffmpeg"),
                                {"-hide_banner", "-nostdin", "-v", "error", "-i", path, "-map", "0:v:0", "-vf",
                                 "scale=8:8", "-pix_fmt", "yuv420p", "-f", "rawvideo", "-"});
    std::vector<int> lumas;
    if (r.exitCode != 0) {
        ADD_FAILURE() << "cannot decode " << path.toStdString() << ": " << r.err.toStdString();
        return lumas;
    }
    for (qsizetype at = 0; at + kFrame <= r.out.size(); at += kFrame) {
        int sum = 0;
        for (int i = 0; i < kLuma; ++i)
            sum += static_cast<unsigned char>(r.out[at + i]);
        lumas.push_back((sum + kLuma / 2) / kLuma);
    }
    return lumas;
}

// -c copy hashes the coded packets without decoding them. Empty when ffmpeg fails; a file without
// packets also gives an empty string.
QString packetHashes(const QString& path)
{
    const RunResult r = runTool(QStringLiteral("ffmpeg"), {"-hide_banner", "-nostdin", "-v", "error", "-i", path,
                                                           "-map", "0", "-c", "copy", "-f", "framemd5", "-"});
    if (r.exitCode != 0)
        return {};
    // The header names the input; only the packets are compared.
    QStringList packets;
    for (const QString& line : QString::fromUtf8(r.out).split(QLatin1Char('\n')))
        if (!line.startsWith(QLatin1Char('#')) && !line.isEmpty())
            packets << line;
    return packets.join(QLatin1Char('\n'));
}

} // namespace kdo::test
