#include "engine/number_text.h"

#include "engine/system_locale.h"
#include "engine/utf8.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

namespace velmora {
namespace {

// Readable failure output for the UTF-16 texts.
std::string Utf8(std::u16string_view text) {
  return ToUtf8(text);
}

LocaleNumberFields EnglishFields() {
  return {2, 1, 3, u".", u",", 1};
}
LocaleNumberFields GermanFields() {
  return {2, 1, 3, u",", u".", 1};
}
// Leading zero off, sign after the number.
LocaleNumberFields TrailingSignFields() {
  return {2, 0, 3, u".", u" ", 3};
}

class FakeLocale : public LocaleSource {
 public:
  explicit FakeLocale(LocaleNumberFields fields) : fields_(std::move(fields)) {}
  LocaleNumberFields NumberFields() const override { return fields_; }
  void Set(LocaleNumberFields fields) { fields_ = std::move(fields); }

 private:
  LocaleNumberFields fields_;
};

// The fixture comma locale: German fields, followed as the screens follow them.
class CommaLocale : public FakeLocale {
 public:
  CommaLocale() : FakeLocale(GermanFields()) {}
  bool DecimalComma() const override { return true; }
};

TEST(ParseNumberText, EditBoxesReadTheDecimalCommaWhereTheLocaleWritesOne) {
  const CommaLocale comma;
  const FakeLocale point(GermanFields());
  struct Case {
    std::u16string text;
    double withComma;
    double withPoint;
  };
  const std::vector<Case> cases = {
      {u"1234,5", 1234.5, 1234},
      {u"1234.5", 1234.5, 1234.5},
      {u",5", 0.5, 0},
      {u" -2,5e3", -2500, -2},
      {u"1.234,5", 1.234, 1.234},  // a grouped text reads to its first separator
      {u"1,234.5", 1.234, 1},
      {u"1,,5", 1, 1},
      {u",", 0, 0},
      {u"12,abc", 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseNumberText(c.text, comma), c.withComma);
    EXPECT_EQ(ParseNumberText(c.text, point), c.withPoint);
    EXPECT_EQ(ParseNumberText(c.text), c.withPoint);
  }
}

TEST(FormatResultText, PlainTextsTakeTheDecimalCommaGroupedOnesAsBefore) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const CommaLocale comma;
  struct Case {
    double value;
    int deciSize;
    bool group;
    std::u16string result;
    std::u16string money;
  };
  const std::vector<Case> cases = {
      {1234.5, 2, false, u"1234,5000", u"1234,50"},  {1234.5, 0, false, u"1234,5", u"1234,50"},
      {1234, 0, false, u"1234", u"1234,00"},         {-0.25, 1, false, u"-0,25", u"-0,25"},
      {1234.5, 2, true, u"1.234,5000", u"1.234,50"}, {1234.5, 0, true, u"1.234,5", u"1.234,50"},
      {kInf, 2, false, u"\u221E", u"\u221E"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " d=" + std::to_string(c.deciSize) +
                 (c.group ? " grouped" : ""));
    EXPECT_EQ(Utf8(FormatResultText(c.value, c.deciSize, c.group, comma)), Utf8(c.result));
    EXPECT_EQ(Utf8(FormatMoneyText(c.value, c.group, comma)), Utf8(c.money));
  }
  // What a box shows reads back as the value it shows.
  for (const double value : {1234.5, -0.001, 1e-7, 123456789.25}) {
    EXPECT_EQ(ParseNumberText(FormatResultText(value, 0, false, comma), comma), value);
  }
}

TEST(ParseNumberText, ReadsLikeAtofWithDotAsPoint) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  struct Case {
    std::u16string text;
    double expected;
  };
  const std::vector<Case> cases = {
      {u"1,234.5", 1},
      {u"12abc", 12},
      {u"", 0},
      {u"abc", 0},
      {u"-2.5e3", -2500},
      {u".5", 0.5},
      {u" \t+7", 7},
      {u"\n-3", -3},
      {u"5.", 5},
      {u".", 0},
      {u"-", 0},
      {u"1.2.3", 1.2},
      {u"2E2", 200},
      {u"1e", 1},
      {u"1e+", 1},
      {u"3e-x", 3},
      {u"0.1", 0.1},
      {u"12\u00A0", 12},
      {u"\uFF11", 0},
      {u"1e400", kInf},
      {u"-1e400", -kInf},
      {u"1e-400", 0},
      {u"1.8e308", kInf},
      {u"1.7976931348623157e308", 1.7976931348623157e308},
      {u"4.9e-324", std::numeric_limits<double>::denorm_min()},
      // Not numbers in this grammar: no digits, or only the "0" before the "x".
      {u"inf", 0},
      {u"-infinity", 0},
      {u"nan", 0},
      {u"0x1p3", 0},
      {u"0x10", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseNumberText(c.text), c.expected);
  }
}

