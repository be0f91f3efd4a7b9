/*
 * Holds the fixed table of output formats and the lookups the rest of the program makes into it.
 * Every lookup goes through outputFormatInfo, which checks the index, so an index outside the
 * table gives null, empty text, -1 or false instead of reading past the array. Each row's position
 * is its OutputFormat value.
 */
#include "settings/outputformats.h"

#include <QCoreApplication>

#include <array>

namespace kdo {

namespace {

using enum FormatRoad;
using enum SettingsPage;
// An empty optional for the rows that have no engine output type.
constexpr std::optional<EngineOutputType> kNoOutputType;

// MPEG-4 and M4A share OutputTypeMp4 and are told apart by audioOnly; MPEG-1 and MPEG-2 share
// ".mpg". Names are unique, so name lookup is unambiguous.
constexpr std::array<OutputFormatInfo, kOutputFormatCount> kFormats{{
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "AVI- Audio Video Interleaved (*.avi)"), "avi", ".avi", Engine,
     OutputTypeAvi, &key::AviSize, false, AviRm},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MPEG-1 Movie (*.mpg)"), "mpeg1", ".mpg", FileServer, kNoOutputType,
     &key::MpegSize, false, Mpeg1},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MPEG-2 Movie (*.mpg)"), "mpeg2", ".mpg", FileServer, kNoOutputType,
     &key::Mpeg2Size, false, Mpeg2},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MPEG-4 Movie (*.mp4)"), "mp4", ".mp4", Engine, OutputTypeMp4, nullptr,
     false, Mp4M4a},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Mobile Phone (*.3GP)"), "3gp", ".3gp", Engine, OutputType3gp,
     &key::ThreeGpSize, false, ThreeGp},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Windows Media Video (*.wmv)"), "wmv", ".wmv", Engine, OutputTypeWmv,
     nullptr, false, WmvWma},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Real Media (*.rm)"), "rm", ".rm", FileServer, kNoOutputType, nullptr,
     false, AviRm},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Flash Video Format (*.flv)"), "flv", ".flv", Engine, OutputTypeFlv,
     &key::FlvSize, false, Flv},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "M4A - MPEG-4 Audio (*.m4a)"), "m4a", ".m4a", Engine, OutputTypeMp4,
     nullptr, true, Mp4M4a},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MP3 - MPEG Layer-3 Audio (*.mp3)"), "mp3", ".mp3", Engine, kNoOutputType,
     nullptr, true, Mp3},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "WMA - Windows Media Audio (*.wma)"), "wma", ".wma", Engine, kNoOutputType,
     nullptr, true, WmvWma},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "WAV - WAVEFORM Audio (*.wav)"), "wav", ".wav", Engine, kNoOutputType,
     nullptr, true, Wav},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MP4 - H.265/HEVC Video (*.mp4)"), "hevc", ".mp4", Engine,
     OutputTypeHevcMp4, &key::HevcSize, false, HevcMp4},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "MKV - Matroska Video (*.mkv)"), "mkv", ".mkv", Engine, OutputTypeMkv,
     &key::MkvSize, false, Mkv},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "WebM - VP9/AV1 Video (*.webm)"), "webm", ".webm", Engine, OutputTypeWebm,
     &key::WebmSize, false, Webm},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "FLAC - Lossless Audio (*.flac)"), "flac", ".flac", Engine, OutputTypeFlac,
     nullptr, true, Flac},
    {QT_TRANSLATE_NOOP("kdo::OutputFormats", "Opus - Audio (*.opus)"), "opus", ".opus", Engine, OutputTypeOpus, nullptr,
     true, Opus},
}};

} // namespace

const OutputFormatInfo* outputFormatInfo(int index)
{
    return index >= 0 && index < kOutputFormatCount ? &kFormats[std::size_t(index)] : nullptr;
}

int outputFormatByName(const QString& name)
{
    bool isNumber = false;
    // A text that parses as a number is taken only as an index, never matched against names: "3"
    // gives 3, "17" gives -1.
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
    // listText is stored untranslated and translated here under the context it was marked with, so
    // each call follows the current language.
    return info ? QCoreApplication::translate("kdo::OutputFormats", info->listText) : QString();
}

const FrameSizeKeys* frameSizeSection(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    return info ? info->sizeKeys : nullptr;
}

bool takesFrameSize(int index)
{
    const OutputFormatInfo* info = outputFormatInfo(index);
    // An absent output type compares unequal here, so it excludes nothing. M4A is already excluded
    // as audio-only, and FLV gives true.
    return info && !info->audioOnly && info->engineOutputType != OutputTypeMp4
        && info->engineOutputType != OutputTypeWmv;
}

} // namespace kdo
