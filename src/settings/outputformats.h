#pragma once

#include "engine/videoedit.h"
#include "settings/settingkeys.h"

#include <QString>

#include <optional>

namespace kdo {

// The output format index: the entry of the format list cb_format that every conversion
// branches on. 0..7 are video formats, 8..11 audio formats; 12..14 are the video formats encoded by
// quality (H.265 MP4, Matroska, WebM), 15 and 16 their audio formats.
enum OutputFormat : int {
    FormatAvi = 0,
    FormatMpeg1 = 1,
    FormatMpeg2 = 2,
    FormatMpeg4 = 3,
    Format3gp = 4,
    FormatWmv = 5,
    FormatRealMedia = 6,
    FormatFlv = 7,
    FormatM4a = 8,
    FormatMp3 = 9,
    FormatWma = 10,
    FormatWav = 11,
    FormatHevcMp4 = 12,
    FormatMkv = 13,
    FormatWebm = 14,
    FormatFlac = 15,
    FormatOpus = 16,
};
inline constexpr int kOutputFormatCount = 17;

// Which part makes a format's file: the conversion engine, or the file server's reader and writer.
enum class FormatRoad { Engine, FileServer };

// The settings dialog's pages, in the order of its tree.
enum class SettingsPage : int {
    AviRm,
    Mpeg1,
    Mpeg2,
    Mp4M4a,
    WmvWma,
    ThreeGp,
    Flv,
    Mp3,
    Wav,
    HevcMp4,
    Mkv,
    Webm,
    Flac,
    Opus
};

// What one output format is.
struct OutputFormatInfo {
    const char* listText;  // the entry of the format list
    const char* name;      // the batch command's name of the format ("mp4")
    const char* extension; // of the output file, with its dot
    FormatRoad road;
    std::optional<EngineOutputType> engineOutputType; // for the engine's ConvertToFile; none for the others
    const FrameSizeKeys* sizeKeys;                    // the stored frame size; null when the format has none
    bool audioOnly;
    SettingsPage page;
};

// The format at `index`, null outside 0..kOutputFormatCount - 1. Any thread.
const OutputFormatInfo* outputFormatInfo(int index);

// The format the batch command names by `name` (its name, any case) or by its index in decimal;
// -1 when none is. Any thread.
int outputFormatByName(const QString& name);

// The entry text of the format list ("AVI- Audio Video Interleaved (*.avi)") in the user's language;
// empty outside the table.
// Any thread.
QString outputFormatText(int index);

// The frame-size section of AVI, MPEG-1, MPEG-2, 3GP, FLV, H.265 MP4, Matroska and WebM; null for
// the other formats.
// Any thread.
const FrameSizeKeys* frameSizeSection(int index);

// Whether a frame size chosen by the user reaches the output: MP4 and WMV take theirs from their
// profile, the audio formats have no picture. Any thread.
bool takesFrameSize(int index);

} // namespace kdo