TEST(NumberTextLength, CountsWhatTheReaderTakesAsTheNumber) {
  struct Case {
    std::u16string_view text;
    std::size_t length;
  };
  const Case cases[] = {
      {u"100km/h", 3}, {u" -4.5 ft", 5}, {u"1e3m", 3}, {u"1e+m", 1}, {u"2E-2", 4}, {u".5", 2},
      {u"5.", 2},      {u"km", 0},       {u"-", 0},    {u"", 0},     {u"1,5", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NumberTextLength(c.text), c.length) << std::string(c.text.begin(), c.text.end());
  }
}

TEST(ParseNumberText, LongTextsStaySafeAndExact) {
  EXPECT_EQ(ParseNumberText(u"1" + std::u16string(400, u'0')),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumberText(u"0." + std::u16string(1000, u'0') + u"25e1002"), 25.0);
  EXPECT_EQ(ParseNumberText(u"1e" + std::u16string(100, u'9')),
            std::numeric_limits<double>::infinity());
  EXPECT_EQ(ParseNumberText(u"7e-" + std::u16string(100, u'9')), 0.0);
  EXPECT_EQ(ParseNumberText(std::u16string(5000, u'3') + u"e-4999"), 10.0 / 3.0);
}

TEST(ParseNumberText, KeepsTheSignOfZero) {
  EXPECT_TRUE(std::signbit(ParseNumberText(u"-0")));
  EXPECT_FALSE(std::signbit(ParseNumberText(u"-x")));
}

TEST(ParseIntegerText, ReadsLeadingWholeNumberAndSaturates) {
  struct Case {
    std::u16string text;
    std::int32_t expected;
  };
  const std::vector<Case> cases = {
      {u"12.7", 12},
      {u"2,5", 2},
      {u"", 0},
      {u"abc", 0},
      {u"-", 0},
      {u"  -42x", -42},
      {u"+7", 7},
      {u"1e5", 1},
      {u"2147483647", 2147483647},
      {u"2147483648", 2147483647},
      {u"-2147483648", -2147483647 - 1},
      {u"-99999999999999999999999", -2147483647 - 1},
      {std::u16string(300, u'9'), 2147483647},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.text));
    EXPECT_EQ(ParseIntegerText(c.text), c.expected);
  }
}

TEST(TrimTrailingZeros, CutsTheRunOfZerosOnly) {
  EXPECT_EQ(TrimTrailingZeros(u"100.00000000000000"), u"100.");
  EXPECT_EQ(TrimTrailingZeros(u"2.50"), u"2.5");
  EXPECT_EQ(TrimTrailingZeros(u"2.5"), u"2.5");
  EXPECT_EQ(TrimTrailingZeros(u"0.00"), u"0.");
  EXPECT_EQ(TrimTrailingZeros(u""), u"");
}

struct FormatCase {
  std::u16string plain;
  int decimals;
  std::u16string expected;
};

