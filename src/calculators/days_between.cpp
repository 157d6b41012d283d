#include "calculators/days_between.h"

#include <array>

#include "resources/calculators_resources.h"

namespace velmora {

int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to) {
  return (std::chrono::sys_days(to) - std::chrono::sys_days(from)).count();
}

std::u16string DaysText(int days) {
  const std::string text = std::to_string(days);
  return std::u16string(text.begin(), text.end());
}

namespace {

using D = DaysBetweenDlg;

constexpr std::array<CalculatorDate, 2> kDates = {{
    {D::kFrom, "FROM", kFirstPickerDate, kLastPickerDate},
    {D::kTo, "TO", kFirstPickerDate, kLastPickerDate},
}};

CalculatorOutcome Calculate(int, std::span<const double> values, const ResultStyle&) {
  return {DaysText(DaysBetween(ValueDate(values[0]), ValueDate(values[1])))};
}

}  // namespace

constexpr CalculatorDefinition kDaysBetweenCalculator{.command = "days",
                                                      .syntax = CalculatorSyntax::Words,
                                                      .dialogId = D::kId,
                                                      .menuCommand = D::kCommand,
                                                      .menuText = D::kMenuText,
                                                      .calculate = &Calculate,
                                                      .dates = kDates};

}  // namespace velmora
