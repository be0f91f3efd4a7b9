#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace kdo {

// The fixed value lists behind most settings: a setting stores an entry number, the conversion
// parses the entry's text. Any thread.

QStringList sampleRateList();        // "11025 HZ" .. "48000 HZ" (8)
QStringList bitrateList();           // "8 Kbps" .. "320 Kbps" (18)
QStringList flvVideoBitrateList();   // the bitrate list, then "512 Kbps", "768 Kbps", "1024 Kbps" (21)
QStringList mpegAudioBitrateList();  // "64 Kbps" .. "320 Kbps" (11)
QStringList mpegFrameRateList();     // "24.00", "25.00", "29.97", "30.00"
QStringList mpegVideoBitrateList();  // "750" .. "2376" (kbit/s)
QStringList channelList();           // "Mono", "Stereo"
QStringList threeGpVideoCodecList(); // "MPEG4", "H.263"
QStringList threeGpAudioCodecList(); // "AAC", "AMR"
QStringList wavSampleSizeList();     // "8 bit", "16 bit"
QStringList m4aFormatList();         // "48K", "96K", "128K", "256K"
QStringList mp4PresetList();         // the 22 MPEG-4 presets, "320x240/25FPS/256K/AAC/48K" ...
QStringList h264PresetList();        // the 26 H.264 presets
QStringList wmv9ProfileList();       // the 9 WMV9 profiles

// The text of entry `entry`; the empty text outside the list (-1, one past the last entry).
QString entryText(const QStringList& list, int entry);

// "44100 HZ" -> 44100: the text without its last 3 characters as a decimal integer; 44100 when
// that is not an integer (the empty text included).
int parseSampleRate(const QString& text);
// "128 Kbps" -> 128000: the text without its last 5 characters, in kbit/s; 128000 when that is
// not an integer or does not fit.
int parseBitrate(const QString& text);

// The frame size a preset's text names ("640x480/29.97FPS/..." -> 640 x 480); nothing for a text
// that does not begin with a size.
std::optional<QSize> presetFrameSize(const QString& presetText);

} // namespace kdo
