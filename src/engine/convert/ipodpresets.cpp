/*
 * Turns a preset number into an IpodPreset by parsing one text from two fixed tables. Numbers
 * 0..21 pick from the MPEG-4 table and 22..47 from the H.264 table. One regular expression splits
 * each text into frame size, frame rate and video and audio kbit/s. M4A presets take only an AAC
 * bitrate from a separate list of four.
 */
#include "engine/convert/ipodpresets.h"

#include <QRegularExpression>
#include <QString>

#include <array>

namespace kdo {

namespace {

constexpr std::array kMpeg4{
    "320x240/25FPS/256K/AAC/48K", "320x240/25FPS/256K/AAC/96K", "320x240/25FPS/384K/AAC/96K",
    "320x240/25FPS/512K/AAC/96K", "320x240/25FPS/512K/AAC/128K", "320x240/25FPS/768K/AAC/128K",
    "320x240/25FPS/768K/AAC/256K", "640x480/25FPS/512K/AAC/96K", "640x480/25FPS/512K/AAC/128K",
    "640x480/25FPS/768K/AAC/128K", "640x480/25FPS/768K/AAC/256K", "320x240/29.97FPS/256K/AAC/48K",
    "320x240/29.97FPS/256K/AAC/96K", "320x240/29.97FPS/384K/AAC/96K", "320x240/29.97FPS/512K/AAC/96K",
    "320x240/29.97FPS/512K/AAC/128K", "320x240/29.97FPS/768K/AAC/128K", "320x240/29.97FPS/768K/AAC/256K",
    "640x480/29.97FPS/512K/AAC/96K", "640x480/29.97FPS/512K/AAC/128K", "640x480/29.97FPS/768K/AAC/128K",
    "640x480/29.97FPS/768K/AAC/256K",
};

constexpr std::array kH264{
    "320x240/25FPS/256K/AAC/48K", "320x240/25FPS/256K/AAC/96K", "320x240/25FPS/384K/AAC/96K",
    "320x240/25FPS/512K/AAC/96K", "320x240/25FPS/512K/AAC/128K", "320x240/25FPS/768K/AAC/96K",
    "320x240/25FPS/768K/AAC/128K", "320x240/25FPS/768K/AAC/256K", "640x480/25FPS/512K/AAC/96K",
    "640x480/25FPS/512K/AAC/128K", "640x480/25FPS/768K/AAC/96K", "640x480/25FPS/768K/AAC/128K",
    "640x480/25FPS/768K/AAC/256K", "320x240/29.97FPS/256K/AAC/48K", "320x240/29.97FPS/256K/AAC/96K",
    "320x240/29.97FPS/384K/AAC/96K", "320x240/29.97FPS/512K/AAC/96K", "320x240/29.97FPS/512K/AAC/128K",
    "320x240/29.97FPS/768K/AAC/96K", "320x240/29.97FPS/768K/AAC/128K", "320x240/29.97FPS/768K/AAC/256K",
    "640x480/29.97FPS/512K/AAC/96K", "640x480/29.97FPS/512K/AAC/128K", "640x480/29.97FPS/768K/AAC/96K",
    "640x480/29.97FPS/768K/AAC/128K", "640x480/29.97FPS/768K/AAC/256K",
};

constexpr std::array kM4aKbps{48, 96, 128, 256};

IpodPreset parsePreset(const char* text, bool h264)
{
    // A function-local static is built once, on the first call, and the language makes that
    // initialisation race-free.
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)/([\\d.]+)FPS/(\\d+)K/AAC/(\\d+)K$"));
    // Every table entry fits the pattern. A text that did not would yield empty captures, and
    // every number would read as 0.
    const QRegularExpressionMatch m = pattern.match(QLatin1String(text));
    IpodPreset p;
    p.h264 = h264;
    p.width = m.captured(1).toInt();
    p.height = m.captured(2).toInt();
    // 29.97 is the NTSC rate 30000/1001 exactly.
    const double fps = m.captured(3).toDouble();
    // Any other rate goes through av_d2q with denominators up to 1000, so "25" becomes 25/1.
    p.frameRate = m.captured(3) == QLatin1String("29.97") ? AVRational{30000, 1001} : av_d2q(fps, 1000);
    p.videoKbps = m.captured(4).toInt();
    p.audioKbps = m.captured(5).toInt();
    return p;
}

} // namespace

std::optional<IpodPreset> ipodVideoPreset(int profile)
{
    const int mpeg4Count = int(kMpeg4.size());
    // Example: profile 21 gives kMpeg4[21], "640x480/29.97FPS/768K/AAC/256K", with h264 false.
    // Profile 22 is the first H.264 entry, kH264[0].
    if (profile >= 0 && profile < mpeg4Count)
        return parsePreset(kMpeg4[size_t(profile)], false);
    // The H.264 range starts where the MPEG-4 one ends, so 22 + 26 entries puts the last valid
    // number at 47.
    if (profile >= mpeg4Count && profile < mpeg4Count + int(kH264.size()))
        return parsePreset(kH264[size_t(profile - mpeg4Count)], true);
    return std::nullopt;
}

std::optional<int> m4aPresetKbps(int profile)
{
    if (profile < 0 || profile >= int(kM4aKbps.size()))
        return std::nullopt;
    // Example: profile 2 gives 128. Profile 4 or -1 gives nothing.
    return kM4aKbps[size_t(profile)];
}

} // namespace kdo
