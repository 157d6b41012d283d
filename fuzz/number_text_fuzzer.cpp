// The number-text reader checked against strtod and strtol, and the result, money and fixed
// formatters checked against printf (a zero shown without its sign, 15 significant digits).
#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

#include "c_number.h"
#include "engine/char_class.h"
#include "engine/locale_source.h"
#include "engine/number_text.h"
#include "fuzz_support.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

class FixedLocale : public LocaleSource {
 public:
  explicit FixedLocale(LocaleNumberFields fields) : fields_(std::move(fields)) {}
  LocaleNumberFields NumberFields() const override { return fields_; }

 private:
  LocaleNumberFields fields_;
};

std::string Narrow(std::u16string_view text) {
  return std::string(text.begin(), text.end());
}

// printf's text, without the sign of a value that shows as zero, which no text shows, and with
// the digits past the 15th significant one made zeros: "%.14e" rounds the value to its 15
// digits, placed where "%.*f" puts them.
std::string Printf(double value, int decimals) {
  char buffer[512];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.starts_with('-') && text.find_first_of("123456789") == std::string::npos) {
    return text.substr(1);
  }
  const std::size_t first = text.find_first_of("123456789");
  const std::size_t point = text.find('.');
  const std::size_t shown =
      first == std::string::npos
          ? 0
          : text.size() - first - (point != std::string::npos && point > first ? 1 : 0);
  if (shown <= 15) return text;
  char scientific[64];
  std::snprintf(scientific, sizeof scientific, "%.14e", std::fabs(value));
  const std::string digits = std::string(1, scientific[0]) + std::string(scientific + 2, 14);
  const int order = std::atoi(scientific + 17);
  const auto digitAt = [&](int at) {
    const int index = order - at;
    return index >= 0 && index < 15 ? digits[static_cast<std::size_t>(index)] : '0';
  };
  std::string rounded = value < 0 ? "-" : "";
  for (int at = std::max(order, 0); at >= 0; --at) rounded += digitAt(at);
  if (decimals > 0) rounded += '.';
  for (int at = -1; at >= -decimals; --at) rounded += digitAt(at);
  return rounded;
}

// The text with the grouping taken out.
std::string Ungrouped(std::u16string_view grouped) {
  std::string text = Narrow(grouped);
  std::erase(text, ',');
  return text;
}

void CheckParse(std::u16string_view text) {
  const std::string narrow = fuzz::NarrowForC(text);
  const double value = ParseNumberText(text);
  const auto expected = fuzz::CNumber(narrow, std::numeric_limits<double>::infinity());
  Require(expected ? value == *expected : (value == 0 || std::fabs(value) < DBL_MIN),
          "a number text reads as strtod reads it");

  // Whole numbers skip the white space of the whole character set, as wtol does.
  std::size_t lead = 0;
  while (lead < text.size() && IsWhiteSpace(text[lead])) ++lead;
  const std::string integerText = fuzz::NarrowForC(text.substr(lead));
  errno = 0;
  const long integer = std::strtol(integerText.c_str(), nullptr, 10);
  Require(
      ParseIntegerText(text) == std::clamp<long>(integer, std::numeric_limits<std::int32_t>::min(),
                                                 std::numeric_limits<std::int32_t>::max()),
      "an integer text reads as strtol reads it, saturated to 32 bits");
}

