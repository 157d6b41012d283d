#include "currency/rate_file_check.h"

#include <algorithm>
#include <cmath>

#include "currency/rate_lines.h"
#include "currency/rate_table.h"
#include "datafile/data_file.h"

namespace velmora {

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsCode(std::u16string_view code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

}  // namespace

bool IsRateDateLine(std::u16string_view line) {
  if (line.size() != 8) return false;
  if (!std::all_of(line.begin(), line.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; })) {
    return false;
  }
  const RateDate date = ReadRateDate(line);
  const int year = date.year;
  const int month = date.month;
  const int day = date.day;
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (year < 1 || month < 1 || month > 12 || day < 1) return false;
  const int last = kDays[month - 1] + (month == 2 && IsLeapYear(year) ? 1 : 0);
  return day <= last;
}

bool LooksLikeRateFile(std::string_view bytes) {
  const auto text = DecodeDataBytes(bytes);
  if (!text) return false;
  // Read as the rate table reads it, so that it can stand as the rate file.
  const RateFileContent content = ReadRateFileContent(*text);
  if (!content.dateLine || !IsRateDateLine(*content.dateLine) || content.problem) return false;
  const bool anyRate =
      std::any_of(content.rates.begin(), content.rates.end(),
                  [](const auto& rate) { return IsCode(rate.first) && rate.second > 0; });
  return anyRate && FactorsAreNormal(content.rates);
}

}  // namespace velmora
