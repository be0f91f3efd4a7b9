#pragma once

#include "engine/videoedit.h"
#include "settings/settingkeys.h"

#include <QString>

#include <optional>

namespace kdo {

// The output format index: the entry of the format list cb_format that every conversion
// branches on. 0..7 are video formats, 8..11 audio formats.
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
};
inline constexpr int kOutputFormatCount = 12;

// Which part makes a format's file: the conversion engine, or the file server's reader and writer.
enum class FormatRoad { Engine, FileServer };

// The settings dialog's pages, in the order of its tree.
enum class SettingsPage : int { AviRm, Mpeg1, Mpeg2, Mp4M4a, WmvWma, ThreeGp, Flv, Mp3, Wav };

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

// The format at `index`, null outside 0..11. Any thread.
const OutputFormatInfo* outputFormatInfo(int index);

// The format the batch command names by `name` (its name, any case) or by its index in decimal;
// -1 when none is. Any thread.
int outputFormatByName(const QString& name);

// The entry text of the format list ("AVI- Audio Video Interleaved (*.avi)") in the user's language;
// empty outside 0..11.
// Any thread.
QString outputFormatText(int index);

// The frame-size section of AVI, MPEG-1, MPEG-2, 3GP and FLV; null for the other formats.
// Any thread.
const FrameSizeKeys* frameSizeSection(int index);

} // namespace kdo
