#include "numbertools/number_base.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/utf8.h"

namespace velmora {
namespace {

// Locale fields the test sets directly; the defaults are English ones.
class FakeLocale : public LocaleNumberFields, public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return *this; }
};

const FakeLocale kEnglish;  // ",", groups of 3

std::optional<std::uint64_t> Read(std::u16string_view text, int base, bool group = false,
                                  const LocaleSource& locale = kEnglish) {
  return ReadBaseText(text, base, group, locale);
}

std::vector<std::string> AllFields(std::uint64_t value, bool group = false,
                                   const LocaleSource& locale = kEnglish) {
  std::vector<std::string> texts;
  for (int base : kNumberBases) texts.push_back(ToUtf8(WriteBaseText(value, base, group, locale)));
  return texts;
}

TEST(NumberBase, WritesTheFourFields) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(AllFields(255), (Texts{"255", "FF", "377", "11111111"}));
  EXPECT_EQ(AllFields(0), (Texts{"0", "0", "0", "0000"}));
  EXPECT_EQ(AllFields(5), (Texts{"5", "5", "5", "0101"}));
  EXPECT_EQ(AllFields(16), (Texts{"16", "10", "20", "00010000"}));
  EXPECT_EQ(AllFields(UINT64_MAX), (Texts{"18446744073709551615", "FFFFFFFFFFFFFFFF",
                                          "1777777777777777777777", std::string(64, '1')}));
}

TEST(NumberBase, GroupingPutsBlanksBeforeEachGroupAndTheLocaleSeparatorsInTheDecimal) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(AllFields(65535, true), (Texts{"65,535", "FFFF", "177 777", "1111 1111 1111 1111"}));
  EXPECT_EQ(ToUtf8(WriteBaseText(0xFFFFFFFF, 16, true, kEnglish)), "FFFF FFFF");
  EXPECT_EQ(ToUtf8(WriteBaseText(0x12345, 16, true, kEnglish)), "1 2345");
  EXPECT_EQ(ToUtf8(WriteBaseText(01777, 8, true, kEnglish)), "1 777");
  EXPECT_EQ(ToUtf8(WriteBaseText(0, 10, true, kEnglish)), "0");
  FakeLocale german;
  german.thousandSeparator = u".";
  EXPECT_EQ(ToUtf8(WriteBaseText(UINT64_MAX, 10, true, german)), "18.446.744.073.709.551.615");
}

TEST(NumberBase, ReadsEachBaseAsTheScreenDoes) {
  struct Case {
    std::u16string text;
    int base;
    std::uint64_t expected;
  };
  const std::vector<Case> cases = {
      {u"255", 10, 255},
      {u"  +42", 10, 42},
      {u"-1", 10, UINT64_MAX},
      {u"-0", 10, 0},
      {u"-9223372036854775808", 10, std::uint64_t{1} << 63},
      {u"18446744073709551615", 10, UINT64_MAX},
      {u"0000000000000000000000007", 10, 7},
      {u"12abc", 10, 12},
      {u"abc", 10, 0},
      {u"-", 10, 0},
      {u"1,234", 10, 1},  // without grouping a separator ends the number
      {u"ff", 16, 255},
      {u"12G", 16, 0x12},
      {u"FFFFFFFFFFFFFFFF", 16, UINT64_MAX},
      {u"0x1f", 16, 31},
      {u"-1", 16, UINT64_MAX},
      {u"G", 16, 0},
      {u"377", 8, 255},
      {u"1777777777777777777777", 8, UINT64_MAX},
      {u"78", 8, 7},
      {u"9", 8, 0},
      {u"", 2, 0},
      {u"11111111", 2, 255},
      {u"10102", 2, 22},  // a 2 adds 2
      {u"1 1", 2, 5},     // a blank is a 0 digit without grouping
      {u"1x", 2, 2},
      {std::u16string(65, u'1'), 2, UINT64_MAX},  // wraps at 64 bits
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text) + " in base " + std::to_string(c.base));
    EXPECT_EQ(Read(c.text, c.base), c.expected);
  }
}

TEST(NumberBase, BlankFieldsAndNumbersBeyondSixtyFourBitsAreRefused) {
  struct Case {
    std::u16string text;
    int base;
  };
  const std::vector<Case> cases = {
      {u"", 10},
      {u"  \t", 10},
      {u"", 16},
      {u" ", 8},
      {u"18446744073709551616", 10},
      {u"-9223372036854775809", 10},
      {u"99999999999999999999999999999999", 10},
      {u"2000000000000000000000", 8},
      {u"10000000000000000", 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text) + " in base " + std::to_string(c.base));
    EXPECT_EQ(Read(c.text, c.base), std::nullopt);
  }
}

// Converting a grouped result again must not change it.
TEST(NumberBase, WithGroupingTheProgramsOwnTextsReadBackWhole) {
  FakeLocale spaced;
  spaced.thousandSeparator = u"\u00A0";
  for (const LocaleSource* locale :
       {static_cast<const LocaleSource*>(&kEnglish), static_cast<const LocaleSource*>(&spaced)}) {
    for (std::uint64_t value :
         {std::uint64_t{0}, std::uint64_t{65535}, std::uint64_t{1234567}, UINT64_MAX}) {
      for (int base : kNumberBases) {
        SCOPED_TRACE(std::to_string(value) + " in base " + std::to_string(base));
        EXPECT_EQ(Read(WriteBaseText(value, base, true, *locale), base, true, *locale), value);
      }
    }
  }
  // Only a separator between two digits is read through.
  EXPECT_EQ(Read(u"1,,234", 10, true), 1u);
  EXPECT_EQ(Read(u",234", 10, true), 0u);
  EXPECT_EQ(Read(u"FF FF ", 16, true), 0xFFFFu);
  EXPECT_EQ(Read(u"1 1", 2, true), 3u);
  EXPECT_EQ(Read(u"10102", 2, true), 22u);
}

}  // namespace
}  // namespace velmora
