#include "currency/rate_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datafile/data_file.h"

namespace velmora {
namespace {

using testing_support::TempFolder;

class RateTableTest : public ::testing::Test {
 protected:
  RateTable LoadRates(std::string_view bytes) {
    RateTable table(folder_.Write("zqrCurRates.dat", bytes));
    EXPECT_TRUE(table.Load());
    return table;
  }

  TempFolder folder_;
};

TEST_F(RateTableTest, LineEndsAndBlankLinesDoNotMatter) {
  const char* files[] = {
      "20080315\nUSD 1\nEUR 1.5\n",
      "20080315\rUSD 1\rEUR 1.5",
      "20080315\r\nUSD 1\r\n\r\n\r\nEUR 1.5\r\n",
      "\r\n20080315\n\nUSD 1\n\n\nEUR 1.5\n\n",
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    const RateTable table = LoadRates(file);
    EXPECT_EQ(table.AllRates(), (RateTable::Rates{{u"EUR", 1.5}, {u"USD", 1.0}}));
    EXPECT_EQ(table.Date().year, 2008);
    EXPECT_EQ(table.Date().month, 3);
    EXPECT_EQ(table.Date().day, 15);
    EXPECT_EQ(table.Date().dayOfWeek, 6);  // Saturday
  }
}

TEST_F(RateTableTest, FourthCharacterIsSkippedWhateverItIs) {
  struct Case {
    const char* line;
    const char16_t* code;
    double rate;
  };
  const Case cases[] = {
      {"USD=1.25", u"USD", 1.25},  {"USD 1.25", u"USD", 1.25},
      {"USD\t1.25", u"USD", 1.25}, {"USD,1.25", u"USD", 1.25},
      {"USD1.25", u"USD", 0.25},   {"EUR abc", u"EUR", 0.0},
      {"GBP", u"GBP", 0.0},        {"GBP ", u"GBP", 0.0},
      {"GB", u"GB", 0.0},          {"JPY  6.4e-3", u"JPY", 0.0064},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RateTable table = LoadRates(std::string("20250101\r\n") + c.line + "\r\n");
    ASSERT_EQ(table.AllRates().size(), 1u);
    EXPECT_EQ(table.AllRates().begin()->first, c.code);
    EXPECT_DOUBLE_EQ(table.Rate(c.code), c.rate);
  }
}

TEST_F(RateTableTest, CodesAreCaseSensitive) {
  const RateTable table = LoadRates("20250101\nusd 1\nUSD 1.3\n");
  EXPECT_EQ(table.Rate(u"USD"), 1.3);
  EXPECT_EQ(table.Rate(u"usd"), 1.0);
  EXPECT_EQ(table.Rate(u"XYZ"), 0.0);
}

TEST_F(RateTableTest, ARateLineThatCannotStandRefusesTheFileAndIsNamed) {
  struct Case {
    const char* text;
    std::size_t lineNumber;  // 0: the file loads
    std::u16string_view line;
    RateLineFault fault = RateLineFault::NotFinite;
  };
  const Case cases[] = {
      {"20250101\nUSD 1\nEUR -1\n", 3, u"EUR -1", RateLineFault::Negative},
      {"20250101\nUSD 1\nEUR -0\n", 3, u"EUR -0", RateLineFault::Negative},
      // The second line of the base would move it.
      {"20250101\nEUR 1\nUSD 1.04\nEUR 2\n", 4, u"EUR 2", RateLineFault::Repeated},
      {"20250101\nGBP 1.2\nGBP 1.2\n", 3, u"GBP 1.2", RateLineFault::Repeated},
      {"20250101\nEUR 1\nUSD NaN\nGBP -1\n", 3, u"USD NaN"},
      {"20250101\nEUR 1\nUSD  +inf\n", 3, u"USD  +inf"},
      {"20250101\nEUR 1\nUSD 1e999\n", 3, u"USD 1e999"},
      {"20250101\nEUR 1\nUSD 5E-320\n", 3, u"USD 5E-320", RateLineFault::TooSmall},
      {"20250101\nEUR 1\nUSD 1e-400\n", 3, u"USD 1e-400", RateLineFault::TooSmall},
      // Blank lines count as the user's editor shows them.
      {"20250101\r\n\r\nEUR 1\r\r\nUSD nan\r\n", 5, u"USD nan"},
      // A rate text without a number is an unknown rate, as is 0.
      {"20250101\nEUR 1\nUSD abc\nGBP 0\nJPY\nCHF 0e999\n", 0, u""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    RateTable table(folder_.Write("zqrCurRates.dat", c.text));
    EXPECT_EQ(table.Load(), c.lineNumber == 0);
    ASSERT_EQ(table.Problem().has_value(), c.lineNumber != 0);
    EXPECT_EQ(table.AllRates().empty(), c.lineNumber != 0);
    if (c.lineNumber == 0) continue;
    EXPECT_EQ(table.Problem()->lineNumber, c.lineNumber);
    EXPECT_EQ(table.Problem()->line, c.line);
    EXPECT_EQ(table.Problem()->fault, c.fault);
  }
}

TEST_F(RateTableTest, FactorIsTheReciprocalOfTheTargetTimesTheSource) {
  const RateTable table = LoadRates("20250101\nUSD 1\nEUR 1.5\nJPY 0.0064\nXAU abc\n");
  EXPECT_EQ(table.Factor(u"USD", u"USD"), 1.0);
  EXPECT_EQ(table.Factor(u"EUR", u"USD"), 1.5);
  EXPECT_EQ(table.Factor(u"USD", u"EUR"), 1.0 / 1.5);
  EXPECT_EQ(table.Factor(u"JPY", u"EUR"), (1.0 / 1.5) * 0.0064);
  // A rate of 0 or a missing code has no factor, either way round.
  for (const char16_t* unknown : {u"XAU", u"ZZZ"}) {
    EXPECT_EQ(table.Factor(unknown, u"USD"), 0.0);
    EXPECT_EQ(table.Factor(u"USD", unknown), 0.0);
  }
}

TEST_F(RateTableTest, DateLineIsReadBySlices) {
  struct Case {
    const char* line;
    int year, month, day;
  };
  const Case cases[] = {
      {"2008031", 2008, 3, 1},  {"abc", 0, 0, 0},          {"20251231 rates", 2025, 12, 31},
      {"2025 1 7", 2025, 1, 7}, {"20251a31", 2025, 1, 31},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const RateTable table = LoadRates(std::string(c.line) + "\nUSD 1\n");
    EXPECT_EQ(table.Date().year, c.year);
    EXPECT_EQ(table.Date().month, c.month);
    EXPECT_EQ(table.Date().day, c.day);
    EXPECT_EQ(table.Rate(u"USD"), 1.0);
  }
}

TEST_F(RateTableTest, OnlyADateLineLoadsNoRates) {
  const RateTable table = LoadRates("20080315\r\n");
  EXPECT_TRUE(table.AllRates().empty());
  EXPECT_EQ(table.Date().year, 2008);
  EXPECT_EQ(table.Factor(u"USD", u"USD"), 0.0);
}

TEST_F(RateTableTest, FailedLoadEmptiesTheRatesAndKeepsTheDate) {
  const auto path = folder_.Write("zqrCurRates.dat", "20080315\nUSD 1\n");
  RateTable table(path);
  ASSERT_TRUE(table.Load());
  folder_.Write("zqrCurRates.dat", "");
  EXPECT_FALSE(table.Load());
  EXPECT_TRUE(table.AllRates().empty());
  EXPECT_EQ(table.Date().year, 2008);
  EXPECT_EQ(table.Date().day, 15);

  folder_.Write("zqrCurRates.dat", "\r\n\r\n");
  EXPECT_TRUE(table.Load());
  EXPECT_EQ(table.Date().day, 15);
}

TEST_F(RateTableTest, RatesWhoseFactorsOverflowAreRefusedAsAnUnreadableFile) {
  const auto path = folder_.Write("zqrCurRates.dat", "20080315\nUSD 1\n");
  RateTable table(path);
  ASSERT_TRUE(table.Load());
  struct Case {
    const char* text;
    bool loads;
  };
  const Case cases[] = {
      {"20250228\nEUR 1\nUSD 5E-320\n", false},  // 1 / rate is infinite
      {"20250228\nEUR 1e-300\nUSD 1e10\n", false},
      {"20250228\nEUR 1e300\nUSD 1e-10\n", false},
      {"20250228\nEUR 1e308\nUSD 1e-10\n", false},  // the factor would be subnormal
      {"20250228\nEUR 1e308\n", true},              // against itself only
      {"20250228\nEUR 1e150\nUSD 1e-150\n", true},
      {"20250228\nEUR 1\nUSD -1e-320\n", false},
      {"20250228\nEUR 1\nUSD 0\nGBP abc\n", true},  // unknown rates make no factor
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    folder_.Write("zqrCurRates.dat", c.text);
    EXPECT_EQ(table.Load(), c.loads);
    EXPECT_EQ(table.Date().year, c.loads ? 2025 : 2008);
    EXPECT_EQ(table.AllRates().empty(), !c.loads);
    EXPECT_EQ(table.AllRateTexts().empty(), !c.loads);
    for (const auto& [from, a] : table.AllRates()) {
      for (const auto& [to, b] : table.AllRates()) {
        if (a != 0 && b != 0) {
          EXPECT_TRUE(std::isnormal(table.Factor(from, to)));
        }
      }
    }
    folder_.Write("zqrCurRates.dat", "20080315\nUSD 1\n");
    ASSERT_TRUE(table.Load());
  }
}

TEST_F(RateTableTest, NewTableHoldsTodayAndNothingElse) {
  const RateTable table(folder_.path() / "zqrCurRates.dat");
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(table.Date().year, local.tm_year + 1900);
  EXPECT_EQ(table.Date().month, local.tm_mon + 1);
  EXPECT_EQ(table.Date().dayOfWeek,
            DayOfWeek(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday));
  EXPECT_TRUE(table.AllRates().empty());
  EXPECT_FALSE(table.Exists());
}

TEST_F(RateTableTest, Utf16RateFileReadsLikeAnEightBitOne) {
  const RateTable table = LoadRates(testing_support::Utf16Bytes(u"20080315\r\nEUR 1.5\r\n"));
  EXPECT_EQ(table.Rate(u"EUR"), 1.5);
  EXPECT_EQ(table.Date().month, 3);
}

class RecordingReport : public RateReport {
 public:
  void ShowMessage(int number) override { shown.push_back(number); }
  std::vector<int> shown;
};

TEST_F(RateTableTest, LoadAndReportNamesWhatWentWrong) {
  struct Case {
    const char* name;
    const char* bytes;  // nullptr: no file at all
    bool loaded;
    std::vector<int> shown;
    std::uintmax_t size = 0;  // when set, the file is made this long (sparse)
  };
  const Case cases[] = {
      {"missing", nullptr, false, {21}},
      {"empty", "", false, {26}},
      {"mark only", "\xFF\xFE", false, {26}},
      {"good", "20080315\nUSD 1\n", true, {}},
      {"giant", "20080315\nUSD 1\n", false, {26}, kMaxDataFileBytes + 1},
      {"negative rate", "20080315\nUSD 1\nEUR -1.5\n", false, {26}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    const auto path = folder.path() / "zqrCurRates.dat";
    if (c.bytes != nullptr) folder.Write("zqrCurRates.dat", c.bytes);
    if (c.size != 0) std::filesystem::resize_file(path, c.size);
    RateTable table(path);
    RecordingReport report;
    EXPECT_EQ(table.LoadAndReport(report), c.loaded);
    EXPECT_EQ(report.shown, c.shown);
  }
}

TEST(DayOfWeekTest, ZellerCongruence) {
  struct Case {
    int year, month, day, expected;
  };
  const Case cases[] = {
      {2008, 3, 15, 6},                     // Saturday
      {2008, 4, 15, 2},                     // Tuesday
      {2000, 1, 1, 6},                      // January counts as month 13 of 1999
      {2024, 2, 29, 4},                     // Thursday
      {1900, 3, 1, 4},                      // not a leap year
      {2025, 12, 31, 3}, {2025, 0, 15, 0},  // no month: Sunday, never out of the table
      {2025, 13, 15, 0}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" +
                 std::to_string(c.day));
    EXPECT_EQ(DayOfWeek(c.year, c.month, c.day), c.expected);
  }
}

TEST(ReadRateTextTest, ReadsLikeAtofInTheCLocale) {
  struct Case {
    std::u16string text;
    double expected;
  };
  const Case cases[] = {
      {u"1.25", 1.25},
      {u"  \t0.5", 0.5},
      {u"+2", 2},
      {u"-1.5", -1.5},
      {u".5", 0.5},
      {u"5.", 5},
      {u"1e3", 1000},
      {u"2.5E-1x", 0.25},
      {u"1e", 1},
      {u"1e+", 1},
      {u"1.2.3", 1.2},
      {u"1,5", 1},
      {u"abc", 0},
      {u"", 0},
      {u".", 0},
      {u"- 1", 0},
      {u"1e999", 0},
      {u"inf", 0},
      {u"\u00a01", 0},
      {u"7\u00e9", 7},
      // Only the first 63 characters of a rate text count.
      {std::u16string(62, u' ') + u"12", 1},
      {u"0." + std::u16string(61, u'0') + u"9", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text.begin(), c.text.end()));
    EXPECT_DOUBLE_EQ(ReadRateText(c.text), c.expected);
  }
}

}  // namespace
}  // namespace velmora
