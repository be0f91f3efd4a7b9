/*
 * Holds a fixed table of output profiles and parses small key=value text files into the same
 * record. Each profile gives a picture size, frame rate, video and audio bit rates, sample rate
 * and channel count. The table is constexpr and handed out as a span, so callers read it with no
 * copy or lock. The parser first gathers every valid line into a map with lowercased keys. It then
 * takes out the seven required values and rejects the file unless all are present and in range, so
 * a parsed profile always has video.
 */
#include "engine/convert/wmvprofiletable.h"

#include <QFile>
#include <QHash>
#include <QTextStream>

#include <array>

namespace kdo {

namespace {

// Kept as the exact rational 30000/1001 rather than a rounded decimal rate.
constexpr AVRational kNtsc{30000, 1001};
// A whole-number rate n/1; the audio-only rows pass 0 and so carry a 0/1 rate beside their zero
// picture size and video rate.
constexpr AVRational fps(int n)
{
    return {n, 1};
}

// Entries 0..23 carry a 26-character prefix, entries 24 on a 16-character one. The dial-up
// entries cannot reach their nominal total (wmav2 needs 24 kbit/s), so they get the smallest
// settings instead.
constexpr std::array kProfiles{
    WmvProfile{"Windows Media Video 8 for Dial-up Modems (28.8 Kbps)", false, 160, 120, fps(10), 16, 24, 22050, 1},
    WmvProfile{"Windows Media Video 8 for Dial-up Modems (56 Kbps)", false, 176, 144, fps(15), 32, 24, 22050, 1},
    WmvProfile{"Windows Media Video 8 for Single-channel ISDN (64 Kbps)", false, 176, 144, fps(15), 40, 24, 22050, 1},
    WmvProfile{"Windows Media Video 8 for Dual-channel ISDN (128 Kbps)", false, 240, 176, fps(15), 96, 32, 32000, 1},
    WmvProfile{"Windows Media Video 8 for Broadband NTSC (384 Kbps)", false, 320, 240, kNtsc, 320, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Broadband NTSC (700 Kbps)", false, 320, 240, kNtsc, 636, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Broadband NTSC (1400 Kbps)", false, 640, 480, kNtsc, 1272, 128, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Broadband PAL (384 Kbps)", false, 320, 240, fps(25), 320, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Broadband PAL (700 Kbps)", false, 320, 240, fps(25), 636, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Broadband PAL (1400 Kbps)", false, 640, 480, fps(25), 1272, 128, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Local Area Network (256 Kbps)", false, 320, 240, fps(25), 192, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Local Area Network (384 Kbps)", false, 320, 240, fps(25), 320, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Local Area Network (768 Kbps)", false, 640, 480, fps(25), 640, 128, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Local Area Network (1500 Kbps)", false, 640, 480, kNtsc, 1372, 128, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Pocket PC (150 Kbps)", false, 208, 160, fps(15), 118, 32, 32000, 1},
    WmvProfile{"Windows Media Video 8 for Pocket PC (225 Kbps)", false, 240, 176, fps(15), 161, 64, 44100, 2},
    WmvProfile{"Windows Media Video 8 for Smartphones (64 Kbps)", false, 176, 144, fps(12), 40, 24, 22050, 1},
    WmvProfile{"Windows Media Audio 8 for Dial-up Modems (32 kbps, 22 kHz, mono)", true, 0, 0, fps(0), 0, 32, 22050, 1},
    WmvProfile{"Windows Media Audio 8 for FM Radio Quality (48 kbps, 32 kHz, stereo)", true, 0, 0, fps(0), 0, 48, 32000,
               2},
    WmvProfile{"Windows Media Audio 8 for Near CD Quality (64 kbps, 44 kHz, stereo)", true, 0, 0, fps(0), 0, 64, 44100,
               2},
    WmvProfile{"Windows Media Audio 8 for CD Quality (128 kbps, 44 kHz, stereo)", true, 0, 0, fps(0), 0, 128, 44100, 2},
    WmvProfile{"Windows Media Audio 8 for High Quality (160 kbps, 44 kHz, stereo)", true, 0, 0, fps(0), 0, 160, 44100,
               2},
    WmvProfile{"Windows Media Audio 8 for Very High Quality (192 kbps, 48 kHz, stereo)", true, 0, 0, fps(0), 0, 192,
               48000, 2},
    WmvProfile{"Windows Media Video 8 for Color Pocket PCs (300 Kbps)", false, 320, 240, fps(15), 236, 64, 44100, 2},
    WmvProfile{"Windows Media 8 Video for Broadband Film Content (2 Mbps)", false, 640, 480, fps(24), 1872, 128, 44100,
               2},
    WmvProfile{"Windows Media 8 Video for Broadband HD Content (4 Mbps)", false, 1280, 720, fps(25), 3808, 192, 48000,
               2},
};

// A missing key gives a default QString and toInt reports failure through ok, so an absent key and
// a non-numeric value both come back as nullopt.
std::optional<int> intValue(const QHash<QString, QString>& values, const char* key)
{
    bool ok = false;
    const int v = values.value(QLatin1String(key)).toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

// The span views the static array itself, so it stays valid for the whole run.
std::span<const WmvProfile> wmvProfileTable()
{
    return kProfiles;
}

std::optional<WmvProfile> readProfileFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened gives nullopt, the same as a malformed one; Text mode
    // normalises line endings before readLine.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QHash<QString, QString> values;
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        // eq is -1 for a line without '=' and 0 for one that starts with it, so both are skipped;
        // a '#' line is skipped even when it holds '='. For example "  Width = 320 " gives the key
        // "width" and the value "320".
        if (line.startsWith(QLatin1Char('#')) || eq <= 0)
            continue;
        // Keys are lowercased so "Width" and "WIDTH" match, and insert replaces, so a repeated key
        // keeps its last value.
        values.insert(line.left(eq).trimmed().toLower(), line.mid(eq + 1).trimmed());
    }
    const auto width = intValue(values, "width");
    const auto height = intValue(values, "height");
    const auto videoKbps = intValue(values, "video_kbps");
    const auto audioKbps = intValue(values, "audio_kbps");
    const auto sampleRate = intValue(values, "sample_rate");
    const auto channels = intValue(values, "channels");
    bool fpsOk = false;
    // The rate is read as a double, so a fractional rate such as 29.97 is accepted.
    const double fps = values.value(QStringLiteral("fps")).toDouble(&fpsOk);
    if (!width || !height || !videoKbps || !audioKbps || !sampleRate || !channels || !fpsOk)
        return std::nullopt;
    // The bounds are inclusive: 4096x4096, 120 fps and 48000 Hz pass, while 0.5 fps or 6 channels
    // make the whole file fail.
    if (*width < 16 || *height < 16 || *width > 4096 || *height > 4096 || fps < 1 || fps > 120 || *videoKbps <= 0
        || *audioKbps <= 0 || *sampleRate < 8000 || *sampleRate > 48000 || *channels < 1 || *channels > 2)
        return std::nullopt;
    // av_d2q turns the rate into the nearest fraction whose terms stay within 100000, e.g. 25
    // becomes 25/1.
    return WmvProfile{"", false, *width, *height, av_d2q(fps, 100000), *videoKbps, *audioKbps, *sampleRate, *channels};
}

} // namespace kdo
