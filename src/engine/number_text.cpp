#include "engine/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "engine/char_class.h"

namespace velmora {

namespace {

// DeciSize n gives 2n decimals; a larger stored value (an edited settings file) counts as this.
constexpr int kMaxDeciSize = 8;
// Decimals of the grouped text when the plain text was printed without a fixed count.
constexpr int kUnlimitedGroupedDecimals = 8;
constexpr int kUnlimitedPrecision = 14;
// Grouped texts are as long as they need: even DBL_MAX's 309 digits are grouped.
constexpr std::size_t kNoLimit = std::numeric_limits<std::size_t>::max();

// Beyond these decimal orders a double is infinite or zero; keeps the exponent text small.
constexpr std::int64_t kOverflowOrder = 400;
constexpr std::int64_t kUnderflowOrder = -400;
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

std::u16string Widen(std::string_view text) {
  return std::u16string(text.begin(), text.end());
}

// A double carries 15 to 17 significant decimal digits; only the first 15 are true to every
// value that was typed or computed, so digits past them are written as zeros.
constexpr int kTrueDigits = 15;

// 10^(15 - precision) for the precisions 0 to 40: below it, "%.*f" shows at most 15 significant
// digits of the value.
constexpr auto kFixedLimits = [] {
  std::array<double, 41> limits{};
  for (int precision = 0; precision <= 40; ++precision) {
    double limit = 1.0;
    for (int k = precision; k < kTrueDigits; ++k) limit *= 10.0;
    for (int k = kTrueDigits; k < precision; ++k) limit /= 10.0;
    limits[static_cast<std::size_t>(precision)] = limit;
  }
  return limits;
}();

// The value rounded to 15 significant digits: `digits` holds them, the value is
// d.dddddddddddddd times ten to the `order`.
struct TrueDigits {
  std::array<char, kTrueDigits> digits;
  int order;
};

TrueDigits RoundToTrueDigits(double value) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), std::fabs(value),
                                    std::chars_format::scientific, kTrueDigits - 1);
  TrueDigits rounded{};
  rounded.digits[0] = text[0];
  std::copy(text.data() + 2, text.data() + 1 + kTrueDigits, rounded.digits.begin() + 1);
  std::from_chars(text.data() + kTrueDigits + 2 + (text[kTrueDigits + 2] == '+' ? 1 : 0),
                  result.ptr, rounded.order);
  return rounded;
}

// printf "%.*f" without the C library's locale: the point is always ".", and digits past the
// 15th significant one are zeros. A value that shows as zero shows without a sign, whichever side
// of zero it was on. DBL_MAX has 309 integer digits; the largest precision used is 40.
using FixedBuffer = std::array<char, 512>;
std::string_view PrintFixed(FixedBuffer& buffer, double value, int precision) {
  if (!(std::fabs(value) >= kFixedLimits[static_cast<std::size_t>(precision)])) {
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, precision);
    std::string_view printed(buffer.data(), static_cast<std::size_t>(result.ptr - buffer.data()));
    if (printed.starts_with('-') && printed.find_first_not_of("0.", 1) == std::string_view::npos) {
      printed.remove_prefix(1);
    }
    return printed;
  }
  const TrueDigits rounded = RoundToTrueDigits(value);
  // The digit for ten to the power `order`: a zero past the true digits or before the first.
  const auto digitAt = [&rounded](int order) {
    const int index = rounded.order - order;
    return index >= 0 && index < kTrueDigits ? rounded.digits[static_cast<std::size_t>(index)]
                                             : '0';
  };
  char* out = buffer.data();
  if (value < 0) *out++ = '-';
  for (int order = std::max(rounded.order, 0); order >= 0; --order) *out++ = digitAt(order);
  if (precision > 0) {
    *out++ = '.';
    for (int order = -1; order >= -precision; --order) *out++ = digitAt(order);
  }
  return {buffer.data(), static_cast<std::size_t>(out - buffer.data())};
}

// An unlimited text: its trailing zeros cut, and the point too where no decimal is left.
std::string_view WithoutTrailingZeros(std::string_view text) {
  text = text.substr(0, text.find_last_not_of('0') + 1);
  return text.ends_with('.') ? text.substr(0, text.size() - 1) : text;
}