void ExpectFormats(const LocaleNumberFields& fields, const std::vector<FormatCase>& cases) {
  for (const FormatCase& c : cases) {
    SCOPED_TRACE(Utf8(c.plain) + " / " + std::to_string(c.decimals));
    EXPECT_EQ(Utf8(LocaleNumberFormat(c.plain, c.decimals, fields, 100)), Utf8(c.expected));
  }
}

TEST(LocaleNumberFormat, RoundsPadsAndGroups) {
  ExpectFormats(EnglishFields(), {
                                     {u"1234.5", 8, u"1,234.50000000"},
                                     {u"-1234.5", 2, u"-1,234.50"},
                                     {u"0.25", 0, u"0"},
                                     {u"0.125", 2, u"0.13"},
                                     {u"-0.125", 2, u"-0.13"},
                                     {u"0.5", 0, u"1"},
                                     {u"0.49", 0, u"0"},
                                     {u"99.995", 2, u"100.00"},
                                     {u"999999.5", 0, u"1,000,000"},
                                     {u"2.", 0, u"2"},
                                     {u".5", 2, u"0.50"},
                                     {u"007.5", 1, u"7.5"},
                                     {u"123", 0, u"123"},
                                     {u"1234567", 0, u"1,234,567"},
                                     {u"-0.001", 2, u"0.00"},
                                 });
}

TEST(LocaleNumberFormat, FollowsOtherSeparatorsAndLeadingZero) {
  ExpectFormats(GermanFields(), {
                                    {u"1234567.891", 2, u"1.234.567,89"},
                                    {u"0.25", 2, u"0,25"},
                                    {u"-1234", 0, u"-1.234"},
                                });
  ExpectFormats(TrailingSignFields(), {
                                          {u"0.25", 2, u".25"},
                                          {u"-0.25", 2, u".25-"},
                                          {u"0", 0, u"0"},
                                          {u"1234567.5", 1, u"1 234 567.5"},
                                      });
  LocaleNumberFields narrowSpace = EnglishFields();
  narrowSpace.thousandSeparator = u"\u202F";
  narrowSpace.grouping = 2;
  ExpectFormats(narrowSpace, {{u"1234567", 0, u"1\u202F23\u202F45\u202F67"}});
  const LocaleNumberFields wideSeparators = {2, 1, 3, u"::", u"''", 0};
  ExpectFormats(wideSeparators, {
                                    {u"1234567.891", 2, u"1''234''567::89"},
                                    {u"-99999.96", 1, u"(100''000::0)"},
                                });
}

TEST(LocaleNumberFormat, LongDigitRunsCarryAndGroup) {
  const std::u16string plain = u"9" + std::u16string(599, u'9') + u".5";
  std::u16string expected = u"1";
  for (int group = 0; group < 200; ++group) expected += u",000";
  EXPECT_EQ(Utf8(LocaleNumberFormat(plain, 0, EnglishFields(), 1000)), Utf8(expected));
  EXPECT_EQ(LocaleNumberFormat(plain, 0, EnglishFields(), expected.size() - 1), u"");
}

TEST(LocaleNumberFormat, NoGroupingWhenSizeZeroOrSeparatorEmpty) {
  LocaleNumberFields noSize = EnglishFields();
  noSize.grouping = 0;
  LocaleNumberFields noSeparator = EnglishFields();
  noSeparator.thousandSeparator.clear();
  ExpectFormats(noSize, {{u"1234567.5", 1, u"1234567.5"}});
  ExpectFormats(noSeparator, {{u"1234567.5", 1, u"1234567.5"}});
}

TEST(LocaleNumberFormat, FiveNegativeOrders) {
  const std::vector<std::u16string> expected = {u"(1.1)", u"-1.1", u"- 1.1", u"1.1-", u"1.1 -"};
  for (int order = 0; order < 5; ++order) {
    LocaleNumberFields fields = EnglishFields();
    fields.negativeOrder = order;
    EXPECT_EQ(Utf8(LocaleNumberFormat(u"-1.1", 1, fields, 100)), Utf8(expected[order])) << order;
    EXPECT_EQ(Utf8(LocaleNumberFormat(u"1.1", 1, fields, 100)), "1.1") << order;
  }
}

