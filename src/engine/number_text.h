#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/locale_source.h"

namespace velmora {

// Reads a number the way atof reads it, with "." as decimal point whatever the locale: white
// space, optional sign, digits with at most one ".", optional exponent. Reading stops at the first
// character that does not fit; text without digits is 0. "inf", "nan" and hex floats are not
// numbers here (they read as 0, or as the leading "0" of "0x..."). Out-of-range magnitudes give
// infinity or zero.
double ParseNumberText(std::u16string_view text);
// The edit boxes' reading: as above, and where `locale` writes a decimal comma "," is a decimal
// point too, so "1234,5" is 1234.5 and "1.5" still 1.5.
double ParseNumberText(std::u16string_view text, const LocaleSource& locale);
// How many characters of `text` ParseNumberText reads as its number (an exponent only with its
// digits); 0 when it reads no digit.
std::size_t NumberTextLength(std::u16string_view text);

// White space (of the whole character set), optional sign, decimal digits; stops at the first
// other character; no digits give 0. Values beyond the 32-bit range saturate. Edit texts and the
// whole-number fields of data files are both read with it.
std::int32_t ParseIntegerText(std::u16string_view text);

// printf "%.*f" with "." as the point whatever the C library's locale, and no digit past the 15th
// significant one: the value is rounded there and zeros follow (123456789012345000.0000, never
// 123456789012344992.0000); `decimals` is taken as 0 to 40. A value that shows as zero has no sign
// ("0.00", never "-0.00"), here and in the result and money texts below. Infinite and not-a-number
// values show as results do ("∞", "-∞", "NaN").
std::u16string FixedText(double value, int decimals);

// `plain` (a text FixedText or FormatResultText wrote without grouping) with its "." made ","
// where `locale` writes a decimal comma.
std::u16string WithDecimalPoint(std::u16string plain, const LocaleSource& locale);

// Removes the run of "0" characters at the end of the text.
std::u16string TrimTrailingZeros(std::u16string_view text);

// Formats a plain number text (digits, at most one ".", optional leading "-") with the given
// locale fields: rounded half away from zero or padded to `decimals`, grouped, separators
// replaced, leading zero and negative order applied. Returns an empty string for text that is not
// such a number, for a negative order outside 0..4 or negative decimals, and when the result would
// be longer than `capacity` characters.
std::u16string LocaleNumberFormat(std::u16string_view plain, int decimals,
                                  const LocaleNumberFields& fields, std::size_t capacity);

// The display text of a computed result, with FixedText's 15 significant digits: `deciSize` 0 is
// unlimited (up to 14 significant decimals, no bare point: "10000"), n > 0 gives 2n decimals (n
// above 8 counts as 8); `groupDigits` applies the locale's grouping; without it the point is the
// locale's decimal comma where it writes one. Infinite and not-a-number values show as "∞", "-∞"
// and "NaN".
std::u16string FormatResultText(double value, int deciSize, bool groupDigits,
                                const LocaleSource& locale);

// Where a result's decimals would misstate it, it can be written in exponent form instead: the
// value's 15 significant digits without trailing zeros, "e", sign and at least two exponent
// digits ("1e-08", "1.60219e-19", "3.085678e+16"), the point as the decimals' point.
enum class ResultForm {
  kDecimals,     // always the decimals asked for: the converter's "To:" box
  kNoFalseZero,  // a value that is not zero but would show as zero: All Units
  kAnswer,       // that, and more than 15 integer digits: the query form, the desktop search
};
std::u16string FormatResultText(double value, int deciSize, bool groupDigits,
                                const LocaleSource& locale, ResultForm form);

// printf "%.17g": every digit a double holds, for readers that need its exact value.
std::u16string RoundTripText(double value);

// A monetary amount: two decimals, 15 significant digits at most (the point as in
// FormatResultText), or with `groupDigits` the locale's own decimals and grouping.
std::u16string FormatMoneyText(double value, bool groupDigits, const LocaleSource& locale);

}  // namespace velmora
