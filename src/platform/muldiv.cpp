#include "platform/muldiv.h"

#include <cstdlib>
#include <limits>

namespace kdo {

std::int32_t MulDiv(std::int32_t a, std::int32_t b, std::int32_t c)
{
    if (c == 0)
        return -1;
    // |a*b| < 2^62 and |c| <= 2^31, so every step below stays inside 64 bits.
    const std::int64_t product = std::int64_t(a) * std::int64_t(b);
    const bool negative = (product < 0) != (c < 0);
    const std::uint64_t num = product < 0 ? std::uint64_t(-product) : std::uint64_t(product);
    const std::uint64_t den = c < 0 ? std::uint64_t(-std::int64_t(c)) : std::uint64_t(c);
    // Rounding the magnitude half up is rounding the signed value half away from zero.
    const std::uint64_t rounded = (num + den / 2) / den;
    if (negative) {
        if (rounded > std::uint64_t(std::numeric_limits<std::int32_t>::max()) + 1)
            return -1;
        return std::int32_t(-std::int64_t(rounded));
    }
    if (rounded > std::uint64_t(std::numeric_limits<std::int32_t>::max()))
        return -1;
    return std::int32_t(rounded);
}

} // namespace kdo
