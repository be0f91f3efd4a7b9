/*
 * Turns the stored per-format encoding choices into an EncodingSettings value, and supplies the
 * fixed option lists that the stored entry numbers index. Three key tables map the HEVC MP4, MKV
 * and WebM formats to their setting keys; a null codec key means that format's codec is fixed.
 * readEncodingSettings uses a table when the format has one, and otherwise reads the few keys of
 * the audio formats. A stored entry outside its list's range falls back to the key's default.
 */
#include "settings/encodingchoice.h"

#include "settings/inifile.h"
#include "settings/outputformats.h"
#include "settings/valuelists.h"

#include <QCoreApplication>

namespace kdo {

namespace {

// The highest CRF accepted from the file and listed by crfList; a stored CRF above it, or none at
// all, gives the codec's default.
constexpr int kMaxCrf = 63;
constexpr int kMaxFlacLevel = 8;
constexpr int kMaxSpeed = 2;

// HEVC MP4 has neither a video nor an audio codec key, so readEncodedVideo uses H.265 and AAC.
constexpr EncodedVideoKeys kHevcKeys{nullptr,        nullptr,     key::HevcRc,     key::HevcCrf, key::HevcVb,
                                     key::HevcSpeed, key::HevcAb, key::HevcStereo, key::HevcSdr, key::HevcKeep};
constexpr EncodedVideoKeys kMkvKeys{&key::MkvVc,   &key::MkvAc, key::MkvRc,     key::MkvCrf, key::MkvVb,
                                    key::MkvSpeed, key::MkvAb,  key::MkvStereo, key::MkvSdr, key::MkvKeep};
// WebM stores its video codec but not its audio codec, which readEncodedVideo sets to Opus.
constexpr EncodedVideoKeys kWebmKeys{&key::WebmVc,   nullptr,     key::WebmRc,     key::WebmCrf, key::WebmVb,
                                     key::WebmSpeed, key::WebmAb, key::WebmStereo, key::WebmSdr, key::WebmKeep};

QString translated(const char* text)
{
    return QCoreApplication::translate("kdo::EncodingChoice", text);
}

QStringList numbers(int last)
{
    QStringList texts;
    for (int i = 0; i <= last; ++i)
        texts.append(QString::number(i));
    return texts;
}

// An entry number within 0..last, or the key's default.
int readEntry(const IniFile& ini, const IntKey& key, int last)
{
    const int entry = readSetting(ini, key);
    // For example, a stored 5 with last 2 returns key.defaultValue, not a value clamped to 2.
    return entry >= 0 && entry <= last ? entry : key.defaultValue;
}

int readBitrate(const IniFile& ini, const IntKey& key, const QStringList& list)
{
    // The bitrate is parsed from the text of the chosen list entry, so the stored number is an
    // index into the list and never a Kbps value itself.
    return parseBitrate(entryText(list, readEntry(ini, key, int(list.size()) - 1)));
}

EncodingSettings readEncodedVideo(const IniFile& ini, int format, const EncodedVideoKeys& keys)
{
    EncodingSettings s;
    // The last valid entry is 1 for WebM (VP9, AV1) and 2 otherwise (H.264, H.265, AV1), which
    // matches the two video codec lists.
    s.videoCodec = keys.videoCodec
                     ? listedVideoCodec(format, readEntry(ini, *keys.videoCodec, format == FormatWebm ? 1 : 2))
                     : VideoCodec::H265;
    s.audioCodec = keys.audioCodec ? AudioCodec(readEntry(ini, *keys.audioCodec, 2))
                                   : (format == FormatWebm ? AudioCodec::Opus : AudioCodec::Aac);
    s.constantQuality = readEntry(ini, keys.rateControl, 1) == 0;
    // The CRF scales differ between codecs: without a stored one the chosen codec's own applies.
    const int crf = ini.readInteger(QLatin1String(keys.crf.section), QLatin1String(keys.crf.name), -1);
    s.crf = crf >= 0 && crf <= kMaxCrf ? crf : defaultCrf(s.videoCodec);
    s.videoBitrate = readBitrate(ini, keys.videoBitrate, encodedVideoBitrateList());
    s.speed = EncoderSpeed(readEntry(ini, keys.speed, kMaxSpeed));
    s.audioBitrate = readBitrate(ini, keys.audioBitrate, bitrateList());
    s.foldToStereo = readSetting(ini, keys.stereo);
    s.hdrToSdr = readSetting(ini, keys.sdr);
    s.keepFitting = readSetting(ini, keys.keep);
    return s;
}

} // namespace

const EncodedVideoKeys* encodedVideoKeys(int format)
{
    switch (format) {
    case FormatHevcMp4:
        return &kHevcKeys;
    case FormatMkv:
        return &kMkvKeys;
    case FormatWebm:
        return &kWebmKeys;
    default:
        return nullptr;
    }
}

const BoolKey* audioStereoKey(int format)
{
    switch (format) {
    case FormatFlac:
        return &key::FlacStereo;
    case FormatOpus:
        return &key::OpusStereo;
    case FormatM4a:
        return &key::M4aStereo;
    default:
        return nullptr;
    }
}

const BoolKey* audioKeepKey(int format)
{
    switch (format) {
    case FormatFlac:
        return &key::FlacKeep;
    case FormatOpus:
        return &key::OpusKeep;
    case FormatM4a:
        return &key::M4aKeep;
    case FormatMp3:
        return &key::Mp3Keep;
    default:
        return nullptr;
    }
}

const BoolKey* keepKey(int format)
{
    if (const EncodedVideoKeys* keys = encodedVideoKeys(format))
        return &keys->keep;
    return audioKeepKey(format);
}

EncodingSettings readEncodingSettings(const IniFile& ini, int format)
{
    if (const EncodedVideoKeys* keys = encodedVideoKeys(format))
        return readEncodedVideo(ini, format, *keys);
    // Formats other than the three video ones, FLAC and Opus keep the EncodingSettings defaults
    // for codec and bitrate; only their stereo and keep flags are read, where such keys exist.
    EncodingSettings s;
    if (format == FormatFlac) {
        s.audioCodec = AudioCodec::Flac;
        s.flacLevel = readEntry(ini, key::FlacLevel, kMaxFlacLevel);
    } else if (format == FormatOpus) {
        s.audioCodec = AudioCodec::Opus;
        s.audioBitrate = readBitrate(ini, key::OpusAb, bitrateList());
    }
    if (const BoolKey* stereo = audioStereoKey(format))
        s.foldToStereo = readSetting(ini, *stereo);
    if (const BoolKey* keep = audioKeepKey(format))
        s.keepFitting = readSetting(ini, *keep);
    return s;
}

int defaultCrf(VideoCodec codec)
{
    switch (codec) {
    case VideoCodec::H264:
        return 22;
    case VideoCodec::H265:
        return 26;
    case VideoCodec::Vp9:
        return 32;
    case VideoCodec::Av1:
        return 35;
    }
    // Fallback for a value outside the four listed codecs; it gives the same result as H.265.
    return 26;
}

VideoCodec listedVideoCodec(int format, int entry)
{
    // WebM lists VP9 then AV1, so its entry 1 maps to AV1 and any other entry to VP9; other
    // formats cast the entry directly to VideoCodec.
    if (format == FormatWebm)
        return entry == 1 ? VideoCodec::Av1 : VideoCodec::Vp9;
    return VideoCodec(entry);
}

int defaultAudioBitrateEntry(AudioCodec codec)
{
    // indexOf gives -1 when the text is not in bitrateList.
    const QString text = codec == AudioCodec::Opus ? QStringLiteral("128 Kbps") : QStringLiteral("160 Kbps");
    return int(bitrateList().indexOf(text));
}

QStringList mkvVideoCodecList()
{
    return {QStringLiteral("H.264"), QStringLiteral("H.265/HEVC"), QStringLiteral("AV1")};
}

QStringList webmVideoCodecList()
{
    return {QStringLiteral("VP9"), QStringLiteral("AV1")};
}

QStringList mkvAudioCodecList()
{
    return {QStringLiteral("AAC"), QStringLiteral("Opus"), QStringLiteral("FLAC")};
}

QStringList rateControlList()
{
    return {translated(QT_TRANSLATE_NOOP("kdo::EncodingChoice", "Constant quality (CRF)")),
            translated(QT_TRANSLATE_NOOP("kdo::EncodingChoice", "Average bitrate"))};
}

QStringList crfList()
{
    return numbers(kMaxCrf);
}

QStringList encodedVideoBitrateList()
{
    QStringList texts;
    // Each entry's text is what readBitrate parses back; for example, entry 4 is "2000 Kbps".
    for (int kbps : {500, 750, 1000, 1500, 2000, 2500, 3000, 4000, 5000, 6000, 8000, 10000, 15000, 20000})
        texts.append(QStringLiteral("%1 Kbps").arg(kbps));
    return texts;
}

QStringList encoderSpeedList()
{
    return {translated(QT_TRANSLATE_NOOP("kdo::EncodingChoice", "Faster")),
            translated(QT_TRANSLATE_NOOP("kdo::EncodingChoice", "Balanced")),
            translated(QT_TRANSLATE_NOOP("kdo::EncodingChoice", "Smaller file"))};
}

QStringList flacLevelList()
{
    return numbers(kMaxFlacLevel);
}

} // namespace kdo
