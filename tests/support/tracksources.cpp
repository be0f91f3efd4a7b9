/*
 * Builds small media fixtures with the ffmpeg command line and reads them back with ffprobe and
 * ffmpeg. Subtitle and chapter inputs are first written as text files into the folder, then
 * combined with lavfi test sources. The make functions return the output path, or an empty string
 * when a step fails. probeAll returns one JSON object, which streamsOf and tagOf then pick apart.
 * packetStarts and meanVolumeDb each start their own tool process, and a failed or timed-out run
 * gives an empty list or NaN rather than a test failure.
 */
#include "support/tracksources.h"

#include "support/media.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kdo::test {

namespace {

// Each ffprobe or ffmpeg process started in this file is waited on this long (60 s); a run that
// takes longer counts as failed.
constexpr int kToolTimeoutMs = 60000;

// Records a test failure on a failed open or a short write, so makeTracksMkv stops before ffmpeg
// reads a partial input.
bool writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size()) {
        ADD_FAILURE() << "cannot write " << path.toStdString();
        return false;
    }
    return true;
}

// Three cues whose starts are 0.2, 1.0 and 1.7 s; the last ends at 1.9 s, so every cue lies inside
// the 2 s picture.
constexpr char kSrt[] = "1\n00:00:00,200 --> 00:00:00,800\nHello\n\n"
                        "2\n00:00:01,000 --> 00:00:01,600\nAt the beach\n\n"
                        "3\n00:00:01,700 --> 00:00:01,900\nGoodbye\n";

// Two events, at 0.3–0.9 s and 1.1–1.8 s, in a single style; the second event's override tags make
// part of its text italic, and those tags survive only in an ASS track.
constexpr char kAss[] = "[Script Info]\nScriptType: v4.00+\nPlayResX: 160\nPlayResY: 120\n\n"
                        "[V4+ Styles]\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, "
                        "OutlineColour, BackColour, Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, "
                        "Angle, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
                        "Style: Sign,DejaVu Sans,12,&H0000FFFF,&H000000FF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,"
                        "1,1,0,8,10,10,10,1\n\n"
                        "[Events]\nFormat: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                        "Dialogue: 0,0:00:00.30,0:00:00.90,Sign,,0,0,0,,Bonjour\n"
                        "Dialogue: 0,0:00:01.10,0:00:01.80,Sign,,0,0,0,,{\\i1}La plage{\\i0}\n";

// Chapter times are in milliseconds because of TIMEBASE=1/1000, so START=1000 is 1 s; the global
// title becomes the file's title through -map_metadata.
constexpr char kChapters[] = ";FFMETADATA1\ntitle=Holiday\n"
                             "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=1000\ntitle=Arrival\n"
                             "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1000\nEND=2000\ntitle=Beach\n";

// Each call adds one input, so the order of concatenation sets the input indices that -map refers
// to.
QStringList lavfi(const QString& graph)
{
    return {"-f", "lavfi", "-i", graph};
}

// Written in ffmpeg's -metadata key=value form, with fractional seconds and a UTC marker appended
// to kRecordingDate.
QString creationTime()
{
    return QStringLiteral("creation_time=%1.000000Z").arg(QLatin1String(kRecordingDate));
}

} // namespace

QString makeTracksMkv(const QString& folder)
{
    const QDir dir(folder);
    const QString srt = dir.filePath("tracks.srt");
    const QString ass = dir.filePath("tracks.ass");
    const QString chapters = dir.filePath("tracks.txt");
    const QString out = dir.filePath("tracks.mkv");
    if (!writeText(srt, kSrt) || !writeText(ass, kAss) || !writeText(chapters, kChapters))
        return {};
    // Inputs 0–2 are generated (video, 440 Hz, 660 Hz); the SRT, ASS and chapters files below
    // become inputs 3, 4 and 5.
    QStringList args = lavfi("testsrc2=size=160x120:rate=25:duration=2") + lavfi("sine=frequency=440:duration=2")
                     + lavfi("sine=frequency=660:duration=2");
    args << "-i" << srt << "-i" << ass << "-i" << chapters;
    // Input 5 is never mapped as a stream and only supplies the title and chapters; the output
    // holds one video, two audio and two subtitle streams, in input order.
    args << "-map"
         << "0"
         << "-map"
         << "1"
         << "-map"
         << "2"
         << "-map"
         << "3"
         << "-map"
         << "4"
         << "-map_metadata"
         << "5"
         << "-map_chapters"
         << "5";
    // Subtitle codecs go by index among subtitle streams: s:0 is the SRT input and s:1 the ASS
    // input.
    args << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-c:a"
         << "aac"
         << "-c:s:0"
         << "srt"
         << "-c:s:1"
         << "ass";
    // a:0 is the 440 Hz tone and a:1 the 660 Hz tone.
    args << "-metadata:s:a:0"
         << "language=eng"
         << "-metadata:s:a:0"
         << "title=English";
    args << "-metadata:s:a:1"
         << "language=fre"
         << "-metadata:s:a:1"
         << "title=French";
    args << "-metadata:s:s:0"
         << "language=eng"
         << "-metadata:s:s:0"
         << "title=Dialogue"
         << "-metadata:s:s:1"
         << "language=fre"
         << "-metadata:s:s:1"
         << "title=Signs";
    // Clearing a:0's disposition while a:1 is marked default leaves the French track as the only
    // default.
    args << "-disposition:a:0"
         << "0"
         << "-disposition:a:1"
         << "default";
    args << "-metadata" << creationTime() << out;
    return runFfmpeg(args) ? out : QString();
}