TEST(LocaleNumberFormat, RejectsWhatThePlatformRejects) {
  const std::vector<std::u16string> bad = {u"",    u".",  u"-",   u"abc", u"1,234", u"1.2.3",
                                           u"--1", u"+1", u"1e5", u"inf", u"nan",   u" 1"};
  for (const std::u16string& text : bad) {
    EXPECT_EQ(LocaleNumberFormat(text, 2, EnglishFields(), 100), u"") << Utf8(text);
  }
  EXPECT_EQ(LocaleNumberFormat(u"1.5", -1, EnglishFields(), 100), u"");
  LocaleNumberFields badOrder = EnglishFields();
  badOrder.negativeOrder = 5;
  EXPECT_EQ(LocaleNumberFormat(u"-1.5", 1, badOrder, 100), u"");
}

TEST(LocaleNumberFormat, EmptyWhenLongerThanCapacity) {
  EXPECT_EQ(LocaleNumberFormat(u"1234.5", 2, EnglishFields(), 8), u"1,234.50");
  EXPECT_EQ(LocaleNumberFormat(u"1234.5", 2, EnglishFields(), 7), u"");
  EXPECT_EQ(LocaleNumberFormat(u"1", 1'000'000'000, EnglishFields(), 64), u"");
}

struct ResultCase {
  double value;
  int deciSize;
  bool group;
  std::u16string expected;
};

void ExpectResults(const LocaleNumberFields& fields, const std::vector<ResultCase>& cases) {
  const FakeLocale locale(fields);
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " d=" + std::to_string(c.deciSize) +
                 (c.group ? " grouped" : ""));
    EXPECT_EQ(Utf8(FormatResultText(c.value, c.deciSize, c.group, locale)), Utf8(c.expected));
  }
}

TEST(FormatResultText, PlainAndGroupedResults) {
  ExpectResults(EnglishFields(), {
                                     {1234.5678, 1, false, u"1234.57"},
                                     {1234.5678, 1, true, u"1,234.57"},
                                     {1234.5, 0, false, u"1234.5"},
                                     {1234.5, 0, true, u"1,234.5"},
                                     {1234, 0, false, u"1234"},
                                     {1234, 0, true, u"1,234.00000000"},
                                     {-1234.5, 0, true, u"-1,234.50000000"},
                                     {0.1 + 0.2, 0, false, u"0.3"},
                                     {0.123456789, 0, true, u"0.123456789"},
                                     {1234567.891, 2, true, u"1,234,567.8910"},
                                     {2, 0, false, u"2"},
                                     {0, 0, false, u"0"},
                                     {0.001, 4, true, u"0.00100000"},
                                     {-1234.5678, 3, true, u"-1,234.567800"},
                                 });
}

TEST(FormatResultText, MergeKeepsIntegerPartWhenEightDecimalsWouldCarry) {
  ExpectResults(EnglishFields(), {
                                     {0.999999999, 0, true, u"0.999999999"},
                                     {1234.999999999, 0, true, u"1,234.999999999"},
                                 });
}

TEST(FormatResultText, MergeUsesTheLocaleSeparators) {
  ExpectResults(GermanFields(), {
                                    {1234.5, 0, true, u"1.234,5"},
                                    {1234, 0, true, u"1.234,00000000"},
                                    {1234.5678, 1, true, u"1.234,57"},
                                    {1234.5, 0, false, u"1234.5"},
                                });
  ExpectResults(TrailingSignFields(), {
                                          {0.5, 0, true, u".5"},
                                          {-1234.5, 1, true, u"1 234.50-"},
                                      });
}

