/*
 * Splits H.264 and H.265 data into NAL units and reads the few facts the keep decisions need.
 * readConfig turns codec extradata into parameter sets and a unit length size. A first byte of 1
 * marks an avcC or hvcC record; anything else is read as start-code framed units. units splits a
 * packet by that length size, with 0 meaning start codes. isRefresh looks for IDR units, and join
 * writes units back in either framing. h264FramesOnly walks a sequence parameter set with
 * BitReader to learn whether it allows only frames.
 */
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
    // H.264 keeps the type in the low five bits of the first byte. H.265 keeps it in six bits
    // after the top bit. For a first byte of 0x65, H.264 gives 5, an IDR slice. Empty units give
    // -1, which matches no type.
    return codec == AV_CODEC_ID_H264 ? unit[0] & 0x1f : (unit[0] >> 1) & 0x3f;
}

// Reads a big-endian number of `bytes` bytes at `at`, moving `at` on; none past the end.
std::optional<uint32_t> readNumber(std::span<const uint8_t> data, size_t& at, int bytes)
{
    // On failure `at` is left where it was, so callers can stop without undoing anything.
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
        // A set whose length runs past the end fails the whole record rather than being cut short.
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
    // The low two bits of byte 4 hold the length size minus one: 0xFF gives 4-byte lengths.
    config.lengthSize = (data[4] & 3) + 1;
    size_t at = 5;
    // Only the low five bits count the sequence sets. The picture set count that follows is a full
    // byte, and both kinds land in one list in file order.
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
    // hvcC keeps the length size the same way, in byte 21.
    config.lengthSize = (data[21] & 3) + 1;
    size_t at = 22;
    const uint32_t arrays = data[at++];
    for (uint32_t i = 0; i < arrays; ++i) {
        // Every array's units are appended whatever their type, so the list mixes all parameter
        // set kinds.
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
    // A four-byte code is still found whole: at its first zero, the three-byte test fails on the
    // third byte (0, not 1), and the four-byte test matches.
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
    // Bytes before the first start code belong to no unit and are dropped.
    auto [at, length] = nextStartCode(data, 0);
    while (at < data.size()) {
        const size_t begin = at + length;
        std::tie(at, length) = nextStartCode(data, begin);
        size_t end = at;
        while (end > begin && data[end - 1] == 0)
            --end; // trailing zero bytes belong to no unit
        // Two adjacent start codes, or a code followed only by zeros, yield no unit.
        if (end > begin)
            found.push_back(data.subspan(begin, end - begin));
    }
    return found;
}

// Reads the bits of a unit's payload, its emulation prevention bytes taken out; past the end it
// reads zeros and says so.
class BitReader {
public:
    explicit BitReader(std::span<const uint8_t> unit)
    {
        for (size_t i = 0; i < unit.size(); ++i) {
            // A 03 after two zeros is an emulation prevention byte and is dropped: 00 00 03 01
            // reads as 00 00 01. The test looks at the raw bytes before it.
            if (i >= 2 && unit[i] == 3 && unit[i - 1] == 0 && unit[i - 2] == 0)
                continue;
            m_bytes.push_back(unit[i]);
        }
    }
    uint32_t bits(int count)
    {
        uint32_t value = 0;
        for (int i = 0; i < count; ++i, ++m_at) {
            const size_t byte = m_at / 8;
            // Once past the end, every later read gives zeros and over() stays true.
            m_over = m_over || byte >= m_bytes.size();
            value = (value << 1) | (m_over ? 0 : (m_bytes[byte] >> (7 - m_at % 8)) & 1);
        }
        return value;
    }
    // Exp-Golomb: unsigned and signed.
    uint32_t ue()
    {
        int zeros = 0;
        // Counts leading zeros, then adds the bits that follow. For 00111, zeros is 2 and the
        // value is 2^2 - 1 + 3 = 6.
        while (bits(1) == 0 && zeros < 32 && !m_over)
            ++zeros;
        return (uint32_t(1) << zeros) - 1 + bits(zeros);
    }
    int32_t se()
    {
        const uint32_t k = ue();
        // Odd codes are positive and even ones negative: 1, 2, 3, 4 become 1, -1, 2, -2, and 0
        // stays 0.
        return k % 2 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }
    bool over() const { return m_over; }

private:
    std::vector<uint8_t> m_bytes;
    size_t m_at = 0;
    bool m_over = false;
};

// The profiles whose sequence parameter sets say their chroma format, bit depths and scaling lists.
bool highProfile(uint32_t profile)
{
    for (uint32_t p : {100u, 110u, 122u, 244u, 44u, 83u, 86u, 118u, 128u, 138u, 139u, 134u, 135u})
        if (profile == p)
            return true;
    return false;
}

void skipScalingList(BitReader& bits, int size)
{
    int last = 8;
    int next = 8;
    // Each delta is added modulo 256, and a result of 0 ends the list early. With last at 8, a
    // delta of -8 gives (8 - 8 + 256) % 256 = 0.
    for (int i = 0; i < size && next != 0; ++i) {
        next = (last + bits.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

} // namespace

std::optional<bool> h264FramesOnly(const Config& config)
{
    constexpr int kSequenceSet = 7;
    for (const Bytes& unit : config.parameterSets) {
        if (unit.empty() || unitType(AV_CODEC_ID_H264, unit) != kSequenceSet)
            continue;
        // Skips the one-byte unit header so the reader starts at profile_idc.
        BitReader bits(std::span<const uint8_t>(unit).subspan(1));
        const uint32_t profile = bits.bits(8);
        bits.bits(16); // constraints, level
        bits.ue();     // seq_parameter_set_id
        // High profiles put chroma format, bit depths, a flag and optional scaling lists before
        // the common fields. Chroma format 3 adds one flag and 12 lists instead of 8. The first
        // six lists hold 16 entries and the rest 64.
        if (highProfile(profile)) {
            const uint32_t chroma = bits.ue();
            if (chroma == 3)
                bits.bits(1);
            bits.ue();
            bits.ue();
            bits.bits(1);
            if (bits.bits(1))
                for (int i = 0; i < (chroma == 3 ? 12 : 8); ++i)
                    if (bits.bits(1))
                        skipScalingList(bits, i < 6 ? 16 : 64);
        }
        bits.ue(); // log2_max_frame_num_minus4
        const uint32_t order = bits.ue();
        // Order 0 has one more field and order 1 a cycle of offsets; any other order has nothing
        // here.
        if (order == 0) {
            bits.ue();
        } else if (order == 1) {
            bits.bits(1);
            bits.se();
            bits.se();
            const uint32_t cycle = bits.ue();
            // Stopping once the reader is over keeps a huge cycle count read from a cut-short set
            // from looping on.
            for (uint32_t i = 0; i < cycle && !bits.over(); ++i)
                bits.se();
        }
        bits.ue(); // max_num_ref_frames
        bits.bits(1);
        bits.ue(); // width in macroblocks
        bits.ue(); // height in map units
        const bool framesOnly = bits.bits(1) != 0;
        // A set cut short gives no answer rather than a guess read from zeros. Only the first
        // sequence set found is read.
        return bits.over() ? std::nullopt : std::optional<bool>(framesOnly);
    }
    // With no sequence set there is no answer, and mayCodeFields then treats the stream as
    // possibly holding fields.
    return std::nullopt;
}

std::optional<Config> readConfig(AVCodecID codec, std::span<const uint8_t> extradata)
{
    // Empty extradata gives an empty Config, not a failure.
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
    // A length size of 0 means the packet is framed by start codes.
    if (lengthSize == 0)
        return startCodeUnits(packet);
    std::vector<std::span<const uint8_t>> found;
    size_t at = 0;
    while (at < packet.size()) {
        const std::optional<uint32_t> length = readNumber(packet, at, lengthSize);
        // A truncated unit ends the split, and any bytes after it are ignored.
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
        // A single IDR unit anywhere in the packet is enough: type 5 for H.264, or type 19 or 20
        // for H.265.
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
            // Start-code output always uses the four-byte form.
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
