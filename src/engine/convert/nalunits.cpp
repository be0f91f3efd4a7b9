#include "engine/convert/nalunits.h"

#include <tuple>

namespace kdo::nal {

namespace {

constexpr int kH264Refresh = 5;      // IDR slice
constexpr int kHevcRefreshRadl = 19; // IDR_W_RADL
constexpr int kHevcRefreshNoLp = 20; // IDR_N_LP
constexpr size_t kAvcHeader = 6;     // avcC bytes before the first parameter set count's payload
constexpr size_t kHevcHeader = 23;   // hvcC bytes up to and with its array count

int unitType(AVCodecID codec, std::span<const uint8_t> unit)
{
    if (unit.empty())
        return -1;
    return codec == AV_CODEC_ID_H264 ? unit[0] & 0x1f : (unit[0] >> 1) & 0x3f;
}

// Reads a big-endian number of `bytes` bytes at `at`, moving `at` on; none past the end.
std::optional<uint32_t> readNumber(std::span<const uint8_t> data, size_t& at, int bytes)
{
    if (at + size_t(bytes) > data.size())
        return std::nullopt;
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | data[at++];
    return value;
}

// `count` units of 16-bit length at `at`, appended to `sets`; false when they run past the end.
bool readSets(std::span<const uint8_t> data, size_t& at, uint32_t count, std::vector<Bytes>& sets)
{
    for (uint32_t i = 0; i < count; ++i) {
        const std::optional<uint32_t> length = readNumber(data, at, 2);
        if (!length || at + *length > data.size())
            return false;
        sets.emplace_back(data.begin() + std::ptrdiff_t(at), data.begin() + std::ptrdiff_t(at + *length));
        at += *length;
    }
    return true;
}

std::optional<Config> readAvc(std::span<const uint8_t> data)
{
    if (data.size() < kAvcHeader)
        return std::nullopt;
    Config config;
    config.lengthSize = (data[4] & 3) + 1;
    size_t at = 5;
    const uint32_t sequenceSets = data[at++] & 0x1f;
    if (!readSets(data, at, sequenceSets, config.parameterSets))
        return std::nullopt;
    const std::optional<uint32_t> pictureSets = readNumber(data, at, 1);
    if (!pictureSets || !readSets(data, at, *pictureSets, config.parameterSets))
        return std::nullopt;
    return config;
}

std::optional<Config> readHevc(std::span<const uint8_t> data)
{
    if (data.size() < kHevcHeader)
        return std::nullopt;
    Config config;
    config.lengthSize = (data[21] & 3) + 1;
    size_t at = 22;
    const uint32_t arrays = data[at++];
    for (uint32_t i = 0; i < arrays; ++i) {
        ++at; // completeness and unit type
        const std::optional<uint32_t> count = readNumber(data, at, 2);
        if (!count || !readSets(data, at, *count, config.parameterSets))
            return std::nullopt;
    }
    return config;
}

// Where the next start code at or after `from` begins, and how long it is; data.size() when none.
std::pair<size_t, size_t> nextStartCode(std::span<const uint8_t> data, size_t from)
{
    for (size_t i = from; i + 3 <= data.size(); ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1)
            return {i, 3};
        if (i + 4 <= data.size() && data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1)
            return {i, 4};
    }
    return {data.size(), 0};
}

std::vector<std::span<const uint8_t>> startCodeUnits(std::span<const uint8_t> data)
{
    std::vector<std::span<const uint8_t>> found;
    auto [at, length] = nextStartCode(data, 0);
    while (at < data.size()) {
        const size_t begin = at + length;
        std::tie(at, length) = nextStartCode(data, begin);
        size_t end = at;
        while (end > begin && data[end - 1] == 0)
            --end; // trailing zero bytes belong to no unit
        if (end > begin)
            found.push_back(data.subspan(begin, end - begin));
    }
    return found;
}

} // namespace

std::optional<Config> readConfig(AVCodecID codec, std::span<const uint8_t> extradata)
{
    if (extradata.empty())
        return Config{};
    if (extradata[0] != 1) {
        Config config;
        for (std::span<const uint8_t> unit : startCodeUnits(extradata))
            config.parameterSets.emplace_back(unit.begin(), unit.end());
        return config;
    }
    return codec == AV_CODEC_ID_H264 ? readAvc(extradata) : readHevc(extradata);
}

std::vector<std::span<const uint8_t>> units(std::span<const uint8_t> packet, int lengthSize)
{
    if (lengthSize == 0)
        return startCodeUnits(packet);
    std::vector<std::span<const uint8_t>> found;
    size_t at = 0;
    while (at < packet.size()) {
        const std::optional<uint32_t> length = readNumber(packet, at, lengthSize);
        if (!length || at + *length > packet.size())
            break;
        found.push_back(packet.subspan(at, *length));
        at += *length;
    }
    return found;
}

bool isRefresh(AVCodecID codec, std::span<const uint8_t> packet, int lengthSize)
{
    for (std::span<const uint8_t> unit : units(packet, lengthSize)) {
        const int type = unitType(codec, unit);
        if (codec == AV_CODEC_ID_H264 ? type == kH264Refresh : (type == kHevcRefreshRadl || type == kHevcRefreshNoLp))
            return true;
    }
    return false;
}

Bytes join(const std::vector<std::span<const uint8_t>>& units, int lengthSize)
{
    Bytes out;
    for (std::span<const uint8_t> unit : units) {
        if (lengthSize == 0) {
            out.insert(out.end(), {0, 0, 0, 1});
        } else {
            for (int i = lengthSize - 1; i >= 0; --i)
                out.push_back(uint8_t(unit.size() >> (8 * i)));
        }
        out.insert(out.end(), unit.begin(), unit.end());
    }
    return out;
}

} // namespace kdo::nal