// The digits before the point of a text PrintFixed wrote.
std::size_t IntegerDigits(std::string_view printed) {
  const std::size_t sign = printed.starts_with('-') ? 1 : 0;
  return std::min(printed.find('.'), printed.size()) - sign;
}

// "1.60219e-19": the value's 15 significant digits without their trailing zeros, in printf's
// exponent form.
std::u16string ExponentText(double value) {
  std::array<char, 32> text;
  const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                    std::chars_format::scientific, kTrueDigits - 1);
  std::string_view printed(text.data(), static_cast<std::size_t>(result.ptr - text.data()));
  const std::size_t e = printed.find('e');
  std::string_view mantissa = printed.substr(0, e);
  mantissa = mantissa.substr(0, mantissa.find_last_not_of('0') + 1);
  if (mantissa.ends_with('.')) mantissa.remove_suffix(1);
  return Widen(mantissa) + Widen(printed.substr(e));
}

const std::u16string* SpecialValueText(double value) {
  static const std::u16string kInfinity = u"\u221E";
  static const std::u16string kNegativeInfinity = u"-\u221E";
  static const std::u16string kNotANumber = u"NaN";
  if (std::isnan(value)) return &kNotANumber;
  if (std::isinf(value)) return value < 0 ? &kNegativeInfinity : &kInfinity;
  return nullptr;
}

// A plain number text: an optional leading "-", digits, at most one ".".
template <typename Char>
struct PlainNumber {
  bool negative = false;
  std::basic_string_view<Char> integer;
  std::basic_string_view<Char> fraction;
};

template <typename Char>
bool SplitPlain(std::basic_string_view<Char> plain, PlainNumber<Char>& parts) {
  std::size_t i = 0;
  if (!plain.empty() && plain[0] == Char('-')) {
    parts.negative = true;
    ++i;
  }
  const std::size_t integerStart = i;
  while (i < plain.size() && IsDigit(plain[i])) ++i;
  parts.integer = plain.substr(integerStart, i - integerStart);
  if (i < plain.size() && plain[i] == Char('.')) {
    const std::size_t fractionStart = ++i;
    while (i < plain.size() && IsDigit(plain[i])) ++i;
    parts.fraction = plain.substr(fractionStart, i - fractionStart);
  }
  return i == plain.size() && !(parts.integer.empty() && parts.fraction.empty());
}

// The parts of a text that PrintFixed wrote, which needs no checking.
PlainNumber<char> PrintedParts(std::string_view printed) {
  PlainNumber<char> parts;
  parts.negative = printed.starts_with('-');
  if (parts.negative) printed.remove_prefix(1);
  const std::size_t point = printed.find('.');
  parts.integer = printed.substr(0, point);
  if (point != std::string_view::npos) parts.fraction = printed.substr(point + 1);
  return parts;
}

