#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/locale_source.h"

namespace velmora {

// The bases of the number base converter's four fields, in the order they are written.
inline constexpr std::array<int, 4> kNumberBases = {10, 16, 8, 2};

// The 64-bit value of `text` typed in a field of `base` (10, 16, 8 or 2):
// - 10: white space (of the whole character set), an optional sign, digits; a negative number
//   wraps to its two's complement;
// - 16 and 8: white space, an optional sign (negating modulo 2 to the 64), for 16 an optional
//   "0x", digits of the base in either case;
// - 2: every character in turn doubles the value and adds its digit value (0 to 9), any other
//   character counting as 0; the arithmetic wraps.
// Reading stops at the first character that does not fit, so text that starts with one is 0.
// With `groupDigits` the grouping this converter writes reads through: the locale's thousands
// separator between decimal digits, blanks between the digits of the other bases.
// Nullopt (the screen's message 20) for a decimal, hexadecimal or octal text of only white
// space, and for a number outside -9223372036854775808 .. 18446744073709551615 (decimal) or
// beyond 64 bits (hexadecimal, octal).
std::optional<std::uint64_t> ReadBaseText(std::u16string_view text, int base, bool groupDigits,
                                          const LocaleSource& locale);

// The field text of `value` in `base`: unsigned decimal (grouped by the locale with
// `groupDigits`), capital hexadecimal, octal, and binary as four digits per hexadecimal digit.
// With `groupDigits` hexadecimal and binary get a blank before every group of 4 digits counted
// from the right, octal before every group of 3.
std::u16string WriteBaseText(std::uint64_t value, int base, bool groupDigits,
                             const LocaleSource& locale);

}  // namespace velmora
