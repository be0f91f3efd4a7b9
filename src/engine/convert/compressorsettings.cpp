/*
 * Reads and writes one integer per video compressor in an INI file, keyed by the entry's encoder
 * name. Each call opens the file anew through QSettings, so nothing is cached between calls. The
 * legal range follows the entry's rate control, and both reading and writing clamp to it.
 */
#include "engine/convert/compressorsettings.h"

#include "engine/convert/compressorcatalog.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>

namespace kdo {

namespace {

// For example "VideoCompressors/libx264"; callers check the index with valid first.
QString keyOf(int index)
{
    return QStringLiteral("VideoCompressors/") + QString::fromLatin1(videoCompressorCatalog()[size_t(index)].encoder);
}

bool valid(int index)
{
    return index >= 0 && index < int(videoCompressorCatalog().size());
}

} // namespace

CompressorSettings::CompressorSettings()
    : CompressorSettings(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/kivdezud-engine.ini"))
{
}

CompressorSettings::CompressorSettings(QString filePath)
    : m_filePath(std::move(filePath))
{
}

// Bitrate allows 32 to 20000 kbit/s and Quality qscale 2 to 31; Lossless is fixed at 0, so its
// value always reads back as 0. An invalid index gives 0.
int CompressorSettings::minimum(int index)
{
    if (!valid(index))
        return 0;
    switch (videoCompressorCatalog()[size_t(index)].rateControl) {
    case RateControl::Bitrate:
        return 32;
    case RateControl::Quality:
        return 2;
    case RateControl::Lossless:
        return 0;
    }
    return 0;
}

int CompressorSettings::maximum(int index)
{
    if (!valid(index))
        return 0;
    switch (videoCompressorCatalog()[size_t(index)].rateControl) {
    case RateControl::Bitrate:
        return 20000;
    case RateControl::Quality:
        return 31;
    case RateControl::Lossless:
        return 0;
    }
    return 0;
}

int CompressorSettings::value(int index) const
{
    if (!valid(index))
        return 0;
    const QSettings settings(m_filePath, QSettings::IniFormat);
    bool ok = false;
    // A missing or non-numeric entry falls back to the catalog default; a stored 50000 for a
    // Bitrate entry comes back as 20000.
    const int stored = settings.value(keyOf(index)).toInt(&ok);
    const int v = ok ? stored : videoCompressorCatalog()[size_t(index)].defaultValue;
    return std::clamp(v, minimum(index), maximum(index));
}

void CompressorSettings::setValue(int index, int value)
{
    if (!valid(index))
        return;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.setValue(keyOf(index), std::clamp(value, minimum(index), maximum(index)));
    settings.sync();
}

std::vector<int> CompressorSettings::values() const
{
    std::vector<int> result;
    // One value per catalog entry, in catalog order; each reopens the file.
    for (int i = 0; i < int(videoCompressorCatalog().size()); ++i)
        result.push_back(value(i));
    return result;
}

} // namespace kdo
