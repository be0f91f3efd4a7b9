#include "settings/outputformats.h"

#include <array>

namespace kdo {

namespace {

using enum FormatRoad;
using enum SettingsPage;
constexpr std::optional<EngineOutputType> kNoOutputType;

constexpr std::array<OutputFormatInfo, kOutputFormatCount> kFormats{{
    {"AVI- Audio Video Interleaved (*.avi)", "avi", ".avi", Engine, OutputTypeAvi, &key::AviSize, false, AviRm},
    {"MPEG-1 Movie (*.mpg)", "mpeg1", ".mpg", FileServer, kNoOutputType, &key::MpegSize, false, Mpeg1},
    {"MPEG-2 Movie (*.mpg)", "mpeg2", ".mpg", FileServer, kNoOutputType, &key::Mpeg2Size, false, Mpeg2},
    {"MPEG-4 Movie (*.mp4)", "mp4", ".mp4", Engine, OutputTypeMp4, nullptr, false, Mp4M4a},
    {"Mobile Phone (*.3GP)", "3gp", ".3gp", Engine, OutputType3gp, &key::ThreeGpSize, false, ThreeGp},
    {"Windows Media Video (*.wmv)", "wmv", ".wmv", Engine, OutputTypeWmv, nullptr, false, WmvWma},
    {"Real Media (*.rm)", "rm", ".rm", FileServer, kNoOutputType, nullptr, false, AviRm},
    {"Flash Video Format (*.flv)", "flv", ".flv", Engine, OutputTypeFlv, &key::FlvSize, false, Flv},
    {"M4A - MPEG-4 Audio (*.m4a)", "m4a", ".m4a", Engine, OutputTypeMp4, nullptr, true, Mp4M4a},
    {"MP3 - MPEG Layer-3 Audio (*.mp3)", "mp3", ".mp3", Engine, kNoOutputType, nullptr, true, Mp3},
    {"WMA - Windows Media Audio (*.wma)", "wma", ".wma", Engine, kNoOutputType, nullptr, true, WmvWma},
    {"WAV - WAVEFORM Audio (*.wav)", "wav", ".wav", Engine, kNoOutputType, nullptr, true, Wav},
}};

} // namespace

const OutputFormatInfo* outputFormatInfo(int index)
{
    return index >= 0 && index < kOutputFormatCount ? &kFormats[std::size_t(index)] : nullptr;
}

int outputFormatByName(const QString& name)
{
    bool isNumber = false;
    const int index = name.toInt(&isNumber);
    if (isNumber)
        return outputFormatInfo(index) ? index : -1;
    for (int i = 0; i < kOutputFormatCount; ++i)
        if (name.compare(QLatin1String(kFormats[std::size_t(i)].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString outputFormatText(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    return info ? QString::fromLatin1(info->listText) : QString();
}

const FrameSizeKeys* frameSizeSection(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    return info ? info->sizeKeys : nullptr;
}

} // namespace kdo
