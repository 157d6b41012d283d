#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "currency/rate_line_problem.h"

namespace velmora {

// The date of the rates; the time of day is not kept.
struct RateDate {
  std::uint16_t year = 0;
  std::uint16_t month = 0;
  std::uint16_t dayOfWeek = 0;  // 0 Sunday … 6 Saturday
  std::uint16_t day = 0;
};

// Zeller's congruence, 0 Sunday … 6 Saturday. A month outside 1..12 has no weekday: 0 (Sunday)
// is returned so that a weekday name can always be looked up.
int DayOfWeek(int year, int month, int day);

// The date of a rate file's first line: year, month and day from its characters 1-4, 5-6 and
// 7-8, each read as a whole number (missing characters read as 0), and the weekday they give.
RateDate ReadRateDate(std::u16string_view line);

// A rate text read as atof reads it in the C locale: leading white space, a sign, digits with
// "." as decimal point, an exponent. No number, or one out of the range of a double, gives 0.
// Only the first 63 characters count, the rate text's limit.
double ReadRateText(std::u16string_view text);

// A rate line's parts: the code is its first three characters, the fourth separates whatever it
// is, and the rate text is the rest.
struct RateLine {
  std::u16string_view code;
  std::u16string_view rateText;
};
RateLine SplitRateLine(std::u16string_view line);

// Shows a message of the string table (21: the rate file is missing, 26: it can't be loaded).
class RateReport {
 public:
  virtual ~RateReport() = default;
  virtual void ShowMessage(int number) = 0;
};

class RateTable {
 public:
  using Rates = std::map<std::u16string, double, std::less<>>;
  using RateTexts = std::map<std::u16string, std::u16string, std::less<>>;

  // The date starts as today's local date; nothing is read yet.
  explicit RateTable(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }
  // Reads from `path` from the next load on; the rates and the date stay until then.
  void SetPath(std::filesystem::path path) { path_ = std::move(path); }
  bool Exists() const;
  // False, with no rates and the date unchanged, when the file can't be opened or decoded, when
  // a rate line can't stand (ReadRateFileContent), or when its rates are too far apart for their
  // factors (FactorsAreNormal).
  bool Load();
  bool LoadAndReport(RateReport& report);

  // 0 for a code that the file does not hold.
  double Rate(std::u16string_view code) const;
  // Target units per source unit; 0 when there is no factor.
  double Factor(std::u16string_view source, std::u16string_view target) const;
  const RateDate& Date() const { return date_; }
  const Rates& AllRates() const { return rates_; }
  // Each code's rate text as the file holds it, from the line that gave its rate.
  const RateTexts& AllRateTexts() const { return texts_; }
  // The rate line that made the last load fail, if one did.
  const std::optional<RateLineProblem>& Problem() const { return problem_; }

 private:
  std::filesystem::path path_;
  RateDate date_;
  Rates rates_;
  RateTexts texts_;
  std::optional<RateLineProblem> problem_;
};

// Whether every factor between two known (nonzero) rates is a finite, normal number. A rate
// such as 5E-320 or 1e308 beside ordinary ones would make factors infinite or lose their digits.
bool FactorsAreNormal(const RateTable::Rates& rates);

}  // namespace velmora