QString makeCentreOnlySurround(const QString& folder)
{
    const QString out = QDir(folder).filePath("centre51.m4a");
    // pan sends the mono sine's only channel to FC; the other five channels of the 5.1 layout get
    // nothing and stay silent.
    QStringList args = lavfi("sine=frequency=440:duration=2,pan=5.1|FC=c0");
    args << "-c:a"
         << "aac" << out;
    return runFfmpeg(args) ? out : QString();
}

QString makePhoneClip(const QString& folder)
{
    const QString out = QDir(folder).filePath("phone.mp4");
    QStringList args = lavfi("testsrc2=size=160x120:rate=30:duration=2") + lavfi("sine=frequency=440:duration=2");
    args << "-c:v"
         << "libx264"
         << "-preset"
         << "ultrafast"
         << "-c:a"
         << "aac"
         << "-metadata" << creationTime() << out;
    return runFfmpeg(args) ? out : QString();
}

QString makeCoveredMp3(const QString& folder)
{
    const QDir dir(folder);
    const QString cover = dir.filePath("cover.png");
    const QString out = dir.filePath("covered.mp3");
    // The cover is rendered as a single PNG frame first; if that step fails, no MP3 is attempted.
    QStringList picture = lavfi("testsrc2=size=64x64:duration=1");
    picture << "-frames:v"
            << "1" << cover;
    if (!runFfmpeg(picture))
        return {};
    QStringList args = lavfi("sine=frequency=440:duration=2");
    // attached_pic makes the PNG a cover rather than a video track; the tags are written as
    // ID3v2.3.
    args << "-i" << cover << "-map"
         << "0"
         << "-map"
         << "1"
         << "-c:a"
         << "libmp3lame"
         << "-c:v"
         << "png"
         << "-disposition:v"
         << "attached_pic"
         << "-id3v2_version"
         << "3";
    args << "-metadata"
         << "title=Song"
         << "-metadata"
         << "artist=Band"
         << "-metadata"
         << "album=Record"
         << "-metadata"
         << "comment=Live"
         << "-metadata" << creationTime() << out;
    return runFfmpeg(args) ? out : QString();
}

QJsonObject probeAll(const QString& path)
{
    QProcess p;
    // -count_packets adds nb_read_packets to each stream, at the cost of reading the whole file.
    p.start(QStringLiteral("ffprobe"), {"-v", "error", "-print_format", "json", "-show_format", "-show_streams",
                                        "-show_chapters", "-count_packets", path});
    // A timeout or non-zero exit gives an empty object, and so does output that does not parse as
    // JSON.
    if (!p.waitForFinished(kToolTimeoutMs) || p.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QList<QJsonObject> streamsOf(const QJsonObject& probed, const QString& type)
{
    QList<QJsonObject> streams;
    for (const QJsonValue& v : probed.value("streams").toArray()) {
        const QJsonObject s = v.toObject();
        // The attached_pic check comes before codec_type, so a cover that ffprobe reports as video
        // matches only "picture".
        const bool picture = s.value("disposition").toObject().value("attached_pic").toInt() != 0;
        const QString kind = picture ? QStringLiteral("picture") : s.value("codec_type").toString();
        if (kind == type)
            streams.append(s);
    }
    return streams;
}

QList<double> packetStarts(const QString& path, const QString& selector)
{
    QProcess p;
    // csv=p=0 prints one bare pts_time per line; blank lines are skipped below.
    p.start(QStringLiteral("ffprobe"),
            {"-v", "error", "-select_streams", selector, "-show_entries", "packet=pts_time", "-of", "csv=p=0", path});
    QList<double> starts;
    if (!p.waitForFinished(kToolTimeoutMs) || p.exitCode() != 0)
        return starts;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty())
            starts << line.trimmed().toDouble();
    return starts;
}

QString tagOf(const QJsonObject& object, const QString& key)
{
    const QJsonObject tags = object.value("tags").toObject();
    // Compares keys case-insensitively, so a request for "title" also matches "TITLE"; the first
    // match in the object's key order wins.
    for (auto it = tags.begin(); it != tags.end(); ++it)
        if (it.key().compare(key, Qt::CaseInsensitive) == 0)
            return it.value().toString();
    return {};
}

double meanVolumeDb(const QString& path)
{
    QProcess p;
    // No -v error here: volumedetect prints its summary at info level on stderr, and that text is
    // parsed below.
    p.start(QStringLiteral("ffmpeg"),
            {"-hide_banner", "-nostdin", "-i", path, "-map", "0:a:0", "-af", "volumedetect", "-f", "null", "-"});
    if (!p.waitForFinished(kToolTimeoutMs) || p.exitCode() != 0)
        return std::numeric_limits<double>::quiet_NaN();
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // For example, "mean_volume: -20.5 dB" gives -20.5; without a match the result is NaN.
    const auto m = QRegularExpression(QStringLiteral("mean_volume: (-?[0-9.]+) dB")).match(err);
    return m.hasMatch() ? m.captured(1).toDouble() : std::numeric_limits<double>::quiet_NaN();
}

} // namespace kdo::test
