#include "currency/rate_table.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "currency/rate_lines.h"
#include "datafile/data_file.h"
#include "engine/number_text.h"
#include "resources/currency_resources.h"

namespace velmora {

namespace {

constexpr std::size_t kRateTextLimit = 63;
constexpr std::size_t kCodeLength = 3;
constexpr std::size_t kRateTextStart = 4;  // the fourth character separates, whatever it is

RateDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {static_cast<std::uint16_t>(local.tm_year + 1900),
          static_cast<std::uint16_t>(local.tm_mon + 1), static_cast<std::uint16_t>(local.tm_wday),
          static_cast<std::uint16_t>(local.tm_mday)};
}

std::u16string_view Slice(std::u16string_view line, std::size_t pos, std::size_t count) {
  return pos < line.size() ? line.substr(pos, count) : std::u16string_view();
}

}  // namespace

int DayOfWeek(int year, int month, int day) {
  if (month < 1 || month > 12) return 0;
  constexpr int kWeekday[7] = {6, 0, 1, 2, 3, 4, 5};
  const double m = month <= 2 ? month + 12 : month;
  const double y = month <= 2 ? year - 1 : year;
  const double n = day + 2 * m + std::floor(0.6 * (m + 1)) + y + std::floor(y / 4) -
                   std::floor(y / 100) + std::floor(y / 400) + 2;
  const long long r = std::llabs(static_cast<long long>(n)) % 7;
  return kWeekday[r];
}

RateDate ReadRateDate(std::u16string_view line) {
  RateDate date;
  date.year = static_cast<std::uint16_t>(ParseIntegerText(Slice(line, 0, 4)));
  date.month = static_cast<std::uint16_t>(ParseIntegerText(Slice(line, 4, 2)));
  date.day = static_cast<std::uint16_t>(ParseIntegerText(Slice(line, 6, 2)));
  date.dayOfWeek = static_cast<std::uint16_t>(DayOfWeek(date.year, date.month, date.day));
  return date;
}

double ReadRateText(std::u16string_view text) {
  // A number too large for a double would poison every factor: it is no rate.
  const double rate = ParseNumberText(text.substr(0, kRateTextLimit));
  return std::isfinite(rate) ? rate : 0.0;
}

RateLine SplitRateLine(std::u16string_view line) {
  return {line.substr(0, kCodeLength),
          line.size() > kRateTextStart ? line.substr(kRateTextStart) : std::u16string_view()};
}

RateTable::RateTable(std::filesystem::path path) : path_(std::move(path)), date_(Today()) {}

bool RateTable::Exists() const {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(path_, ec));
}

bool RateTable::Load() {
  rates_.clear();
  texts_.clear();
  problem_.reset();
  const auto text = ReadDataText(path_);
  if (!text) return false;
  RateFileContent content = ReadRateFileContent(*text);
  if (!content.dateLine) return true;
  problem_ = std::move(content.problem);
  if (problem_ || !FactorsAreNormal(content.rates)) return false;
  rates_ = std::move(content.rates);
  texts_ = std::move(content.texts);
  date_ = ReadRateDate(*content.dateLine);
  return true;
}

bool RateTable::LoadAndReport(RateReport& report) {
  if (!Exists()) {
    report.ShowMessage(kStrRateFileMissing);
    return false;
  }
  if (Load()) return true;
  report.ShowMessage(kStrRateFileUnreadable);
  return false;
}

double RateTable::Rate(std::u16string_view code) const {
  const auto found = rates_.find(code);
  return found == rates_.end() ? 0.0 : found->second;
}

double RateTable::Factor(std::u16string_view source, std::u16string_view target) const {
  const double a = Rate(source);
  const double b = Rate(target);
  if (b == 0) return 0;
  return (1.0 / b) * a;
}

bool FactorsAreNormal(const RateTable::Rates& rates) {
  double smallest = 0;
  double largest = 0;
  for (const auto& [code, rate] : rates) {
    const double size = std::fabs(rate);
    if (size == 0) continue;
    if (smallest == 0 || size < smallest) smallest = size;
    if (size > largest) largest = size;
  }
  if (largest == 0) return true;
  // Division and product round monotonically, so the extreme factors come from the extreme rates
  // and every other factor lies between them.
  return std::isnormal((1.0 / smallest) * largest) && std::isnormal((1.0 / largest) * smallest);
}

}  // namespace velmora
