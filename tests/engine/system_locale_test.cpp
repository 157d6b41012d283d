#include "engine/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/number_text.h"

namespace velmora {
namespace {

void ExpectPlainCFields(const LocaleNumberFields& fields) {
  EXPECT_EQ(fields.decimalSeparator, u".");
  EXPECT_TRUE(fields.grouping == 0 || fields.thousandSeparator.empty());
  EXPECT_EQ(fields.decimals, 2);
  EXPECT_EQ(fields.leadingZero, 1);
  EXPECT_EQ(fields.negativeOrder, 1);
}

TEST(SystemLocale, CLocaleGivesPointAndNoGrouping) {
  ASSERT_EQ(setenv("LC_ALL", "C", 1), 0);
  const SystemLocale locale;
  ExpectPlainCFields(locale.NumberFields());
  EXPECT_EQ(FormatResultText(1234567.5, 1, true, locale), u"1234567.50");
  EXPECT_EQ(FormatMoneyText(-1234.5, true, locale), u"-1234.50");
}

TEST(SystemLocale, UnknownLocaleFallsBackToC) {
  ASSERT_EQ(setenv("LC_ALL", "xx_NOWHERE.NOCODESET", 1), 0);
  ExpectPlainCFields(SystemLocale().NumberFields());
}

}  // namespace
}  // namespace velmora