// LocaleNumberFormat of a split plain text of either width, in time linear in its digits: the
// result is sized once, and not built at all when it would not fit.
template <typename Char>
std::u16string FormatPlain(const PlainNumber<Char>& parts, int decimals,
                           const LocaleNumberFields& fields, std::size_t capacity) {
  if (decimals < 0 || fields.negativeOrder < 0 || fields.negativeOrder > 4) return {};
  if (static_cast<std::size_t>(decimals) > capacity) return {};

  // The digit run: a leading "0" for a carry to reach, the integer digits and `kept` decimals,
  // padded with zeros and rounded half away from zero.
  const auto kept = static_cast<std::size_t>(decimals);
  const std::size_t length = 1 + parts.integer.size() + kept;
  std::array<char16_t, 512> shortRun;
  std::u16string longRun;
  char16_t* digits = shortRun.data();
  if (length > shortRun.size()) {
    longRun.resize(length);
    digits = longRun.data();
  }
  digits[0] = u'0';
  char16_t* end = std::copy(parts.integer.begin(), parts.integer.end(), digits + 1);
  const auto taken = parts.fraction.substr(0, kept);
  end = std::copy(taken.begin(), taken.end(), end);
  std::fill(end, digits + length, u'0');
  if (parts.fraction.size() > kept && parts.fraction[kept] >= Char('5')) {
    std::size_t k = length - 1;
    for (; digits[k] == u'9'; --k) digits[k] = u'0';
    ++digits[k];
  }
  const std::size_t integerEnd = length - kept;
  std::size_t first = 0;
  while (first < integerEnd && digits[first] == u'0') ++first;
  const auto isZero = [](char16_t c) { return c == u'0'; };
  // A value that rounds to zero is shown without a sign.
  const bool negative =
      parts.negative &&
      !(first == integerEnd && std::all_of(digits + integerEnd, digits + length, isZero));

  static constexpr std::u16string_view kPrefix[] = {u"(", u"-", u"- ", u"", u""};
  static constexpr std::u16string_view kSuffix[] = {u")", u"", u"", u"-", u" -"};
  const std::u16string_view prefix = negative ? kPrefix[fields.negativeOrder] : u"";
  const std::u16string_view suffix = negative ? kSuffix[fields.negativeOrder] : u"";
  const std::u16string_view thousands = fields.thousandSeparator;
  const std::size_t integerDigits = integerEnd - first;
  const bool grouped = fields.grouping > 0 && !thousands.empty() && integerDigits > 0;
  const auto group = static_cast<std::size_t>(grouped ? fields.grouping : 0);
  const bool zeroBeforePoint = integerDigits == 0 && (fields.leadingZero != 0 || kept == 0);
  std::size_t size = prefix.size() + integerDigits + (zeroBeforePoint ? 1 : 0) + suffix.size();
  if (grouped) size += (integerDigits - 1) / group * thousands.size();
  if (kept > 0) size += fields.decimalSeparator.size() + kept;
  if (size > capacity) return {};

  std::u16string result(size, u'\0');
  char16_t* out = result.data();
  const auto put = [&out](std::u16string_view text) {
    out = std::copy(text.begin(), text.end(), out);
  };
  put(prefix);
  // Digit by digit: groups are too short to pay for a call to copy each.
  std::size_t left = grouped ? (integerDigits - 1) % group + 1 : integerDigits;
  for (std::size_t k = first; k < integerEnd; ++k, --left) {
    if (left == 0) {
      if (thousands.size() == 1) {
        *out++ = thousands[0];
      } else {
        put(thousands);
      }
      left = group;
    }
    *out++ = digits[k];
  }
  if (zeroBeforePoint) *out++ = u'0';
  if (kept > 0) {
    put(fields.decimalSeparator);
    out = std::copy(digits + integerEnd, digits + length, out);
  }
  put(suffix);
  return result;
}

void DropTrailingZeros(std::u16string& text) {
  const std::size_t last = text.find_last_not_of(u'0');
  text.resize(last == std::u16string::npos ? 0 : last + 1);
}

// `length`, where given, is set to the characters read as the number (an exponent only with its
// digits), 0 when there is no digit.
double ParseNumber(std::u16string_view text, bool decimalComma, std::size_t* length = nullptr) {
  if (length) *length = 0;
  std::size_t i = 0;
  const std::size_t n = text.size();
  while (i < n && IsCSpace(text[i])) ++i;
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
  if (i < n && (text[i] == u'.' || (decimalComma && text[i] == u','))) {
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
  std::size_t end = i;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    std::size_t j = i + 1;
    bool negativeExponent = false;
    if (j < n && (text[j] == u'+' || text[j] == u'-')) {
      negativeExponent = text[j] == u'-';
      ++j;
    }
    std::int64_t exponent = 0;
    const std::size_t digits = j;
    for (; j < n && IsDigit(text[j]); ++j) {
      exponent = std::min(exponent * 10 + (text[j] - u'0'), kExponentCap);
    }
    if (j > digits) end = j;
    order += negativeExponent ? -exponent : exponent;
  }
  if (length) *length = end;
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

}  // namespace

double ParseNumberText(std::u16string_view text) {
  return ParseNumber(text, false);
}

double ParseNumberText(std::u16string_view text, const LocaleSource& locale) {
  return ParseNumber(text, locale.DecimalComma());
}

std::size_t NumberTextLength(std::u16string_view text) {
  std::size_t length = 0;
  ParseNumber(text, false, &length);
  return length;
}

