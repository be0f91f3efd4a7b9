/*
 * Builds the fixed value lists as fresh QStringLists on each call and parses entry texts back into
 * numbers. Settings hold entry numbers, and entryText turns one into its text, giving the empty
 * text outside the list. The parse functions strip the unit suffix and fall back to a fixed value,
 * so an empty or unknown entry still converts.
 */
#include "settings/valuelists.h"

#include "engine/ipodpresetnames.h"
#include "settings/integertext.h"

#include <array>
#include <limits>

namespace kdo {

namespace {

template <std::size_t N>
QStringList presetTexts(const std::array<const char*, N>& names)
{
    QStringList texts;
    texts.reserve(qsizetype(N));
    for (const char* name : names)
        texts.append(QString::fromLatin1(name));
    return texts;
}

} // namespace

QStringList sampleRateList()
{
    return {"11025 HZ", "12000 HZ", "16000 HZ", "22050 HZ", "24000 HZ", "32000 HZ", "44100 HZ", "48000 HZ"};
}

QStringList bitrateList()
{
    return {"8 Kbps",  "16 Kbps",  "24 Kbps",  "32 Kbps",  "40 Kbps",  "48 Kbps",  "56 Kbps",  "64 Kbps",  "80 Kbps",
            "96 Kbps", "112 Kbps", "128 Kbps", "144 Kbps", "160 Kbps", "192 Kbps", "224 Kbps", "256 Kbps", "320 Kbps"};
}

QStringList flvVideoBitrateList()
{
    // Entries 0..17 match bitrateList and entries 18..20 are the three added rates.
    return bitrateList() + QStringList{"512 Kbps", "768 Kbps", "1024 Kbps"};
}

QStringList mpegAudioBitrateList()
{
    return {"64 Kbps",  "80 Kbps",  "96 Kbps",  "112 Kbps", "128 Kbps", "144 Kbps",
            "160 Kbps", "192 Kbps", "224 Kbps", "256 Kbps", "320 Kbps"};
}

QStringList mpegFrameRateList()
{
    return {"24.00", "25.00", "29.97", "30.00"};
}

QStringList mpegVideoBitrateList()
{
    return {"750", "1150", "1500", "1950", "2376"};
}

QStringList channelList()
{
    // The texts are only marked for translation; they are returned untranslated.
    return {QT_TRANSLATE_NOOP("kdo::ValueLists", "Mono"), QT_TRANSLATE_NOOP("kdo::ValueLists", "Stereo")};
}

QStringList threeGpVideoCodecList()
{
    return {"MPEG4", "H.263"};
}

QStringList threeGpAudioCodecList()
{
    return {"AAC", "AMR"};
}

QStringList wavSampleSizeList()
{
    return {QT_TRANSLATE_NOOP("kdo::ValueLists", "8 bit"), QT_TRANSLATE_NOOP("kdo::ValueLists", "16 bit")};
}

QStringList m4aFormatList()
{
    return {"48K", "96K", "128K", "256K"};
}

QStringList mp4PresetList()
{
    return presetTexts(kMpeg4PresetNames);
}

QStringList h264PresetList()
{
    return presetTexts(kH264PresetNames);
}

QStringList wmv9ProfileList()
{
    return {"Dial-up Modems (28,8 kbps)",
            "Dial-up Modems (56 kbps)",
            "Dial-up Modems or LAN (28,8 to 100 kbps)",
            "LAN, Cable Modem, or xDSL  (100 to 768kbps)",
            "Local Network (100 kbps)",
            "Local Network (256 kbps)",
            "Local Network (384 kbps)",
            "Local Network (768 kbps)",
            "Pocket PC (225kbps)"};
}

QString entryText(const QStringList& list, int entry)
{
    // QStringList::value gives an empty QString for any index outside 0..size-1, such as 11 in the
    // 11-entry MPEG audio list.
    return list.value(entry);
}

int parseSampleRate(const QString& text)
{
    // Chops " HZ", so "48000 HZ" becomes 48000; qMin keeps chopped within the size, so a shorter
    // text becomes empty and yields 44100.
    return parseDecimalInteger(QStringView(text).chopped(qMin<qsizetype>(3, text.size()))).value_or(44100);
}

int parseBitrate(const QString& text)
{
    // Chops " Kbps", so "128 Kbps" becomes 128; a text of five characters or fewer becomes empty.
    const std::optional<int> kbit = parseDecimalInteger(QStringView(text).chopped(qMin<qsizetype>(5, text.size())));
    // The product is checked in 64 bits, so a number too large for int returns 128000 instead of
    // overflowing.
    if (!kbit || qint64(*kbit) * 1000 > std::numeric_limits<int>::max()
        || qint64(*kbit) * 1000 < std::numeric_limits<int>::min())
        return 128000;
    return *kbit * 1000;
}

std::optional<QSize> presetFrameSize(const QString& presetText)
{
    // Only the part before the first '/' is read: "640x480/29.97FPS/..." becomes "640x480".
    const QString size = presetText.section(QLatin1Char('/'), 0, 0);
    // The first 'x' splits width from height; "640x" leaves an empty height, which fails to parse.
    const qsizetype x = size.indexOf(QLatin1Char('x'));
    if (x < 0)
        return std::nullopt;
    const std::optional<int> width = parseDecimalInteger(QStringView(size).left(x));
    const std::optional<int> height = parseDecimalInteger(QStringView(size).mid(x + 1));
    // Zero or negative sides are refused, as are parts that are not integers.
    if (!width || !height || *width <= 0 || *height <= 0)
        return std::nullopt;
    return QSize(*width, *height);
}

} // namespace kdo
