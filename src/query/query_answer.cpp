#include "query/query_answer.h"

#include <cmath>

#include "query/compound_answer.h"

#include "currency/rate_source.h"
#include "currency/rate_table.h"
#include "datafile/folders.h"
#include "engine/number_text.h"
#include "engine/unit_category.h"

namespace velmora {

namespace {

// What the "From:" box and the currency screen's amount box keep of a typed text.
constexpr std::size_t kFromBoxLength = 32;
constexpr std::size_t kAmountBoxLength = 31;

class KeptReport : public RateReport {
 public:
  void ShowMessage(int number) override { message = number; }
  int message = 0;
};

// The number typed is beyond a number's range, or a result of it is. A result of 0 is not: a fuel
// consumption of 0 is infinitely far, as the converter shows it.
bool OutOfRange(double value, double result) {
  return !std::isfinite(value) || (value != 0 && !std::isfinite(result));
}

QueryAnswer UnitAnswer(const PlainQuery& query, const ResultOptions& options,
                       const LocaleSource& locale) {
  const double value =
      ParseNumberText(std::u16string_view(query.valueText).substr(0, kFromBoxLength));
  QueryAnswer answer;
  const auto units = CategoryTableOf(query.category).units;
  for (int to = 0; to < static_cast<int>(units.size()); ++to) {
    if ((query.to < 0 || query.to == to) &&
        OutOfRange(value, ConvertUnits(query.category, value, query.from, to))) {
      answer.tooLarge = true;
      return answer;
    }
  }
  const auto shown = [&](double result) {
    return options.raw ? RoundTripText(result)
                       : FormatResultText(result, options.deciSize, options.groupDigits, locale,
                                          ResultForm::kAnswer);
  };
  answer.rows.reserve(query.to < 0 ? units.size() : 1);
  for (int to = 0; to < static_cast<int>(units.size()); ++to) {
    if (query.to < 0 || query.to == to) {
      answer.rows.push_back({shown(ConvertUnits(query.category, value, query.from, to)),
                             std::u16string(units[to].name)});
    }
  }
  return answer;
}

QueryAnswer CurrencyAnswer(const PlainQuery& query, const ResultOptions& options,
                           const LocaleSource& locale, const Folders& folders) {
  QueryAnswer answer;
  RateTable rates(FindRateSource(folders).file);
  KeptReport report;
  if (!rates.LoadAndReport(report)) {
    answer.message = report.message;
    return answer;
  }
  const double amount =
      ParseNumberText(std::u16string_view(query.valueText).substr(0, kAmountBoxLength));
  const auto row = [&](const std::u16string& target) {
    const double money = rates.Factor(query.fromCode, target) * amount;
    answer.tooLarge |= !std::isfinite(money);
    answer.rows.push_back(
        {options.raw ? RoundTripText(money) : FormatMoneyText(money, options.groupDigits, locale),
         target});
  };
  // A code without a rate shows a factor of 0 on the screen; as an answer it would read as a
  // price of nothing, so it is named instead.
  if (rates.Rate(query.fromCode) == 0) {
    answer.noRate = query.fromCode;
  } else if (!query.toCode.empty()) {
    if (rates.Rate(query.toCode) == 0) {
      answer.noRate = query.toCode;
    } else {
      row(query.toCode);
    }
  } else {
    for (const auto& [code, rate] : rates.AllRates()) {
      if (rate != 0) row(code);
    }
  }
  if (answer.tooLarge) answer.rows.clear();
  return answer;
}

}  // namespace

QueryAnswer AnswerQuery(const PlainQuery& query, const ResultOptions& options,
                        const LocaleSource& locale, const Folders& folders) {
  if (query.IsCurrency()) return CurrencyAnswer(query, options, locale, folders);
  if (!query.toParts.empty()) return CompoundAnswer(query, options, locale);
  return UnitAnswer(query, options, locale);
}

}  // namespace velmora
