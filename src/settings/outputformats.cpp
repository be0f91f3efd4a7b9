#include "settings/outputformats.h"

namespace kdo {

QString outputFormatText(int index)
{
    static const char* const texts[kOutputFormatCount] = {
        "AVI- Audio Video Interleaved (*.avi)", "MPEG-1 Movie (*.mpg)",
        "MPEG-2 Movie (*.mpg)",                 "MPEG-4 Movie (*.mp4)",
        "Mobile Phone (*.3GP)",                 "Windows Media Video (*.wmv)",
        "Real Media (*.rm)",                    "Flash Video Format (*.flv)",
        "M4A - MPEG-4 Audio (*.m4a)",           "MP3 - MPEG Layer-3 Audio (*.mp3)",
        "WMA - Windows Media Audio (*.wma)",    "WAV - WAVEFORM Audio (*.wav)",
    };
    return index >= 0 && index < kOutputFormatCount ? QString::fromLatin1(texts[index]) : QString();
}

const FrameSizeKeys* frameSizeSection(int index)
{
    switch (index) {
    case FormatAvi:
        return &key::AviSize;
    case FormatMpeg1:
        return &key::MpegSize;
    case FormatMpeg2:
        return &key::Mpeg2Size;
    case Format3gp:
        return &key::ThreeGpSize;
    case FormatFlv:
        return &key::FlvSize;
    default:
        return nullptr;
    }
}

} // namespace kdo
