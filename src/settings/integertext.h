#pragma once

#include <QStringView>

#include <optional>

namespace kdo {

// Integer texts as the settings file and the value lists hold them. Any thread.

// A whole-text signed decimal integer ("-1", "240"), 32-bit; nothing else may be in the text.
std::optional<int> parseDecimalInteger(QStringView text);

// A settings-file integer: signed decimal, or hexadecimal after "0x" or "$" ("0x10" and "$10" are
// 16; up to eight hex digits, read as a 32-bit pattern). Anything else is not an integer.
std::optional<int> parseProfileInteger(QStringView text);

} // namespace kdo
