#pragma once

#include <QtGlobal>

#include <cmath>
#include <optional>

namespace kdo {

// `value` as a whole number when it is one and lies in lowest..highest; nothing otherwise. The
// range is checked before converting, since converting a number out of the target's range (1e300,
// infinity, NaN) is undefined. `highest` must be exact as a double (at most 2^53). Any thread.
inline std::optional<qint64> wholeNumberIn(double value, qint64 lowest, qint64 highest)
{
    if (!(value >= double(lowest) && value <= double(highest)) || value != std::trunc(value))
        return std::nullopt;
    return qint64(value);
}

// The largest whole number that every double below it represents exactly.
inline constexpr qint64 kLargestExactWholeNumber = qint64(1) << 53;

} // namespace kdo
