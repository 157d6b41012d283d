#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace velmora {

namespace {

// DeciSize n gives 2n decimals; a larger stored value (an edited settings file) counts as this.
constexpr int kMaxDeciSize = 8;
// Decimals of the grouped text when the plain text was printed without a fixed count.
constexpr int kUnlimitedGroupedDecimals = 8;
constexpr int kUnlimitedPrecision = 14;
constexpr std::size_t kGroupingRoom = 32;
constexpr std::size_t kMoneyCapacity = 64;

// Beyond these decimal orders a double is infinite or zero; keeps the exponent text small.
constexpr std::int64_t kOverflowOrder = 400;
constexpr std::int64_t kUnderflowOrder = -400;
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

bool IsSpace(char16_t c) {
  return c == u' ' || (c >= u'\t' && c <= u'\r');
}
bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}

std::u16string Widen(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

// printf "%.*f" without the C library's locale: the point is always ".".
std::u16string PrintFixed(double value, int precision) {
  // DBL_MAX has 309 integer digits; the largest precision used is 16.
  std::array<char, 512> buffer;
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, precision);
  return Widen(std::string_view(buffer.data(), result.ptr - buffer.data()));
}

const std::u16string* SpecialValueText(double value) {
  static const std::u16string kInfinity = u"\u221E";
  static const std::u16string kNegativeInfinity = u"-\u221E";
  static const std::u16string kNotANumber = u"NaN";
  if (std::isnan(value)) return &kNotANumber;
  if (std::isinf(value)) return value < 0 ? &kNegativeInfinity : &kInfinity;
  return nullptr;
}

// Adds one unit in the last place of a digit string; returns false when the carry runs out of it.
bool IncrementDigits(std::u16string& digits) {
  for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
    if (*it != u'9') {
      ++*it;
      return true;
    }
    *it = u'0';
  }
  return false;
}

void DropTrailingZeros(std::u16string& text) {
  const std::size_t last = text.find_last_not_of(u'0');
  text.resize(last == std::u16string::npos ? 0 : last + 1);
}

}  // namespace

double ParseNumberText(std::u16string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  // The value is 0.<significant> times ten to the power of order.
  std::string significant;
  std::int64_t order = 0;
  bool anyDigit = false;
  for (; i < n && IsDigit(text[i]); ++i) {
    anyDigit = true;
    if (significant.empty() && text[i] == u'0') continue;
    significant.push_back(static_cast<char>(text[i]));
    ++order;
  }
  if (i < n && text[i] == u'.') {
    for (++i; i < n && IsDigit(text[i]); ++i) {
      anyDigit = true;
      if (significant.empty() && text[i] == u'0') {
        --order;
        continue;
      }
      significant.push_back(static_cast<char>(text[i]));
    }
  }
  if (!anyDigit) return 0.0;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      negativeExponent = text[j] == u'-';
      ++j;
    }
    std::int64_t exponent = 0;
    for (; j < n && IsDigit(text[j]); ++j) {
      exponent = std::min(exponent * 10 + (text[j] - u'0'), kExponentCap);
    }
    order += negativeExponent ? -exponent : exponent;
  }
  const double sign = negative ? -1.0 : 1.0;
  if (significant.empty() || order < kUnderflowOrder) return sign * 0.0;
  if (order > kOverflowOrder) return sign * std::numeric_limits<double>::infinity();
  const std::string normalized = "0." + significant + "e" + std::to_string(order);
  double magnitude = 0.0;
  const auto result =
      std::from_chars(normalized.data(), normalized.data() + normalized.size(), magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    magnitude = order > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return sign * magnitude;
}

