/*
 * Adapts the compressor catalogs and the WMV profile table to the engine's name-list interfaces.
 * Every call fetches its table afresh and checks the index first, so an out-of-range index gives
 * an empty name or false instead of reading past the table.
 */
#include "engine/convert/enginelists.h"

#include "engine/convert/compressorcatalog.h"
#include "engine/convert/wmvprofiletable.h"

namespace kdo {

namespace {

// Shared by every list. Negative indices and indices at or past the size are out of range; with
// three entries, index 3 gives false.
template <typename Span>
bool inRange(const Span& s, int index)
{
    return index >= 0 && index < int(s.size());
}

} // namespace

VideoCompressorNames::VideoCompressorNames(ConfigureFn configure)
    : m_configure(std::move(configure))
{
}

int VideoCompressorNames::Count() const
{
    return int(videoCompressorCatalog().size());
}

QString VideoCompressorNames::Name(int index) const
{
    const auto catalog = videoCompressorCatalog();
    return inRange(catalog, index) ? QString::fromLatin1(catalog[size_t(index)].name) : QString();
}

bool VideoCompressorNames::Configure(int index)
{
    // Short-circuit order matters. The callback runs only for a valid index and a non-empty
    // function; otherwise the result is false.
    return inRange(videoCompressorCatalog(), index) && m_configure && m_configure(index);
}

int AudioCompressorNames::Count() const
{
    return int(audioCompressorCatalog().size());
}

QString AudioCompressorNames::Name(int index) const
{
    const auto catalog = audioCompressorCatalog();
    return inRange(catalog, index) ? QString::fromLatin1(catalog[size_t(index)].name) : QString();
}

int WmvProfileNames::Count() const
{
    return int(wmvProfileTable().size());
}

QString WmvProfileNames::Name(int index) const
{
    const auto table = wmvProfileTable();
    return inRange(table, index) ? QString::fromLatin1(table[size_t(index)].name) : QString();
}

bool WmvProfileNames::IsAudioProfile(int index) const
{
    const auto table = wmvProfileTable();
    return inRange(table, index) && table[size_t(index)].audioOnly;
}

} // namespace kdo
