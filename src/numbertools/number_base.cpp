#include "numbertools/number_base.h"

#include <charconv>
#include <limits>

#include "engine/char_class.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;  // magnitude of INT64_MIN
constexpr std::size_t kHexGroup = 4;
constexpr std::size_t kOctalGroup = 3;
constexpr std::size_t kGroupingRoom = 32;

// The digit value of `c` in `base`, or -1.
int DigitValue(char16_t c, int base) {
  int d = -1;
  if (IsDigit(c)) {
    d = c - u'0';
  } else if (c >= u'a' && c <= u'f') {
    d = c - u'a' + 10;
  } else if (c >= u'A' && c <= u'F') {
    d = c - u'A' + 10;
  }
  return d < base ? d : -1;
}

// The digits of `base` from `text[i]` on; `separator` between two digits is read through.
// Nullopt when the number exceeds `limit`.
std::optional<std::uint64_t> ReadDigits(std::u16string_view text, std::size_t i, int base,
                                        std::u16string_view separator, std::uint64_t limit) {
  const auto b = static_cast<std::uint64_t>(base);
  std::uint64_t value = 0;
  bool anyDigit = false;
  bool overflow = false;
  while (i < text.size()) {
    if (anyDigit && !separator.empty() && text.substr(i).starts_with(separator) &&
        i + separator.size() < text.size() && DigitValue(text[i + separator.size()], base) >= 0) {
      i += separator.size();
    }
    const int d = DigitValue(text[i], base);
    if (d < 0) break;
    anyDigit = true;
    const auto digit = static_cast<std::uint64_t>(d);
    if (value > (limit - digit) / b) {
      overflow = true;
    } else {
      value = value * b + digit;
    }
    ++i;
  }
  if (overflow) return std::nullopt;
  return value;
}

std::uint64_t ReadBinary(std::u16string_view text, bool skipBlanks) {
  std::uint64_t value = 0;
  for (char16_t c : text) {
    if (skipBlanks && c == u' ') continue;
    const std::uint64_t d = IsDigit(c) ? static_cast<std::uint64_t>(c - u'0') : 0;
    value = value * 2 + d;
  }
  return value;
}

std::u16string PlainDigits(std::uint64_t value, int base) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, base);
  std::u16string digits;
  for (const char* p = buffer; p != result.ptr; ++p) {
    digits.push_back(*p >= 'a' && *p <= 'f' ? static_cast<char16_t>(*p - 'a' + u'A') : *p);
  }
  return digits;
}

std::u16string BinaryFromHex(std::u16string_view hex) {
  std::u16string bits;
  bits.reserve(hex.size() * 4);
  for (char16_t c : hex) {
    const int d = DigitValue(c, 16);
    for (int bit = 3; bit >= 0; --bit) bits.push_back((d >> bit) & 1 ? u'1' : u'0');
  }
  return bits;
}

std::u16string GroupByBlanks(std::u16string_view digits, std::size_t group) {
  std::u16string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % group == 0) grouped.push_back(u' ');
    grouped.push_back(digits[i]);
  }
  return grouped;
}

}  // namespace

std::optional<std::uint64_t> ReadBaseText(std::u16string_view text, int base, bool groupDigits,
                                          const LocaleSource& locale) {
  if (base == 2) return ReadBinary(text, groupDigits);
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
  if (i == text.size()) return std::nullopt;
  bool negative = false;
  if (text[i] == u'+' || text[i] == u'-') {
    negative = text[i] == u'-';
    ++i;
  }
  if (base == 16 && i + 1 < text.size() && text[i] == u'0' &&
      (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    i += 2;
  }
  std::u16string separator;
  if (groupDigits) separator = base == 10 ? locale.NumberFields().thousandSeparator : u" ";
  const std::uint64_t limit = base == 10 && negative ? kMostNegative : kMax;
  const std::optional<std::uint64_t> magnitude = ReadDigits(text, i, base, separator, limit);
  if (!magnitude) return std::nullopt;
  return negative ? 0 - *magnitude : *magnitude;
}

std::u16string WriteBaseText(std::uint64_t value, int base, bool groupDigits,
                             const LocaleSource& locale) {
  const std::u16string hex = PlainDigits(value, 16);
  switch (base) {
    case 10: {
      const std::u16string plain = PlainDigits(value, 10);
      if (!groupDigits) return plain;
      const std::u16string grouped =
          LocaleNumberFormat(plain, 0, locale.NumberFields(), plain.size() + kGroupingRoom);
      return grouped.empty() ? plain : grouped;
    }
    case 16:
      return groupDigits ? GroupByBlanks(hex, kHexGroup) : hex;
    case 8: {
      const std::u16string octal = PlainDigits(value, 8);
      return groupDigits ? GroupByBlanks(octal, kOctalGroup) : octal;
    }
    default: {
      const std::u16string bits = BinaryFromHex(hex);
      return groupDigits ? GroupByBlanks(bits, kHexGroup) : bits;
    }
  }
}

}  // namespace velmora
