#include "currency/rate_file_check.h"

#include <algorithm>
#include <cmath>

#include "currency/rate_table.h"
#include "datafile/data_file.h"

namespace velmora {

namespace {

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool IsRateLine(const RateLine& line) {
  if (line.code.size() < 3 || line.rateText.empty()) return false;
  if (!std::all_of(line.code.begin(), line.code.end(),
                   [](char16_t c) { return c >= u'A' && c <= u'Z'; })) {
    return false;
  }
  const double rate = ReadRateText(line.rateText);
  return std::isfinite(rate) && rate > 0;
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
  DataLines lines(*text);
  const auto dateLine = lines.Next();
  if (!dateLine || !IsRateDateLine(*dateLine)) return false;
  // The rates as the table will read them, so that it can stand as the rate file.
  RateTable::Rates rates;
  bool anyRate = false;
  while (const auto line = lines.Next()) {
    const RateLine parts = SplitRateLine(*line);
    anyRate = anyRate || IsRateLine(parts);
    rates.insert_or_assign(std::u16string(parts.code), ReadRateText(parts.rateText));
  }
  return anyRate && FactorsAreNormal(rates);
}

}  // namespace velmora
