#include "engine/system_locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/number_text.h"

namespace velmora {
namespace {

// The C locale's own fields, with the grouping the program gives a locale that has none.
void ExpectPlainCFields(const LocaleNumberFields& fields) {
  EXPECT_EQ(fields.decimalSeparator, u".");
  EXPECT_EQ(fields.grouping, 3);
  EXPECT_EQ(fields.thousandSeparator, u",");
  EXPECT_EQ(fields.decimals, 2);
  EXPECT_EQ(fields.leadingZero, 1);
  EXPECT_EQ(fields.negativeOrder, 1);
}

TEST(SystemLocale, CAndPosixGroupByThreeWithCommas) {
  for (const char* name : {"C", "POSIX", "C.UTF-8"}) {
    ASSERT_EQ(setenv("LC_ALL", name, 1), 0);
    const SystemLocale locale;
    ExpectPlainCFields(locale.NumberFields());
    EXPECT_EQ(FormatResultText(1234567.5, 1, true, locale), u"1,234,567.50") << name;
    EXPECT_EQ(FormatResultText(1234.5, 0, true, locale), u"1,234.5") << name;
    EXPECT_EQ(FormatMoneyText(-1234.5, true, locale), u"-1,234.50") << name;
    EXPECT_EQ(FormatResultText(1234567.5, 1, false, locale), u"1234567.50") << name;
  }
}

TEST(SystemLocale, APointLocaleGivesTheScreensNoDecimalComma) {
  ASSERT_EQ(setenv("LC_ALL", "C.UTF-8", 1), 0);
  const SystemLocale screens(SystemLocale::Point::LocaleComma);
  EXPECT_FALSE(screens.DecimalComma());
  EXPECT_EQ(FormatResultText(1234.5, 1, false, screens), u"1234.50");
  EXPECT_EQ(ParseNumberText(u"1234,5", screens), 1234);
  EXPECT_FALSE(SystemLocale().DecimalComma());
}

TEST(GroupingWhereNone, GroupsByThreeOnlyWhereTheFieldsDefineNoGrouping) {
  struct Case {
    int grouping;
    std::u16string decimal;
    std::u16string thousands;
    int wantGrouping;
    std::u16string wantThousands;
  };
  const std::vector<Case> cases = {
      {0, u".", u"", 3, u","},   // C and POSIX
      {0, u",", u"", 3, u" "},   // no grouping, decimal comma: a blank
      {3, u",", u"", 3, u" "},   // a size without a separator groups nothing either
      {0, u".", u"'", 3, u","},  // a separator without a size
      {3, u",", u".", 3, u"."},  // a locale's own rule stays
      {4, u".", u" ", 4, u" "},
  };
  for (const Case& c : cases) {
    LocaleNumberFields fields;
    fields.grouping = c.grouping;
    fields.decimalSeparator = c.decimal;
    fields.thousandSeparator = c.thousands;
    const LocaleNumberFields got = GroupingWhereNone(fields);
    EXPECT_EQ(got.grouping, c.wantGrouping);
    EXPECT_TRUE(got.thousandSeparator == c.wantThousands);
    EXPECT_TRUE(got.decimalSeparator == c.decimal);
  }
}

TEST(SystemLocale, UnknownLocaleFallsBackToC) {
  ASSERT_EQ(setenv("LC_ALL", "xx_NOWHERE.NOCODESET", 1), 0);
  ExpectPlainCFields(SystemLocale().NumberFields());
}

}  // namespace
}  // namespace velmora