TEST(FormatResultText, DeciSizeAboveFourGivesTwiceAsManyUpToSixteen) {
  ExpectResults(EnglishFields(), {
                                     {1.5, 5, false, u"1.5000000000"},
                                     {1.5, 8, false, u"1.5000000000000000"},
                                     {1.5, 9, false, u"1.5000000000000000"},
                                     {1.5, 65535, false, u"1.5000000000000000"},
                                     {1234.5, 9, true, u"1,234.5000000000000000"},
                                 });
}

TEST(FormatResultText, SpecialValues) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (bool group : {false, true}) {
    for (int d : {0, 2}) {
      ExpectResults(EnglishFields(), {
                                         {kInf, d, group, u"\u221E"},
                                         {-kInf, d, group, u"-\u221E"},
                                         {nan, d, group, u"NaN"},
                                     });
    }
  }
}

// Every digit of the plain text stays, with a separator before every three from the point.
void ExpectGroupedDigits(const std::u16string& grouped, const std::u16string& plain) {
  std::u16string digits = grouped;
  std::erase(digits, u',');
  EXPECT_EQ(Utf8(digits), Utf8(plain));
  const std::size_t point = plain.find(u'.');
  const std::size_t integer =
      (point == std::u16string::npos ? plain.size() : point) - (plain.starts_with(u'-') ? 1 : 0);
  EXPECT_EQ(static_cast<std::size_t>(std::count(grouped.begin(), grouped.end(), u',')),
            (integer - 1) / 3);
}

TEST(FormatResultText, HugeValuesAreGroupedToo) {
  const FakeLocale locale(EnglishFields());
  for (const double value : {1e71, 1e300, -1e300, std::numeric_limits<double>::max()}) {
    const std::u16string plain = FormatResultText(value, 1, false, locale);
    const std::u16string grouped = FormatResultText(value, 1, true, locale);
    ExpectGroupedDigits(grouped, plain);
    EXPECT_EQ(Utf8(FormatResultText(value, 0, true, locale)),
              Utf8(grouped.substr(0, grouped.find(u'.'))) + ".00000000")
        << value;
  }
}

TEST(FormatResultText, SystemLocaleWithAnEmptyEnvironment) {
  std::vector<std::string> saved;
  for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
    saved.emplace_back(*entry);
  }
  ASSERT_EQ(clearenv(), 0);
  EXPECT_EQ(FormatResultText(1234.5, 1, true, SystemLocale()), u"1,234.50");
  for (const std::string& entry : saved) {
    const std::size_t equals = entry.find('=');
    setenv(entry.substr(0, equals).c_str(), entry.c_str() + equals + 1, 1);
  }
}

TEST(FormatResultText, ReadsTheLocaleOnEveryCall) {
  FakeLocale locale(EnglishFields());
  EXPECT_EQ(FormatResultText(1234.5, 1, true, locale), u"1,234.50");
  locale.Set(GermanFields());
  EXPECT_EQ(FormatResultText(1234.5, 1, true, locale), u"1.234,50");
}

TEST(FormatResultText, GroupedTextReadsBackOnlyToFirstSeparator) {
  const FakeLocale locale(EnglishFields());
  EXPECT_EQ(ParseNumberText(FormatResultText(1234.57, 1, true, locale)), 1);
  EXPECT_EQ(ParseNumberText(u"1,234.57"), 1);
}

