/*
 * Maps the selected output format to the settings of one job. applyFormatSettings first reads the
 * width and height fields into the settings record, then sets the engine output type and outputExt
 * from the format table, then hands over to one helper for that format. Most helpers read stored
 * indexes from the INI and turn them into values through the value lists before calling engine
 * setters. The AVI, 3GP, FLV and encoded-video helpers end with applyFrameSize, which picks the
 * source's size or the stored size. The MPEG and RealMedia helpers instead configure the file
 * writer from values the reader reports, so the reader must have the source open first.
 */
#include "core/formatsetup.h"

#include "engine/ipodpresetnames.h"
#include "engine/videoedit.h"
#include "engine/videofile.h"
#include "core/mainstate.h"
#include "platform/paths.h"
#include "settings/compressorchoice.h"
#include "settings/encodingchoice.h"
#include "settings/integertext.h"
#include "settings/outputformats.h"
#include "settings/settingkeys.h"
#include "settings/valuelists.h"

#include <QCoreApplication>

#include <array>
#include <optional>
#include <stdexcept>

namespace kdo {

namespace {

// The frame size used when either size field does not hold a decimal integer. readFrameSizeFields
// also writes it back into the panel, so the user sees the size that was used.
constexpr int kFallbackWidth = 320;
constexpr int kFallbackHeight = 240;

// The file names are the profiles' own names; the fourth has two blanks before its parenthesis.
const std::array<const char*, 9> kWmv9ProfileFiles = {
    "Dial-up Modems (28,8 kbps).prx",
    "Dial-up Modems (56 kbps).prx",
    "Dial-up Modems or LAN (28,8 to 100 kbps).prx",
    "LAN, Cable Modem, or xDSL  (100 to 768kbps).prx",
    "Local Network (100 kbps).prx",
    "Local Network (256 kbps).prx",
    "Local Network (384 kbps).prx",
    "Local Network (768 kbps).prx",
    "Pocket PC (225kbps).prx",
};

// These are marked with QT_TRANSLATE_NOOP so they are collected under the kdo::FormatSetup
// context. They are translated only at use, and only when applyAviCompressors is asked to report a
// missing compressor.
const char* const kVideoCompressorMissing = QT_TRANSLATE_NOOP(
    "kdo::FormatSetup",
    "Can't find %1 video encoder. The program will convert without compression. You can specify a new AVI encoder "
    "on settings window.");
const char* const kAudioCompressorMissing = QT_TRANSLATE_NOOP(
    "kdo::FormatSetup",
    "Can't find %1 audio encoder. The program will convert without compression. You can specify a new AVI encoder "
    "on settings window.");

// The keys of one MPEG section, [MP1] or [MP2].
struct MpegKeys {
    // These are references into the key table, so a MpegKeys must not outlive the key objects it
    // names. One struct lets applyMpegWriter read either section through the same code.
    const IntKey& frameRate;
    const IntKey& videoBitrate;
    const IntKey& channels;
    const IntKey& audioBitrate;
    const IntKey& sampleRate;
};

// Any type other than 1 selects the [MP2] keys; applyFormatSettings passes only 1 or 2.
MpegKeys mpegKeys(int mpegType)
{
    if (mpegType == 1)
        return {key::Mp1Fr, key::Mp1Vb, key::Mp1Ac, key::Mp1Ab, key::Mp1Ar};
    return {key::Mp2Fr, key::Mp2Vb, key::Mp2Ac, key::Mp2Ab, key::Mp2Ar};
}

// The MPEG frame-rate entries ("29.97") have no fallback: a text that is no number fails the job.
double parseMpegFrameRate(const QString& text)
{
    // An empty text also leaves ok false, so an empty entry throws just like a non-numeric one.
    bool ok = false;
    const double rate = text.toDouble(&ok);
    if (!ok)
        throw std::invalid_argument("MPEG frame rate \"" + text.toStdString() + "\" is not a number");
    return rate;
}

int parseMpegVideoBitrate(const QString& text)
{
    // An empty result becomes an exception rather than a default, the same as the frame rate. The
    // header documents std::invalid_argument for both.
    const std::optional<int> kbit = parseDecimalInteger(text);
    if (!kbit)
        throw std::invalid_argument("MPEG video bitrate \"" + text.toStdString() + "\" is not a number");
    return *kbit;
}

} // namespace

QString FormatSetup::wmv9ProfileFileName(int format)
{
    // A negative or too-large index gives an empty string, and applyWmv tests for that. Example: 3
    // gives the LAN file name with its double blank, while 9 gives empty.
    if (format < 0 || format >= int(kWmv9ProfileFiles.size()))
        return {};
    return QString::fromLatin1(kWmv9ProfileFiles[std::size_t(format)]);
}

// Only references are kept. Services holds references too, so the engine, reader, writer and
// dialogs must also outlive the setup.
FormatSetup::FormatSetup(MainState& state, FormatChoice& panel, Services services)
    : m_state(state)
    , m_panel(panel)
    , m_services(services)
{
}

int FormatSetup::formatIndex() const
{
    return m_panel.selectedOutputFormat();
}

void FormatSetup::applyFormatSettings(const QString& sourcePath)
{
    // This runs first so that applyFrameSize and the MPEG and RealMedia helpers see the sizes just
    // typed (or the 320 by 240 fallback) and not the previous job's.
    readFrameSizeFields();
    const int format = formatIndex();
    // A format without a table entry, such as -1 when nothing is selected, leaves the output type
    // and outputExt as they were. An entry without an engine output type changes only the
    // extension.
    if (const OutputFormatInfo* info = outputFormatInfo(format)) {
        if (info->engineOutputType)
            m_services.videoEdit.setOutputType(*info->engineOutputType);
        m_state.outputExt = QString::fromLatin1(info->extension);
    }
    // Each case hands over to exactly one helper. Formats the switch does not name fall to default
    // and change nothing more here.
    switch (format) {
    case FormatAvi:
        applyAvi(sourcePath);
        break;
    case FormatMpeg1:
        applyMpegWriter(1);
        break;
    case FormatMpeg2:
        applyMpegWriter(2);
        break;
    case FormatMpeg4:
        applyMp4();
        break;
    case Format3gp:
        apply3gp(sourcePath);
        break;
    case FormatWmv:
        applyWmv();
        break;
    case FormatRealMedia:
        applyRealMediaWriter();
        break;
    case FormatFlv:
        applyFlv(sourcePath);
        break;
    case FormatM4a:
        applyM4a();
        break;
    case FormatHevcMp4:
    case FormatMkv:
    case FormatWebm:
        applyEncodedVideo(format, sourcePath);
        break;
    case FormatFlac:
    case FormatOpus:
    case FormatMp3: // MP3 takes its rate and bitrate when the job starts; only its Keep choice here
        m_services.videoEdit.setEncodingSettings(readEncodingSettings(m_state.settings.ini(), format));
        break;
    default: // WMA and WAV take their settings when the job starts; no format selected: nothing changes
        break;
    }
}

void FormatSetup::applyTemporaryAviSettings(const QString& sourcePath)
{
    // Unlike applyFormatSettings, this neither reads the size fields nor asks the panel for its
    // format. The temporary file is AVI whatever format is selected, and it uses outputWidth and
    // outputHeight from the last readFrameSizeFields call.
    m_services.videoEdit.setOutputType(OutputTypeAvi);
    applyAviCompressors(false);
    // outputFormatInfo(FormatAvi) is used without a null check, so the format table must have an
    // AVI entry.
    m_state.outputExt = QString::fromLatin1(outputFormatInfo(FormatAvi)->extension);
    applyFrameSize(sourcePath);
}

// Fields that do not both hold integers give 320 by 240, and show it.
void FormatSetup::readFrameSizeFields()
{
    // Both fields must parse: one valid field and one invalid field still reset both. Example:
    // "640" and "abc" give 320 by 240 and rewrite both fields.
    const std::optional<int> width = parseDecimalInteger(m_panel.widthText());
    const std::optional<int> height = parseDecimalInteger(m_panel.heightText());
    SettingsRecord& settings = m_state.settings;
    if (width && height) {
        settings.outputWidth = *width;
        settings.outputHeight = *height;
        return;
    }
    settings.outputWidth = kFallbackWidth;
    settings.outputHeight = kFallbackHeight;
    m_panel.setFrameSizeTexts(kFallbackWidth, kFallbackHeight);
}

void FormatSetup::applyAvi(const QString& sourcePath)
{
    // Passing true means a missing compressor is reported to the user through the dialogs; the
    // temporary-AVI path passes false and stays silent.
    applyAviCompressors(true);
    applyFrameSize(sourcePath);
}

// Entry 0 of each list is "Full Uncompressed"; entry k is the engine's compressor k - 1.
void FormatSetup::applyAviCompressors(bool reportMissing)
{
    IniFile& ini = m_state.settings.ini();
    const EngineLists& lists = m_state.valueLists;
    // reconcileCompressorChoice returns the list index to use, repaired when needed. The header
    // says a failed store of that repair raises IniWriteError.
    const int video = reportMissing
                        ? reconcileCompressorChoice(ini, lists.avicb_vc, CompressorKind::Video, m_services.dialogs,
                                                    QCoreApplication::translate("kdo::FormatSetup",
                                                                                kVideoCompressorMissing))
                        : reconcileCompressorChoice(ini, lists.avicb_vc, CompressorKind::Video);
    const int audio = reportMissing
                        ? reconcileCompressorChoice(ini, lists.avicb_ac, CompressorKind::Audio, m_services.dialogs,
                                                    QCoreApplication::translate("kdo::FormatSetup",
                                                                                kAudioCompressorMissing))
                        : reconcileCompressorChoice(ini, lists.avicb_ac, CompressorKind::Audio);
    DVideoEdit& engine = m_services.videoEdit;
    // Index 0 turns the compressor off; any other index maps to the engine compressor one lower.
    // Example: list index 3 selects engine compressor 2.
    engine.setUseVideoCompressor(video != 0);
    if (video != 0)
        engine.setVideoCompressor(video - 1);
    engine.setUseAudioCompressor(audio != 0);
    if (audio != 0)
        engine.setAudioCompressor(audio - 1);
}

// AVI, 3GP, FLV, H.265 MP4, Matroska and WebM take the source's own size or the fields' size; the
// other engine formats' presets carry theirs.
void FormatSetup::applyFrameSize(const QString& sourcePath)
{
    DVideoEdit& engine = m_services.videoEdit;
    // With keepOriginalSize set, the engine is asked for the source's dimensions each time, so it
    // must be able to read sourcePath. Otherwise the sizes stored by readFrameSizeFields apply.
    if (m_state.settings.keepOriginalSize) {
        engine.setOutputFileWidth(engine.GetVideoWidth(sourcePath));
        engine.setOutputFileHeight(engine.GetVideoHeight(sourcePath));
    } else {
        engine.setOutputFileWidth(m_state.settings.outputWidth);
        engine.setOutputFileHeight(m_state.settings.outputHeight);
    }
}

void FormatSetup::applyMp4()
{
    const IniFile& ini = m_state.settings.ini();
    // When [MP4] Mp4 is set, Mp4Format picks the profile. Otherwise the H.264 choice is offset by
    // kFirstH264Profile, because both families go through the same setiPodProfile numbering.
    // Example: an H264Format of 2 gives kFirstH264Profile + 2.
    if (readSetting(ini, key::Mp4Mp4))
        m_services.videoEdit.setiPodProfile(readSetting(ini, key::Mp4Format));
    else
        m_services.videoEdit.setiPodProfile(readSetting(ini, key::H264Format) + kFirstH264Profile);
}

// The progress of an M4A job counts events from 0 (a busy indicator).
void FormatSetup::applyM4a()
{
    m_services.videoEdit.setiPodProfile(readSetting(m_state.settings.ini(), key::M4aFormat));
    m_services.videoEdit.setEncodingSettings(readEncodingSettings(m_state.settings.ini(), FormatM4a));
    m_state.progressValue = 0;
}

void FormatSetup::apply3gp(const QString& sourcePath)
{
    const IniFile& ini = m_state.settings.ini();
    DVideoEdit& engine = m_services.videoEdit;
    // Codec choices go to the engine as the stored indexes. Bitrate and sample rate are stored as
    // list indexes too: entryText turns each into the list's text, and the parse functions turn
    // that text into the number the engine takes.
    engine.setVideo3GPVideoCodec(readSetting(ini, key::ThreeGpVc));
    engine.setVideo3GPAudioCodec(readSetting(ini, key::ThreeGpAc));
    engine.setVideo3GPVideoBitrate(parseBitrate(entryText(bitrateList(), readSetting(ini, key::ThreeGpVb))));
    engine.setVideo3GPAudioSampleRate(parseSampleRate(entryText(sampleRateList(), readSetting(ini, key::ThreeGpAs))));
    applyFrameSize(sourcePath);
}

// A [WMV9] Format outside the nine profiles leaves the path at the profile folder itself, which the
// engine refuses to read as a profile.
void FormatSetup::applyWmv()
{
    const IniFile& ini = m_state.settings.ini();
    DVideoEdit& engine = m_services.videoEdit;
    // When [WMV] W8 is set, a built-in WMV8 profile is chosen by index; only the WMV9 path uses a
    // profile file from the data folder.
    if (readSetting(ini, key::WmvW8)) {
        engine.setWMVProfile(readSetting(ini, key::Wmv8Format));
        return;
    }
    const QString fileName = wmv9ProfileFileName(readSetting(ini, key::Wmv9Format));
    // Example: a Wmv9Format of 0 gives the data folder, then "/Profiles/", then "Dial-up Modems
    // (28,8 kbps).prx".
    const QString folder = dataFolder() + QStringLiteral("/Profiles");
    engine.setWMVCustomFileName(fileName.isEmpty() ? folder : folder + QLatin1Char('/') + fileName);
}

void FormatSetup::applyFlv(const QString& sourcePath)
{
    const IniFile& ini = m_state.settings.ini();
    DVideoEdit& engine = m_services.videoEdit;
    // The FLV video bitrate comes from its own list, while the audio bitrate shares bitrateList
    // with 3GP. Channels are passed as the raw stored index.
    engine.setFLVVideoBitrate(parseBitrate(entryText(flvVideoBitrateList(), readSetting(ini, key::FlvVb))));
    engine.setFLVAudioSampleRate(parseSampleRate(entryText(sampleRateList(), readSetting(ini, key::FlvAs))));
    engine.setFLVAudioBitrate(parseBitrate(entryText(bitrateList(), readSetting(ini, key::FlvAb))));
    engine.setFLVAudioChannels(readSetting(ini, key::FlvAc));
    applyFrameSize(sourcePath);
}

void FormatSetup::applyEncodedVideo(int format, const QString& sourcePath)
{
    // The encoder settings are read per format from the INI, then the frame size is set just as
    // for AVI.
    m_services.videoEdit.setEncodingSettings(readEncodingSettings(m_state.settings.ini(), format));
    applyFrameSize(sourcePath);
}

// The writer is told the source's frame format and the encoding size, rate and bitrates; the
// reader's audio values pass through in swapped order.
void FormatSetup::applyMpegWriter(int mpegType)
{
    const IniFile& ini = m_state.settings.ini();
    const MpegKeys keys = mpegKeys(mpegType);
    const IVideoFile& reader = m_services.videoFileRead;
    IVideoFile& writer = m_services.videoFileWrite;

    writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
    // The stored channel value is one less than the count given to the writer. Example: a stored 1
    // gives 2 channels.
    const int channels = readSetting(ini, keys.channels) + 1;
    const int rate = parseSampleRate(entryText(sampleRateList(), readSetting(ini, keys.sampleRate)));
    const int audioBitrate = parseBitrate(entryText(mpegAudioBitrateList(), readSetting(ini, keys.audioBitrate)));
    // The bitrate is divided in integer arithmetic, so any remainder is dropped. Example: 128000
    // becomes 128.
    writer.SetMPEGAudio(audioBitrate / 1000, rate, channels);

    // The writer's input format is always the source's own size and rate; only the encoded size
    // below follows keepOriginalSize.
    writer.SetVideoFormat(reader.VideoWidth(), reader.VideoHeight(), reader.VideoFrameRate());
    const bool original = m_state.settings.keepOriginalSize;
    const int width = original ? reader.VideoWidth() : m_state.settings.outputWidth;
    const int height = original ? reader.VideoHeight() : m_state.settings.outputHeight;
    // These two parses can throw after the audio calls above have already been made on the writer.
    const double frameRate = parseMpegFrameRate(entryText(mpegFrameRateList(), readSetting(ini, keys.frameRate)));
    const int videoBitrate = parseMpegVideoBitrate(
        entryText(mpegVideoBitrateList(), readSetting(ini, keys.videoBitrate)));
    writer.SetMPEGVideo(mpegType, videoBitrate, width, height, frameRate);
}

void FormatSetup::applyRealMediaWriter()
{
    const IVideoFile& reader = m_services.videoFileRead;
    IVideoFile& writer = m_services.videoFileWrite;
    // The writer is given the stored index plus one.
    writer.SetRMProfile(readSetting(m_state.settings.ini(), key::RmFormat) + 1);
    writer.SetAudioInput(reader.AudioParamB(), reader.AudioParamA());
    // A source without a picture (a size of 0 x 0) keeps that size: its output has audio only.
    const bool original = m_state.settings.keepOriginalSize || reader.VideoWidth() == 0;
    writer.SetVideoFormat(original ? reader.VideoWidth() : m_state.settings.outputWidth,
                          original ? reader.VideoHeight() : m_state.settings.outputHeight, reader.VideoFrameRate());
}

} // namespace kdo
