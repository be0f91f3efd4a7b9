#pragma once

#include "settings/settingkeys.h"

#include <QString>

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

// The entry text of the format list ("AVI- Audio Video Interleaved (*.avi)"); empty outside 0..11.
// Any thread.
QString outputFormatText(int index);

// The frame-size section of AVI, MPEG-1, MPEG-2, 3GP and FLV; null for the other formats.
// Any thread.
const FrameSizeKeys* frameSizeSection(int index);

} // namespace kdo
