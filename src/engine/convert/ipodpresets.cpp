#include "engine/convert/ipodpresets.h"

#include "engine/ipodpresetnames.h"

#include <QRegularExpression>
#include <QString>

#include <array>

namespace kdo {

namespace {

constexpr std::array kM4aKbps{48, 96, 128, 256};

IpodPreset parsePreset(const char* text, bool h264)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)x(\\d+)/([\\d.]+)FPS/(\\d+)K/AAC/(\\d+)K$"));
    const QRegularExpressionMatch m = pattern.match(QLatin1String(text));
    IpodPreset p;
    p.h264 = h264;
    p.width = m.captured(1).toInt();
    p.height = m.captured(2).toInt();
    // 29.97 is the NTSC rate 30000/1001 exactly.
    const double fps = m.captured(3).toDouble();
    p.frameRate = m.captured(3) == QLatin1String("29.97") ? AVRational{30000, 1001} : av_d2q(fps, 1000);
    p.videoKbps = m.captured(4).toInt();
    p.audioKbps = m.captured(5).toInt();
    return p;
}

} // namespace

std::optional<IpodPreset> ipodVideoPreset(int profile)
{
    if (profile >= 0 && profile < kFirstH264Profile)
        return parsePreset(kMpeg4PresetNames[size_t(profile)], false);
    if (profile >= kFirstH264Profile && profile < kFirstH264Profile + int(kH264PresetNames.size()))
        return parsePreset(kH264PresetNames[size_t(profile - kFirstH264Profile)], true);
    return std::nullopt;
}

std::optional<int> m4aPresetKbps(int profile)
{
    if (profile < 0 || profile >= int(kM4aKbps.size()))
        return std::nullopt;
    return kM4aKbps[size_t(profile)];
}

} // namespace kdo