void CheckFormat(double value, int deciSize) {
  static const FixedLocale plainLocale({});
  const std::u16string plain = FormatResultText(value, deciSize, false, plainLocale);
  const std::u16string money = FormatMoneyText(value, false, plainLocale);
  if (std::isnan(value) || std::isinf(value)) {
    Require(plain == money && !plain.empty(), "special values have one text");
    return;
  }
  const int d = std::clamp(deciSize, 0, 8);
  std::string expected = Printf(value, d > 0 ? 2 * d : 14);
  if (d == 0) {
    expected.erase(expected.find_last_not_of('0') + 1);
    if (expected.ends_with('.')) expected.pop_back();
  }
  Require(Narrow(plain) == expected, "a result text is printf's");
  Require(Narrow(money) == Printf(value, 2), "a money text is printf's");
  const int fixedDecimals = deciSize * 5 % 41;
  Require(Narrow(FixedText(value, fixedDecimals)) == Printf(value, fixedDecimals),
          "a fixed text is printf's");

  const std::u16string grouped = FormatResultText(value, deciSize, true, plainLocale);
  if (d > 0) {
    Require(Ungrouped(grouped) == expected, "grouping only adds separators");
  } else if (double whole = 0;
             std::modf(value, &whole) > 0 && expected.find('.') != std::string::npos) {
    Require(Ungrouped(grouped) == expected,
            "a grouped unlimited text keeps every decimal of a positive fraction");
  } else {
    // Negative and whole values are grouped with 8 decimals, rounded from the 14-decimal text of
    // 15 significant digits: the roundings together may be off by half of 1e-8, half of 1e-14
    // and half of the 15th digit.
    const double shown = std::strtod(Ungrouped(grouped).c_str(), nullptr);
    Require(std::fabs(shown - value) <= 5e-9 + 5e-15 + std::fabs(value) * 6e-15,
            "a grouped unlimited text keeps the value to 8 decimals");
  }
  // An answer is the result text, or where that shows a value that is not zero as zero, or more
  // integer digits than are true, the value's 15 digits in exponent form.
  const std::string answer =
      Narrow(FormatResultText(value, deciSize, false, plainLocale, ResultForm::kAnswer));
  const std::size_t integerDigits =
      std::min(expected.find('.'), expected.size()) - (expected.starts_with('-') ? 1 : 0);
  const bool misstates = value != 0 && (expected.find_first_of("123456789") == std::string::npos ||
                                        integerDigits > 15);
  if (misstates) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.14e", value);
    Require(answer.find('e') != std::string::npos &&
                std::strtod(answer.c_str(), nullptr) == std::strtod(digits, nullptr),
            "an exponent answer holds the value's 15 significant digits");
  } else {
    Require(answer == expected, "an answer that states the value is the result text");
  }
  const std::string moneyText = Printf(value, 2);
  Require(Ungrouped(FormatMoneyText(value, true, plainLocale)) == moneyText,
          "grouping a money text only adds separators");
}

// Locale fields from the input, for texts that only need to come out whole.
void FormatWithOddFields(double value, const std::uint8_t* data, std::size_t size) {
  if (size < 4) return;
  LocaleNumberFields fields;
  fields.decimals = data[0] % 12 - 1;
  fields.leadingZero = data[1] % 2;
  fields.grouping = data[2] % 11;
  fields.negativeOrder = data[3] % 7 - 1;
  fields.decimalSeparator = std::u16string(data[1] % 3, u'\u066b');
  fields.thousandSeparator = std::u16string(data[2] % 3, u'\u00a0');
  const FixedLocale locale(fields);
  FormatResultText(value, data[0] % 10, true, locale);
  FormatResultText(value, data[0] % 10, true, locale, ResultForm::kAnswer);
  FormatMoneyText(value, true, locale);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fuzz::AsText(data, size);
  const std::u16string text = fuzz::WidenBytes(bytes);
  CheckParse(text);
  // The same bytes as UTF-16 units, so code units above 0xFF reach the reader too.
  std::u16string units(size / 2, u'\0');
  std::memcpy(units.data(), data, units.size() * 2);
  CheckParse(units);

  const int deciSize = size > 0 ? data[0] % 10 : 2;
  CheckFormat(ParseNumberText(text), deciSize);
  if (size >= sizeof(double)) {
    double bits;
    std::memcpy(&bits, data, sizeof bits);
    CheckFormat(bits, deciSize);
    FormatWithOddFields(bits, data + sizeof bits, size - sizeof bits);
  }
  return 0;
}
