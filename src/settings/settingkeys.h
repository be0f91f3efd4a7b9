#pragma once

#include "platform/paths.h"

#include <QString>

namespace kdo {

class IniFile;

// Every key of the settings file with its section, type and default, declared once here; every
// reader and writer goes through these, so no default is written twice.
struct IntKey {
    const char* section;
    const char* name;
    int defaultValue;
};
struct BoolKey {
    const char* section;
    const char* name;
    bool defaultValue;
};
struct TextKey {
    const char* section;
    const char* name;
    QString (*defaultValue)(); // some defaults depend on where the program and the home folder are
};
// Boriginal, width and height of a format's own frame-size section.
struct FrameSizeKeys {
    BoolKey original;
    IntKey width;
    IntKey height;
};

// The default of the keys whose default is the empty text.
QString emptyText();

namespace key {

// [Video]
inline constexpr IntKey VideoOutFormat{"Video", "OutFormat", 0};
inline constexpr IntKey VideoHeight{"Video", "height", 240};
inline constexpr IntKey VideoWidth{"Video", "width", 320};
inline constexpr BoolKey VideoBoriginal{"Video", "Boriginal", true};
inline constexpr TextKey VideoOutput{"Video", "output", &defaultOutputFolder};
inline constexpr BoolKey VideoOpen{"Video", "Open", true};
// How many files a batch of the window converts at once: 1..4, or 0 for as many as the machine has
// cores. 1 converts the rows one after another.
inline constexpr IntKey VideoFilesAtOnce{"Video", "FilesAtOnce", 1};
// The most files the choice offers by number; more cores are reached through 0.
inline constexpr int kMostFilesAtOnce = 4;

// [AVI] compressors: entry numbers of avicb_vc / avicb_ac and the entry texts when chosen.
inline constexpr IntKey AviVc{"AVI", "VC", 0};
inline constexpr TextKey AviVcStr{"AVI", "VCStr", &emptyText};
inline constexpr IntKey AviAc{"AVI", "AC", 0};
inline constexpr TextKey AviAcStr{"AVI", "ACStr", &emptyText};

// Frame-size sections of the formats that keep their own size.
inline constexpr FrameSizeKeys AviSize{{"AVI", "Boriginal", true}, {"AVI", "width", 320}, {"AVI", "height", 240}};
inline constexpr FrameSizeKeys MpegSize{{"MPEG", "Boriginal", true}, {"MPEG", "width", 320}, {"MPEG", "height", 240}};
inline constexpr FrameSizeKeys Mpeg2Size{{"MPEG2", "Boriginal", true},
                                         {"MPEG2", "width", 320},
                                         {"MPEG2", "height", 240}};
inline constexpr FrameSizeKeys ThreeGpSize{{"3GP", "Boriginal", true}, {"3GP", "width", 176}, {"3GP", "height", 144}};
inline constexpr FrameSizeKeys FlvSize{{"FLV", "Boriginal", true}, {"FLV", "width", 320}, {"FLV", "height", 240}};

// [RM]
inline constexpr IntKey RmFormat{"RM", "Format", 20};

// [MP1], [MP2]. AB defaults to 11, one past the MPEG audio bitrate list: nothing is selected and
// the conversion falls back to 128 kbps.
inline constexpr IntKey Mp1Fr{"MP1", "FR", 0};
inline constexpr IntKey Mp1Vb{"MP1", "VB", 1};
inline constexpr IntKey Mp1Ac{"MP1", "AC", 1};
inline constexpr IntKey Mp1Ab{"MP1", "AB", 11};
inline constexpr IntKey Mp1Ar{"MP1", "AR", 6};
inline constexpr IntKey Mp2Fr{"MP2", "FR", 0};
inline constexpr IntKey Mp2Vb{"MP2", "VB", 4};
inline constexpr IntKey Mp2Ac{"MP2", "AC", 1};
inline constexpr IntKey Mp2Ab{"MP2", "AB", 11};
inline constexpr IntKey Mp2Ar{"MP2", "AR", 6};

// [MP4], [H.264], [M4a]
inline constexpr BoolKey Mp4Mp4{"MP4", "MP4", true};
inline constexpr IntKey Mp4Format{"MP4", "Format", 0};
inline constexpr IntKey H264Format{"H.264", "Format", 0};
inline constexpr IntKey M4aFormat{"M4a", "Format", 2};
// 1: surround sound is mixed down to stereo, as for the formats of two channels at most.
inline constexpr BoolKey M4aStereo{"M4a", "Stereo", false};
// 1: a source stream the format holds as it is, with nothing asked that changes it, is copied into
// the output unchanged (also in [MP3], [HEVC], [MKV], [WEBM], [FLAC] and [OPUS]).
inline constexpr BoolKey M4aKeep{"M4a", "Keep", true};

// [WMV], [WMV8], [WMV9], [WMA]
inline constexpr BoolKey WmvW8{"WMV", "W8", true};
inline constexpr IntKey Wmv8Format{"WMV8", "Format", 11};
inline constexpr IntKey Wmv9Format{"WMV9", "Format", 7};
inline constexpr IntKey WmaFormat{"WMA", "Format", 3};

// [3GP]; its video bitrate key is the lower-case "vb".
inline constexpr IntKey ThreeGpVc{"3GP", "VC", 0};
inline constexpr IntKey ThreeGpAc{"3GP", "AC", 0};
inline constexpr IntKey ThreeGpVb{"3GP", "vb", 14};
inline constexpr IntKey ThreeGpAs{"3GP", "AS", 6};

// [FLV]
inline constexpr IntKey FlvVb{"FLV", "VB", 18};
inline constexpr IntKey FlvAc{"FLV", "AC", 1};
inline constexpr IntKey FlvAb{"FLV", "AB", 11};
inline constexpr IntKey FlvAs{"FLV", "AS", 6};

// [MP3], [WAV]
inline constexpr IntKey Mp3Fr{"MP3", "FR", 6};
inline constexpr IntKey Mp3Bt{"MP3", "BT", 11};
inline constexpr IntKey Mp3Nc{"MP3", "NC", 1};
inline constexpr BoolKey Mp3Keep{"MP3", "Keep", true};
inline constexpr IntKey WavSr{"WAV", "SR", 6};
inline constexpr IntKey WavBs{"WAV", "BS", 1};
inline constexpr IntKey WavWc{"WAV", "WC", 1};

// [HEVC], [MKV], [WEBM]: the H.265 MP4, Matroska and WebM outputs. Their frame size is kept like
// the other video formats'. RC 0 encodes at constant quality (CRF, the value itself), 1 at an
// average bitrate (VB, an entry of the encoded video bitrate list); Speed 0 faster, 1 balanced,
// 2 smaller; AB an entry of the bitrate list. [MKV] VC 0 H.264, 1 H.265, 2 AV1 and AC 0 AAC,
// 1 Opus, 2 FLAC; [WEBM] VC 0 VP9, 1 AV1. Stereo 1 mixes surround sound down to stereo (0 keeps up
// to 7.1); SDR 1 tone-maps an HDR source to SDR (0 keeps HDR); Keep 1 copies the streams that fit.
inline constexpr FrameSizeKeys HevcSize{{"HEVC", "Boriginal", true}, {"HEVC", "width", 1280}, {"HEVC", "height", 720}};
inline constexpr IntKey HevcRc{"HEVC", "RC", 0};
inline constexpr IntKey HevcCrf{"HEVC", "CRF", 26};
inline constexpr IntKey HevcVb{"HEVC", "VB", 5};
inline constexpr IntKey HevcSpeed{"HEVC", "Speed", 1};
inline constexpr IntKey HevcAb{"HEVC", "AB", 13};
inline constexpr BoolKey HevcStereo{"HEVC", "Stereo", false};
inline constexpr BoolKey HevcSdr{"HEVC", "SDR", false};
inline constexpr BoolKey HevcKeep{"HEVC", "Keep", true};
inline constexpr FrameSizeKeys MkvSize{{"MKV", "Boriginal", true}, {"MKV", "width", 1280}, {"MKV", "height", 720}};
inline constexpr IntKey MkvVc{"MKV", "VC", 0};
inline constexpr IntKey MkvAc{"MKV", "AC", 0};
inline constexpr IntKey MkvRc{"MKV", "RC", 0};
inline constexpr IntKey MkvCrf{"MKV", "CRF", 22};
inline constexpr IntKey MkvVb{"MKV", "VB", 5};
inline constexpr IntKey MkvSpeed{"MKV", "Speed", 1};
inline constexpr IntKey MkvAb{"MKV", "AB", 13};
inline constexpr BoolKey MkvStereo{"MKV", "Stereo", false};
inline constexpr BoolKey MkvSdr{"MKV", "SDR", false};
inline constexpr BoolKey MkvKeep{"MKV", "Keep", true};
inline constexpr FrameSizeKeys WebmSize{{"WEBM", "Boriginal", true}, {"WEBM", "width", 1280}, {"WEBM", "height", 720}};
inline constexpr IntKey WebmVc{"WEBM", "VC", 0};
inline constexpr IntKey WebmRc{"WEBM", "RC", 0};
inline constexpr IntKey WebmCrf{"WEBM", "CRF", 32};
inline constexpr IntKey WebmVb{"WEBM", "VB", 5};
inline constexpr IntKey WebmSpeed{"WEBM", "Speed", 1};
inline constexpr IntKey WebmAb{"WEBM", "AB", 11};
inline constexpr BoolKey WebmStereo{"WEBM", "Stereo", false};
inline constexpr BoolKey WebmSdr{"WEBM", "SDR", false};
inline constexpr BoolKey WebmKeep{"WEBM", "Keep", true};

// [FLAC] compression level 0..8; [OPUS] AB an entry of the bitrate list; Stereo and Keep as above.
inline constexpr IntKey FlacLevel{"FLAC", "Level", 5};
inline constexpr BoolKey FlacStereo{"FLAC", "Stereo", false};
inline constexpr BoolKey FlacKeep{"FLAC", "Keep", true};
inline constexpr IntKey OpusAb{"OPUS", "AB", 11};
inline constexpr BoolKey OpusStereo{"OPUS", "Stereo", false};
inline constexpr BoolKey OpusKeep{"OPUS", "Keep", true};

// [zororarerud]: the folder the file-open dialog starts in.
inline constexpr TextKey ZororarerudOpenfiles{"zororarerud", "openfiles", &videosFolder};

} // namespace key

// Reads and writes through the table. Thread of `ini`; writes raise IniWriteError.
int readSetting(const IniFile& ini, const IntKey& key);
bool readSetting(const IniFile& ini, const BoolKey& key);
QString readSetting(const IniFile& ini, const TextKey& key);
void writeSetting(IniFile& ini, const IntKey& key, int value);
void writeSetting(IniFile& ini, const BoolKey& key, bool value);
void writeSetting(IniFile& ini, const TextKey& key, const QString& value);

} // namespace kdo
