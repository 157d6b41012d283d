#include "calculators/days_between.h"

namespace velmora {

int DaysBetween(std::chrono::year_month_day from, std::chrono::year_month_day to) {
  return (std::chrono::sys_days(to) - std::chrono::sys_days(from)).count();
}

std::u16string DaysText(int days) {
  const std::string text = std::to_string(days);
  return std::u16string(text.begin(), text.end());
}

}  // namespace velmora