// A value that shows as zero, on either side of it, has no sign: results, amounts and the
// calculators' fixed texts alike; a value that shows a digit keeps its sign.
TEST(NumberTexts, AZeroShowsWithoutASign) {
  const FakeLocale english(EnglishFields());
  const CommaLocale comma;
  struct Case {
    double value;
    std::u16string result;  // deciSize 2
    std::u16string unlimited;
    std::u16string money;
    std::u16string fixed;  // no decimals
  };
  const Case cases[] = {
      {-0.0, u"0.0000", u"0", u"0.00", u"0"},         {-1e-20, u"0.0000", u"0", u"0.00", u"0"},
      {-0.004, u"-0.0040", u"-0.004", u"0.00", u"0"}, {-0.4, u"-0.4000", u"-0.4", u"-0.40", u"0"},
      {-0.6, u"-0.6000", u"-0.6", u"-0.60", u"-1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Utf8(FormatResultText(c.value, 2, false, english)), Utf8(c.result));
    EXPECT_EQ(Utf8(FormatResultText(c.value, 0, false, english)), Utf8(c.unlimited));
    EXPECT_EQ(Utf8(FormatMoneyText(c.value, false, english)), Utf8(c.money));
    EXPECT_EQ(Utf8(FixedText(c.value, 0)), Utf8(c.fixed));
  }
  EXPECT_EQ(Utf8(FormatMoneyText(-0.001, false, comma)), "0,00");
  EXPECT_EQ(Utf8(FixedText(-0.04, 1)), "0.0");
  EXPECT_EQ(Utf8(FormatResultText(-1e-9, 1, true, english)), "0.00");
}

// A double's digits past the 15th significant one are noise of its binary form: every text writes
// zeros there, in each of its forms, and an unlimited text ends in a digit, never in the point.
TEST(NumberTexts, ShowFifteenSignificantDigitsAndNoBarePoint) {
  const FakeLocale english(EnglishFields());
  const CommaLocale comma;
  struct Case {
    double value;
    int deciSize;
    bool group;
    std::u16string result;
  };
  const std::vector<Case> cases = {
      {123456789012345.0 * 1000, 2, false, u"123456789012345000.0000"},
      {123456789012345.0 * 1000, 2, true, u"123,456,789,012,345,000.0000"},
      {9460730472580.8, 2, false, u"9460730472580.8000"},
      {-9460730472580.8, 1, false, u"-9460730472580.80"},
      {1e45, 0, false, u"1000000000000000000000000000000000000000000000"},
      {1e22 / 3, 0, false, u"3333333333333330000000"},
      {100.0 / 3, 8, false, u"33.3333333333333000"},
      {0.1 + 0.2, 8, false, u"0.3000000000000000"},
      {1.0 / 3e10, 8, false, u"0.0000000000333333"},
      {999999999999999.9, 2, false, u"1000000000000000.0000"},
      {10000, 0, false, u"10000"},
      {0, 0, false, u"0"},
      {-0.0, 0, false, u"0"},
      {1e-20, 0, false, u"0"},
      {1e13 + 0.001, 0, false, u"10000000000000"},
      {1e13 + 0.001, 0, true, u"10,000,000,000,000.00000000"},
      {62.13711922378311, 0, false, u"62.1371192237831"},
      {1234.5678901234567, 0, true, u"1,234.56789012346"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " d=" + std::to_string(c.deciSize) +
                 (c.group ? " grouped" : ""));
    EXPECT_EQ(Utf8(FormatResultText(c.value, c.deciSize, c.group, english)), Utf8(c.result));
  }
  EXPECT_EQ(Utf8(FormatResultText(10000, 0, false, comma)), "10000");
  EXPECT_EQ(Utf8(FormatResultText(1234.5678901234567, 0, false, comma)), "1234,56789012346");
  EXPECT_EQ(Utf8(FormatMoneyText(1e45, false, english)),
            "1000000000000000000000000000000000000000000000.00");
  EXPECT_EQ(Utf8(FormatMoneyText(1e45, true, english)),
            "1,000,000,000,000,000,000,000,000,000,000,000,000,000,000,000.00");
  EXPECT_EQ(Utf8(FixedText(1e20 / 3, 2)), "33333333333333300000.00");
  EXPECT_EQ(Utf8(FixedText(-1.0 / 3, 20)), "-0.33333333333333300000");
}

// All Units and the answers never show a value that is not zero as zero; the answers also write
// results with more integer digits than are true in exponent form. The converter keeps its
// decimals.
TEST(FormatResultText, ExponentFormWhereDecimalsWouldMisstate) {
  const FakeLocale english(EnglishFields());
  const CommaLocale comma;
  struct Case {
    double value;
    int deciSize;
    bool group;
    std::u16string decimals;
    std::u16string noFalseZero;
    std::u16string answer;
  };
  const std::vector<Case> cases = {
      {1e-8, 2, false, u"0.0000", u"1e-08", u"1e-08"},
      {-1.60219e-19, 0, false, u"0", u"-1.60219e-19", u"-1.60219e-19"},
      {1.0 / 3e5, 2, true, u"0.0000", u"3.33333333333333e-06", u"3.33333333333333e-06"},
      {0.00005, 2, false, u"0.0001", u"0.0001", u"0.0001"},
      {62.137119223733, 2, false, u"62.1371", u"62.1371", u"62.1371"},
      {0, 2, false, u"0.0000", u"0.0000", u"0.0000"},
      {999999999999999, 1, false, u"999999999999999.00", u"999999999999999.00",
       u"999999999999999.00"},
      {3.085678e16, 2, false, u"30856780000000000.0000", u"30856780000000000.0000",
       u"3.085678e+16"},
      {-1e300, 2, true, u"", u"", u"-1e+300"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.value) + " d=" + std::to_string(c.deciSize));
    if (!c.decimals.empty()) {
      EXPECT_EQ(Utf8(FormatResultText(c.value, c.deciSize, c.group, english)), Utf8(c.decimals));
      EXPECT_EQ(
          Utf8(FormatResultText(c.value, c.deciSize, c.group, english, ResultForm::kNoFalseZero)),
          Utf8(c.noFalseZero));
    }
    EXPECT_EQ(Utf8(FormatResultText(c.value, c.deciSize, c.group, english, ResultForm::kAnswer)),
              Utf8(c.answer));
  }
  EXPECT_EQ(Utf8(FormatResultText(1.60219e-19, 2, false, comma, ResultForm::kAnswer)),
            "1,60219e-19");
  EXPECT_EQ(Utf8(FormatResultText(1.60219e-19, 2, true, comma, ResultForm::kAnswer)),
            "1,60219e-19");
  EXPECT_EQ(Utf8(FormatResultText(1.5e20, 2, true, comma, ResultForm::kAnswer)), "1,5e+20");
}

