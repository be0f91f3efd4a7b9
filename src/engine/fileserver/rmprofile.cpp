/*
 * Holds the fixed table of 25 RealMedia output profiles and builds their translated names for the
 * settings list. rmProfile is the one bounds check, and rmProfileName relies on it.
 */
#include "engine/fileserver/rmprofile.h"

#include "engine/engineerror.h"

#include <QCoreApplication>

#include <array>
#include <string>

namespace kdo {

namespace {

using V = RMProfile::Video;
using A = RMProfile::Audio;

// Ordered by total bitrate. The smallest use real_144 (8 kHz mono speech); the rest AC-3 at a
// rate the AC-3 encoder takes (32, 44.1 or 48 kHz). rv10 entries stay for old players.
constexpr std::array<RMProfile, 25> profiles{{
    {V::Rv10, 16, 8, A::Real144, 8000, 1, 8},   {V::Rv10, 24, 10, A::Real144, 8000, 1, 8},
    {V::Rv10, 32, 12, A::Real144, 8000, 1, 8},  {V::Rv20, 48, 15, A::Real144, 8000, 1, 8},
    {V::Rv20, 64, 15, A::Ac3, 32000, 1, 32},    {V::Rv20, 96, 15, A::Ac3, 32000, 1, 48},
    {V::Rv20, 128, 15, A::Ac3, 44100, 1, 48},   {V::Rv20, 160, 20, A::Ac3, 44100, 1, 64},
    {V::Rv20, 192, 25, A::Ac3, 44100, 2, 64},   {V::Rv20, 256, 25, A::Ac3, 44100, 2, 96},
    {V::Rv20, 320, 30, A::Ac3, 44100, 2, 96},   {V::Rv20, 384, 30, A::Ac3, 44100, 2, 96},
    {V::Rv20, 448, 30, A::Ac3, 44100, 2, 128},  {V::Rv20, 512, 30, A::Ac3, 44100, 2, 128},
    {V::Rv20, 640, 30, A::Ac3, 44100, 2, 128},  {V::Rv20, 768, 30, A::Ac3, 44100, 2, 128},
    {V::Rv20, 896, 30, A::Ac3, 44100, 2, 160},  {V::Rv20, 1024, 30, A::Ac3, 44100, 2, 160},
    {V::Rv20, 1280, 30, A::Ac3, 48000, 2, 192}, {V::Rv20, 1536, 30, A::Ac3, 48000, 2, 192},
    {V::Rv20, 2048, 30, A::Ac3, 48000, 2, 192}, {V::Rv20, 2560, 30, A::Ac3, 48000, 2, 224},
    {V::Rv20, 3072, 30, A::Ac3, 48000, 2, 256}, {V::Rv10, 512, 30, A::Ac3, 44100, 2, 128},
    {V::Rv10, 1024, 30, A::Ac3, 44100, 2, 160},
}};

// The context string matches the QT_TRANSLATE_NOOP markers, so the strings extracted for
// translation are found at run time.
QString text(const char* source)
{
    return QCoreApplication::translate("kdo::RMProfiles", source);
}

// The sound of a profile in the user's language, as the settings page lists it.
QString audioText(const RMProfile& p)
{
    // real_144 entries show only their bitrate, because the rate and mono are fixed in the text.
    if (p.audio == A::Real144)
        return text(QT_TRANSLATE_NOOP("kdo::RMProfiles", "RealAudio 1.0 8 kHz mono %1 Kbps")).arg(p.audioKbps);
    // %L1 formats the rate in kHz by the user's locale, so 44100 shows as 44.1 or 44,1.
    return text(p.channels == 1 ? QT_TRANSLATE_NOOP("kdo::RMProfiles", "AC-3 %L1 kHz mono %2 Kbps")
                                : QT_TRANSLATE_NOOP("kdo::RMProfiles", "AC-3 %L1 kHz stereo %2 Kbps"))
        .arg(p.sampleRate / 1000.0)
        .arg(p.audioKbps);
}

} // namespace

// Always 25, the size of the table; valid indexes run from 0 to 24.
int rmProfileCount()
{
    return int(profiles.size());
}

const RMProfile& rmProfile(int index)
{
    // A negative index and any index at or past 25 both throw, and the message names the index.
    if (index < 0 || index >= rmProfileCount())
        throw EngineError("RealMedia profile " + std::to_string(index) + " does not exist");
    return profiles[std::size_t(index)];
}

QString rmProfileName(int index)
{
    const RMProfile& p = rmProfile(index);
    // Example: index 0 gives "RealVideo 1.0 16 Kbps, up to 8 fps + RealAudio 1.0 8 kHz mono 8
    // Kbps".
    return text(QT_TRANSLATE_NOOP("kdo::RMProfiles", "%1 %2 Kbps, up to %3 fps + %4"))
        .arg(p.video == V::Rv10 ? QStringLiteral("RealVideo 1.0") : QStringLiteral("RealVideo 2.0"))
        .arg(p.videoKbps)
        .arg(p.maxFrameRate)
        .arg(audioText(p));
}

} // namespace kdo
