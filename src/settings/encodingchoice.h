#pragma once

#include "engine/videoedit.h"
#include "settings/settingkeys.h"

#include <QStringList>

namespace kdo {

class IniFile;

// The keys of the H.265 MP4, Matroska and WebM sections.
struct EncodedVideoKeys {
    const IntKey* videoCodec; // null where the format's codecs are fixed
    const IntKey* audioCodec;
    IntKey rateControl;
    IntKey crf;
    IntKey videoBitrate;
    IntKey speed;
    IntKey audioBitrate;
    BoolKey stereo;
    BoolKey sdr;
    BoolKey keep;
};

// The keys of an encoded video format; null for the other formats. Any thread.
const EncodedVideoKeys* encodedVideoKeys(int format);
// The key of an audio format's choice to mix surround down to stereo (FLAC, Opus, M4A); null for
// the other formats. Any thread.
const BoolKey* audioStereoKey(int format);
// The key of an audio format's choice to copy a sound it holds as it is (FLAC, Opus, M4A, MP3); null
// for the other formats. Any thread.
const BoolKey* audioKeepKey(int format);
// The key of any format's choice to copy the streams it holds as they are; null for the formats that
// encode every stream. Any thread.
const BoolKey* keepKey(int format);

// The stored encoding settings of output format `format` (the H.265 MP4, Matroska, WebM, FLAC, Opus,
// M4A or MP3 entry of the format table); a stored entry outside its list falls back to the key's
// default, a missing or unusable CRF to the chosen codec's. Thread of `ini`.
EncodingSettings readEncodingSettings(const IniFile& ini, int format);

// The constant quality a codec starts with: x264 22, x265 26, VP9 32, SVT-AV1 35. Any thread.
int defaultCrf(VideoCodec codec);
// The video codec of an entry of a format's video codec list; the WebM list is VP9, AV1. Any thread.
VideoCodec listedVideoCodec(int format, int entry);
// The bitrate list entry an audio codec starts with: AAC 160 kbit/s, Opus 128 kbit/s. Any thread.
int defaultAudioBitrateEntry(AudioCodec codec);

// The lists of the encoding settings pages. Any thread.
QStringList mkvVideoCodecList();       // "H.264", "H.265/HEVC", "AV1"
QStringList webmVideoCodecList();      // "VP9", "AV1"
QStringList mkvAudioCodecList();       // "AAC", "Opus", "FLAC"
QStringList rateControlList();         // constant quality, average bitrate
QStringList crfList();                 // "0" .. "63": the entry number is the CRF
QStringList encodedVideoBitrateList(); // "500 Kbps" .. "20000 Kbps"
QStringList encoderSpeedList();        // faster, balanced, smaller file
QStringList flacLevelList();           // "0" .. "8": the entry number is the level

} // namespace kdo