TEST(FormatMoneyText, TwoDecimalsOrTheLocalesOwnFormat) {
  const FakeLocale english(EnglishFields());
  EXPECT_EQ(FormatMoneyText(1234.567, false, english), u"1234.57");
  EXPECT_EQ(FormatMoneyText(1234.567, true, english), u"1,234.57");
  EXPECT_EQ(FormatMoneyText(-0.5, false, english), u"-0.50");

  const FakeLocale german(GermanFields());
  EXPECT_EQ(FormatMoneyText(1234.567, true, german), u"1.234,57");

  LocaleNumberFields wholeUnits = EnglishFields();
  wholeUnits.decimals = 0;
  wholeUnits.negativeOrder = 0;
  const FakeLocale yen(wholeUnits);
  EXPECT_EQ(FormatMoneyText(1234.567, true, yen), u"1,235");
  EXPECT_EQ(FormatMoneyText(-5.5, true, yen), u"(6)");
}

TEST(FormatMoneyText, SpecialAndHugeValues) {
  const FakeLocale locale(EnglishFields());
  for (bool group : {false, true}) {
    EXPECT_EQ(FormatMoneyText(std::numeric_limits<double>::infinity(), group, locale), u"\u221E");
    EXPECT_EQ(FormatMoneyText(std::numeric_limits<double>::quiet_NaN(), group, locale), u"NaN");
  }
  EXPECT_EQ(FormatMoneyText(1e20, true, locale), u"100,000,000,000,000,000,000.00");
  ExpectGroupedDigits(FormatMoneyText(1e300, true, locale), FormatMoneyText(1e300, false, locale));
}

}  // namespace
}  // namespace velmora
