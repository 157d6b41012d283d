#pragma once

#include <chrono>
#include <string>

#include "calculators/calculator_definition.h"

namespace velmora {

// The dates the pickers accept.
inline constexpr std::chrono::year_month_day kFirstPickerDate{
    std::chrono::year(1601), std::chrono::January, std::chrono::day(1)};
inline constexpr std::chrono::year_month_day kLastPickerDate{
    std::chrono::year(9999), std::chrono::December, std::chrono::day(31)};

// Days from `from` to `to`, both taken at midnight: 0 for equal dates, negative when `to` lies
// before `from`. Exact calendar arithmetic over the whole proleptic Gregorian calendar.
int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to);

// The count as the "Days:" field shows it: a plain decimal integer.
std::u16string DaysText(int days);

// Dialog 110 and the command "days": two dates, and the days from the first to the second.
extern const CalculatorDefinition kDaysBetweenCalculator;

}  // namespace velmora
