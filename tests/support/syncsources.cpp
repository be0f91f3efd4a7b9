#include "support/syncsources.h"

#include "support/media.h"

#include <QFile>
#include <QProcess>
#include <QtEndian>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kdo::test {

namespace {

constexpr int kJudgeRate = 48000;
// The picture is sampled every millisecond, one grey byte per sample.
constexpr int kPictureRate = 1000;
// A click is a 10 ms burst of 1 kHz at 0.8 of full scale; it starts where the level first passes
// this, after at least kQuietBeforeClick of quiet (lossy codecs smear a little before it).
constexpr int kClickLevel = 8000;
constexpr double kQuietBeforeClick = 0.3;
// Partners further apart than this are not the same second.
constexpr double kSameSecond = 0.5;

QByteArray decodeToStdout(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-nostdin", "-v", "error"} + args);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished();
        ADD_FAILURE() << "ffmpeg " << args.join(' ').toStdString()
                      << " failed: " << p.readAllStandardError().toStdString();
        return {};
    }
    return p.readAllStandardOutput();
}

// Both decodes put their stream on the file's timeline: silence or the first picture fills from 0
// to where the stream starts, as a player waits for it.
std::vector<double> findClicks(const QString& path)
{
    const QByteArray pcm = decodeToStdout({"-i", path, "-map", "0:a:0", "-af", "aresample=async=1:first_pts=0", "-ac",
                                           "1", "-ar", QString::number(kJudgeRate), "-f", "s16le", "-"});
    std::vector<double> clicks;
    const qsizetype samples = pcm.size() / 2;
    // Only what was heard counts as quiet, so the audio of a cut that starts inside a click has no
    // onset there.
    int64_t lastLoud = 0;
    for (qsizetype i = 0; i < samples; ++i) {
        int16_t v = 0;
        std::memcpy(&v, pcm.constData() + 2 * i, 2);
        if (std::abs(int(v)) < kClickLevel)
            continue;
        if (i - lastLoud > int64_t(kQuietBeforeClick * kJudgeRate))
            clicks.push_back(double(i) / kJudgeRate);
        lastLoud = i;
    }
    return clicks;
}

std::vector<double> findEdges(const QString& path)
{
    const QByteArray grey = decodeToStdout(
        {"-i", path, "-map", "0:v:0", "-vf",
         QStringLiteral("scale=1:1,format=gray,fps=%1:start_time=0").arg(kPictureRate), "-f", "rawvideo", "-"});
    std::vector<double> edges;
    for (qsizetype i = 1; i < grey.size(); ++i) {
        const bool bright = static_cast<unsigned char>(grey[i]) > 128;
        const bool wasBright = static_cast<unsigned char>(grey[i - 1]) > 128;
        if (bright != wasBright)
            edges.push_back(double(i) / kPictureRate);
    }
    return edges;
}

// The distance from `t` to the nearest of `others`; infinity when there is none within kSameSecond.
double nearest(double t, const std::vector<double>& others)
{
    double best = std::numeric_limits<double>::infinity();
    for (const double o : others)
        if (std::abs(o - t) < std::abs(best))
            best = o - t;
    return std::abs(best) <= kSameSecond ? std::abs(best) : std::numeric_limits<double>::infinity();
}

// The codecs of each container, as ffmpeg options.
QStringList codecArgs(SyncContainer container)
{
    switch (container) {
    case SyncContainer::Mp4:
        return {"-c:v", "libx264", "-preset", "veryfast", "-pix_fmt", "yuv420p", "-c:a", "aac"};
    case SyncContainer::Wmv:
        return {"-c:v", "wmv2", "-b:v", "1M", "-c:a", "wmav2"};
    case SyncContainer::Wma:
        return {"-c:a", "wmav2"};
    case SyncContainer::Avi:
        return {"-c:v", "mpeg4", "-q:v", "5", "-c:a", "pcm_s16le", "-ar", "48000"};
    case SyncContainer::MpegPs:
        return {"-c:v", "mpeg1video", "-b:v", "1M", "-c:a", "mp2", "-f", "mpeg"};
    }
    return {};
}

// Gives the audio stream of the AVI at `path` a start `seconds` after the picture in its stream
// header (dwStart), as cameras and editors write a delayed sound; the ffmpeg command line writes
// every stream from 0.
bool setAviAudioStart(const QString& path, double seconds)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray data = file.readAll();
    // A stream header: "strh", its size, then fccType, fccHandler, dwFlags, wPriority, wLanguage,
    // dwInitialFrames, dwScale, dwRate, dwStart.
    for (qsizetype at = data.indexOf("strh"); at >= 0; at = data.indexOf("strh", at + 4)) {
        const qsizetype header = at + 8;
        if (header + 32 > data.size() || data.mid(header, 4) != "auds")
            continue;
        const auto word = [&](qsizetype offset) {
            return qFromLittleEndian<quint32>(data.constData() + header + offset);
        };
        const quint32 scale = word(20);
        const quint32 rate = word(24);
        if (scale == 0)
            return false;
        qToLittleEndian<quint32>(quint32(std::llround(seconds * rate / scale)), data.data() + header + 28);
        return file.seek(0) && file.write(data) == data.size();
    }
    return false;
}

} // namespace

bool makeSyncSource(const QString& path, const SyncSourceShape& shape)
{
    const QString seconds = QString::number(shape.seconds);
    QString picture = QStringLiteral("color=c=black:s=320x240:r=30:d=%1,"
                                     "drawbox=c=white:t=fill:enable='eq(mod(floor(t),2),1)'")
                          .arg(seconds);
    if (shape.variableRate)
        picture += QStringLiteral(",select='not(eq(mod(n,5),3))'");
    // The clicks are where the picture's whole seconds are, counted on the audio's own clock.
    const QString audio = QStringLiteral("aevalsrc='0.8*sin(2*PI*1000*t)*lt(mod(t+%1,1),0.01)':s=44100:d=%2")
                              .arg(shape.audioDelay)
                              .arg(shape.seconds - shape.audioDelay);
    const bool avi = shape.container == SyncContainer::Avi;
    QStringList args;
    if (shape.container != SyncContainer::Wma)
        args << "-f"
             << "lavfi"
             << "-i" << picture;
    // AVI's delay is written into the file afterwards.
    if (!avi)
        args << "-itsoffset" << QString::number(shape.audioDelay);
    args << "-f"
         << "lavfi"
         << "-i" << audio << codecArgs(shape.container);
    if (shape.variableRate)
        args << "-fps_mode"
             << "vfr";
    args << path;
    return runFfmpeg(args) && (!avi || setAviAudioStart(path, shape.audioDelay));
}

SyncTimes measureSync(const QString& path)
{
    SyncTimes t;
    const Probed p = probe(path);
    t.ok = p.ok;
    if (p.count("audio") > 0)
        t.clicks = findClicks(path);
    if (p.count("video") > 0)
        t.edges = findEdges(path);
    return t;
}

double worstSyncOffset(const SyncTimes& times)
{
    if (times.edges.empty() || times.clicks.empty())
        return std::numeric_limits<double>::infinity();
    double worst = 0;
    for (const double c : times.clicks)
        worst = std::max(worst, nearest(c, times.edges));
    for (const double e : times.edges)
        worst = std::max(worst, nearest(e, times.clicks));
    return worst;
}

} // namespace kdo::test