std::int32_t ParseIntegerText(std::u16string_view text) {
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  std::int64_t magnitude = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    magnitude = std::min(magnitude * 10 + (text[i] - u'0'), kLimit);
  }
  const std::int64_t value = negative ? -magnitude : magnitude;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(
      value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::u16string TrimTrailingZeros(std::u16string_view text) {
  std::u16string trimmed(text);
  DropTrailingZeros(trimmed);
  return trimmed;
}

std::u16string LocaleNumberFormat(std::u16string_view plain, int decimals,
                                  const LocaleNumberFields& fields, std::size_t capacity) {
  if (decimals < 0 || fields.negativeOrder < 0 || fields.negativeOrder > 4) return {};
  if (static_cast<std::size_t>(decimals) > capacity) return {};
  std::size_t i = 0;
  bool negative = false;
  if (!plain.empty() && plain[0] == u'-') {
    negative = true;
    ++i;
  }
  const std::size_t integerStart = i;
  while (i < plain.size() && IsDigit(plain[i])) ++i;
  const std::u16string_view integer = plain.substr(integerStart, i - integerStart);
  std::u16string_view fraction;
  if (i < plain.size() && plain[i] == u'.') {
    const std::size_t fractionStart = ++i;
    while (i < plain.size() && IsDigit(plain[i])) ++i;
    fraction = plain.substr(fractionStart, i - fractionStart);
  }
  if (i != plain.size() || (integer.empty() && fraction.empty())) return {};

  // All digits kept, integer and decimals in one run, rounded half away from zero.
  const auto kept = static_cast<std::size_t>(decimals);
  std::u16string digits;
  digits.reserve(integer.size() + kept + 1);
  digits.append(integer);
  digits.append(fraction.substr(0, kept));
  digits.append(kept - std::min(kept, fraction.size()), u'0');
  if (fraction.size() > kept && fraction[kept] >= u'5' && !IncrementDigits(digits)) {
    digits.insert(digits.begin(), u'1');
  }
  const std::size_t integerEnd = digits.size() - kept;
  std::size_t first = 0;
  while (first < integerEnd && digits[first] == u'0') ++first;
  // A value that rounds to zero is shown without a sign.
  if (first == integerEnd && digits.find_first_not_of(u'0', integerEnd) == std::u16string::npos) {
    negative = false;
  }

  std::u16string result;
  result.reserve(digits.size() + 8 + (integerEnd - first) * fields.thousandSeparator.size());
  if (negative) {
    static constexpr std::u16string_view kPrefix[] = {u"(", u"-", u"- ", u"", u""};
    result += kPrefix[fields.negativeOrder];
  }
  if (first < integerEnd) {
    const bool grouped = fields.grouping > 0 && !fields.thousandSeparator.empty();
    const auto group = static_cast<std::size_t>(grouped ? fields.grouping : 0);
    for (std::size_t k = first; k < integerEnd; ++k) {
      if (grouped && k > first && (integerEnd - k) % group == 0) {
        result += fields.thousandSeparator;
      }
      result += digits[k];
    }
  } else if (fields.leadingZero != 0 || kept == 0) {
    result += u'0';
  }
  if (kept > 0) {
    result += fields.decimalSeparator;
    result.append(digits, integerEnd, kept);
  }
  if (negative) {
    static constexpr std::u16string_view kSuffix[] = {u")", u"", u"", u"-", u" -"};
    result += kSuffix[fields.negativeOrder];
  }
  if (result.size() > capacity) return {};
  return result;
}

std::u16string FormatResultText(double value, int deciSize, bool groupDigits,
                                const LocaleSource& locale) {
  if (const std::u16string* special = SpecialValueText(value)) return *special;
  const int d = std::clamp(deciSize, 0, kMaxDeciSize);
  std::u16string plain = PrintFixed(value, d > 0 ? 2 * d : kUnlimitedPrecision);
  if (d == 0) DropTrailingZeros(plain);
  if (!groupDigits) return plain;

  const LocaleNumberFields fields = locale.NumberFields();
  const std::size_t capacity = plain.size() + kGroupingRoom;
  const std::size_t point = plain.find(u'.');
  double integral = 0.0;
  if (d == 0 && point != std::u16string::npos && std::modf(value, &integral) > 0.0) {
    // Keep every significant decimal of the plain text. The integer part is grouped from text
    // formatted without rounding, so 0.999999999 cannot carry into "1".
    const auto plainDecimals = static_cast<int>(plain.size() - point - 1);
    std::u16string exact = LocaleNumberFormat(plain, std::max(plainDecimals, 1), fields, capacity);
    if (exact.empty()) return plain;
    const std::u16string& separator = fields.decimalSeparator;
    const std::size_t cut = separator.empty() ? std::u16string::npos : exact.find(separator);
    if (cut == std::u16string::npos) return exact;
    exact.resize(cut);
    exact += separator;
    exact.append(plain, point + 1);
    DropTrailingZeros(exact);
    return exact;
  }
  std::u16string grouped =
      LocaleNumberFormat(plain, d > 0 ? 2 * d : kUnlimitedGroupedDecimals, fields, capacity);
  return grouped.empty() ? plain : grouped;
}

std::u16string FormatMoneyText(double value, bool groupDigits, const LocaleSource& locale) {
  if (const std::u16string* special = SpecialValueText(value)) return *special;
  const std::u16string plain = PrintFixed(value, 2);
  if (!groupDigits) return plain;
  const LocaleNumberFields fields = locale.NumberFields();
  const std::u16string grouped = LocaleNumberFormat(plain, fields.decimals, fields, kMoneyCapacity);
  return grouped.empty() ? plain : grouped;
}

}  // namespace velmora
