#include "currency/euro_rates_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "currency/rate_file_check.h"

namespace velmora {

namespace {

constexpr std::size_t kDayLength = 10;  // YYYY-MM-DD
constexpr int kRoundTripDigits = 17;

bool IsCode(std::u16string_view code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

std::optional<std::u16string> DateLine(std::u16string_view day) {
  if (day.size() != kDayLength || day[4] != u'-' || day[7] != u'-') return std::nullopt;
  std::u16string line;
  line.append(day.substr(0, 4)).append(day.substr(5, 2)).append(day.substr(8, 2));
  if (!IsRateDateLine(line)) return std::nullopt;
  return line;
}

// The euro value of one unit at a quoted rate; none unless the text is a plain decimal number
// (digits and one point, nothing else) above 0 whose reciprocal is a usable rate.
std::optional<double> EuroValue(std::u16string_view rate) {
  std::string text;
  for (const char16_t c : rate) {
    if ((c < u'0' || c > u'9') && c != u'.') return std::nullopt;
    text.push_back(static_cast<char>(c));
  }
  double quoted = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), quoted, std::chars_format::fixed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  const double value = 1.0 / quoted;
  if (!(quoted > 0) || !std::isfinite(value) || !(value > 0)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::string> EuroRatesFileText(std::u16string_view day,
                                             std::span<const EuroQuote> quotes) {
  const auto dateLine = DateLine(day);
  if (!dateLine || quotes.empty()) return std::nullopt;
  std::string file(dateLine->begin(), dateLine->end());
  file += "\r\nEUR 1\r\n";
  for (const EuroQuote& quote : quotes) {
    const auto value = EuroValue(quote.rate);
    if (!IsCode(quote.code) || !value) return std::nullopt;
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, *value,
                                       std::chars_format::general, kRoundTripDigits);
    file.append(quote.code.begin(), quote.code.end()).append(" ");
    file.append(digits, written.ptr).append("\r\n");
  }
  return file;
}

}  // namespace velmora
