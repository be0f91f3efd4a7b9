/*
 * Parses settings-file integer texts. Decimal must fill the whole text, with an optional leading
 * minus, and fit in int. Hexadecimal after "0x" (any case) or "$" is read as an unsigned 32-bit
 * pattern. parseProfileInteger picks the form by prefix, and the helpers reject any other
 * character, including blanks and a sign after a hex prefix.
 */
#include "settings/integertext.h"

#include <QString>

#include <cstdint>
#include <limits>

namespace kdo {

namespace {

bool isDecimalDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexDigitValue(QChar c)
{
    if (isDecimalDigit(c))
        return c.unicode() - '0';
    const char16_t lower = c.toLower().unicode();
    if (lower >= 'a' && lower <= 'f')
        return lower - 'a' + 10;
    return -1;
}

std::optional<int> parseHex(QStringView digits)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::uint64_t value = 0;
    for (QChar c : digits) {
        const int d = hexDigitValue(c);
        if (d < 0)
            return std::nullopt;
        value = value * 16 + std::uint64_t(d);
        // The range is checked after each digit, so a long run of digits stops before the 64-bit
        // value could overflow; a ninth significant digit always fails.
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::nullopt;
    }
    // A pattern above 0x7FFFFFFF wraps to a negative int, so "0xFFFFFFFF" gives -1.
    return static_cast<int>(static_cast<std::uint32_t>(value));
}

} // namespace

std::optional<int> parseDecimalInteger(QStringView text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QStringView digits = negative ? text.mid(1) : text;
    if (digits.isEmpty())
        return std::nullopt;
    std::int64_t value = 0;
    for (QChar c : digits) {
        if (!isDecimalDigit(c))
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        // Allowing max + 1 lets "-2147483648" through; "2147483648" passes here but is rejected
        // below once the sign is known.
        if (value > std::int64_t(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        return std::nullopt;
    return int(value);
}

std::optional<int> parseProfileInteger(QStringView text)
{
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return parseHex(text.mid(2));
    if (text.startsWith(QLatin1Char('$')))
        return parseHex(text.mid(1));
    return parseDecimalInteger(text);
}

} // namespace kdo