std::int32_t ParseIntegerText(std::u16string_view text) {
  constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
  std::size_t i = 0;
  while (i < text.size() && IsWhiteSpace(text[i])) ++i;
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

std::u16string FixedText(double value, int decimals) {
  if (const std::u16string* special = SpecialValueText(value)) return *special;
  FixedBuffer buffer;
  return Widen(PrintFixed(buffer, value, std::clamp(decimals, 0, 40)));
}

std::u16string WithDecimalPoint(std::u16string plain, const LocaleSource& locale) {
  if (!locale.DecimalComma()) return plain;
  const std::size_t point = plain.find(u'.');
  if (point != std::u16string::npos) plain[point] = u',';
  return plain;
}

std::u16string TrimTrailingZeros(std::u16string_view text) {
  std::u16string trimmed(text);
  DropTrailingZeros(trimmed);
  return trimmed;
}

std::u16string LocaleNumberFormat(std::u16string_view plain, int decimals,
                                  const LocaleNumberFields& fields, std::size_t capacity) {
  PlainNumber<char16_t> parts;
  if (!SplitPlain(plain, parts)) return {};
  return FormatPlain(parts, decimals, fields, capacity);
}

std::u16string FormatResultText(double value, int deciSize, bool groupDigits,
                                const LocaleSource& locale) {
  return FormatResultText(value, deciSize, groupDigits, locale, ResultForm::kDecimals);
}

std::u16string FormatResultText(double value, int deciSize, bool groupDigits,
                                const LocaleSource& locale, ResultForm form) {
  if (const std::u16string* special = SpecialValueText(value)) return *special;
  const int d = std::clamp(deciSize, 0, kMaxDeciSize);
  FixedBuffer buffer;
  std::string_view plain = PrintFixed(buffer, value, d > 0 ? 2 * d : kUnlimitedPrecision);
  if (d == 0) plain = WithoutTrailingZeros(plain);
  if (form != ResultForm::kDecimals && value != 0 &&
      (plain.find_first_of("123456789") == std::string_view::npos ||
       (form == ResultForm::kAnswer && IntegerDigits(plain) > kTrueDigits))) {
    std::u16string text = ExponentText(value);
    if (groupDigits) {
      const std::u16string separator = locale.NumberFields().decimalSeparator;
      const std::size_t point = text.find(u'.');
      if (point != std::u16string::npos && !separator.empty()) {
        text.replace(point, 1, separator);
      }
      return text;
    }
    return WithDecimalPoint(std::move(text), locale);
  }
  if (!groupDigits) return WithDecimalPoint(Widen(plain), locale);

  const LocaleNumberFields fields = locale.NumberFields();
  const std::size_t point = plain.find('.');
  double integral = 0.0;
  if (d == 0 && point != std::string_view::npos && std::modf(value, &integral) > 0.0) {
    // Keep every significant decimal of the plain text. The integer part is grouped from text
    // formatted without rounding, so 0.999999999 cannot carry into "1".
    const auto plainDecimals = static_cast<int>(plain.size() - point - 1);
    std::u16string exact =
        FormatPlain(PrintedParts(plain), std::max(plainDecimals, 1), fields, kNoLimit);
    if (exact.empty()) return Widen(plain);
    const std::u16string& separator = fields.decimalSeparator;
    const std::size_t cut = separator.empty() ? std::u16string::npos : exact.find(separator);
    if (cut == std::u16string::npos) return exact;
    exact.resize(cut);
    exact += separator;
    const std::string_view decimals = plain.substr(point + 1);
    const std::size_t at = exact.size();
    exact.resize(at + decimals.size());
    std::copy(decimals.begin(), decimals.end(), exact.begin() + static_cast<std::ptrdiff_t>(at));
    DropTrailingZeros(exact);
    return exact;
  }
  std::u16string grouped =
      FormatPlain(PrintedParts(plain), d > 0 ? 2 * d : kUnlimitedGroupedDecimals, fields, kNoLimit);
  return grouped.empty() ? Widen(plain) : grouped;
}

std::u16string RoundTripText(double value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", value);
  return Widen(text);
}

std::u16string FormatMoneyText(double value, bool groupDigits, const LocaleSource& locale) {
  if (const std::u16string* special = SpecialValueText(value)) return *special;
  FixedBuffer buffer;
  const std::string_view plain = PrintFixed(buffer, value, 2);
  if (!groupDigits) return WithDecimalPoint(Widen(plain), locale);
  const LocaleNumberFields fields = locale.NumberFields();
  const std::u16string grouped =
      FormatPlain(PrintedParts(plain), fields.decimals, fields, kNoLimit);
  return grouped.empty() ? Widen(plain) : grouped;
}

}  // namespace velmora
