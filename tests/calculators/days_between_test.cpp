#include "calculators/days_between.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using namespace std::chrono;

TEST(DaysBetween, CountsCalendarDaysExactly) {
  struct Case {
    year_month_day from, to;
    int days;
  };
  const std::vector<Case> cases = {
      {2008y / May / 10, 2008y / May / 10, 0},
      {2008y / January / 1, 2008y / March / 1, 60},
      {2007y / January / 1, 2007y / March / 1, 59},
      {2008y / May / 10, 2008y / May / 1, -9},
      {1900y / January / 1, 2000y / January / 1, 36524},
      {2000y / January / 1, 2100y / January / 1, 36525},
      {1601y / January / 1, 9999y / December / 31, 3067670},
      {9999y / December / 31, 1601y / January / 1, -3067670},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << static_cast<int>(c.from.year()) << " to " << static_cast<int>(c.to.year()));
    EXPECT_EQ(DaysBetween(c.from, c.to), c.days);
  }
}

TEST(DaysBetween, TheCountIsAPlainInteger) {
  EXPECT_EQ(testing::Utf8(DaysText(-3067670)), "-3067670");
  EXPECT_EQ(testing::Utf8(DaysText(0)), "0");
}

}  // namespace
}  // namespace velmora
