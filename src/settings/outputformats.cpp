#include "settings/outputformats.h"

#include <QCoreApplication>

#include <array>

namespace kdo {

namespace {

using enum FormatRoad;
using enum SettingsPage;
constexpr std::optional<EngineOutputType> kNoOutputType;

constexpr std::array<OutputFormatInfo, kOutputFormatCount> kFormats{{
    {"AVI- Audio Video Interleaved (*.avi)", ".avi", Engine, OutputTypeAvi, &key::AviSize, false, AviRm},
    {"MPEG-1 Movie (*.mpg)", ".mpg", FileServer, kNoOutputType, &key::MpegSize, false, Mpeg1},
    {"MPEG-2 Movie (*.mpg)", ".mpg", FileServer, kNoOutputType, &key::Mpeg2Size, false, Mpeg2},
    {"MPEG-4 Movie (*.mp4)", ".mp4", Engine, OutputTypeMp4, nullptr, false, Mp4M4a},
    {"Mobile Phone (*.3GP)", ".3gp", Engine, OutputType3gp, &key::ThreeGpSize, false, ThreeGp},
    {"Windows Media Video (*.wmv)", ".wmv", Engine, OutputTypeWmv, nullptr, false, WmvWma},
    {"Real Media (*.rm)", ".rm", FileServer, kNoOutputType, nullptr, false, AviRm},
    {"Flash Video Format (*.flv)", ".flv", Engine, OutputTypeFlv, &key::FlvSize, false, Flv},
    {"M4A - MPEG-4 Audio (*.m4a)", ".m4a", Engine, OutputTypeMp4, nullptr, true, Mp4M4a},
    {"MP3 - MPEG Layer-3 Audio (*.mp3)", ".mp3", Engine, kNoOutputType, nullptr, true, Mp3},
    {"WMA - Windows Media Audio (*.wma)", ".wma", Engine, kNoOutputType, nullptr, true, WmvWma},
    {"WAV - WAVEFORM Audio (*.wav)", ".wav", Engine, kNoOutputType, nullptr, true, Wav},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MP4 - H.265/HEVC Video (*.mp4)"), ".mp4", Engine, OutputTypeHevcMp4,
     &key::HevcSize, false, HevcMp4},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MKV - Matroska Video (*.mkv)"), ".mkv", Engine, OutputTypeMkv,
     &key::MkvSize, false, Mkv},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "WebM - VP9/AV1 Video (*.webm)"), ".webm", Engine, OutputTypeWebm,
     &key::WebmSize, false, Webm},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "FLAC - Lossless Audio (*.flac)"), ".flac", Engine, OutputTypeFlac,
     nullptr, true, Flac},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Opus - Audio (*.opus)"), ".opus", Engine, OutputTypeOpus, nullptr, true,
     Opus},
}};

} // namespace

const OutputFormatInfo* outputFormatInfo(int index)
{
    return index >= 0 && index < kOutputFormatCount ? &kFormats[std::size_t(index)] : nullptr;
}

QString outputFormatText(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    return info ? QCoreApplication::translate("kdo::OutputFormats", info->listText) : QString();
}

const FrameSizeKeys* frameSizeSection(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    return info ? info->sizeKeys : nullptr;
}

} // namespace kdo
