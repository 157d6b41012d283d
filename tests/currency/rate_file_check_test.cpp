#include "currency/rate_file_check.h"

#include <gtest/gtest.h>

#include <string>

#include "../support/temp_folder.h"

namespace velmora {
namespace {

TEST(LooksLikeRateFileTest, AcceptsOnlyADatedListOfRates) {
  struct Case {
    const char* name;
    std::string bytes;
    bool expected;
  };
  const Case cases[] = {
      {"good", "20251231\r\nUSD 1\r\nEUR 1.17\r\n", true},
      {"good, LF", "20240229\nEUR 1.08", true},
      {"utf-16", testing_support::Utf16Bytes(u"20251231\r\nUSD 1\r\n"), true},
      {"one good line among bad ones", "20251231\nusd 1\nXAU abc\nGBP 1.3\n", true},
      {"html", "<!DOCTYPE html>\n<html><body>Not Found</body></html>\n", false},
      {"html after a date", "20251231\n<html>\n", false},
      {"empty", "", false},
      {"mark only", "\xFF\xFE", false},
      {"date only", "20251231\r\n", false},
      {"no such day", "20250230\nUSD 1\n", false},
      {"no leap day", "20250229\nUSD 1\n", false},
      {"month 13", "20251301\nUSD 1\n", false},
      {"day 0", "20251200\nUSD 1\n", false},
      {"seven digits", "2025123\nUSD 1\n", false},
      {"nine digits", "202512311\nUSD 1\n", false},
      {"letter in date", "2025123a\nUSD 1\n", false},
      {"signed date", "+2025121\nUSD 1\n", false},
      {"lower-case code", "20251231\nusd 1\n", false},
      {"zero rate", "20251231\nUSD 0\n", false},
      {"negative rate", "20251231\nUSD -1\n", false},
      {"rate out of range", "20251231\nUSD 1e999\n", false},
      {"no rate text", "20251231\nUSD\n", false},
      {"a rate whose factors overflow", "20251231\nUSD 1\nEUR 5E-320\n", false},
      {"rates too far apart", "20251231\nUSD 1e308\nEUR 0.5\n", false},
      {"too far apart from a line the table reads", "20251231\nUSD 1\nxau 1e-310\n", false},
      {"a code given twice", "20251231\nEUR 1\nUSD 1.04\nUSD 1.04\n", false},
      {"a second line for the base", "20251231\nEUR 1\nUSD 1.04\nEUR 2\n", false},
      {"a negative rate among good ones", "20251231\nEUR 1\nUSD -1\n", false},
      {"not a number among good ones", "20251231\nEUR 1\nUSD NaN\n", false},
      {"infinity among good ones", "20251231\nEUR 1\nUSD -Infinity\n", false},
      {"out of range among good ones", "20251231\nEUR 1\nUSD 1e999\n", false},
      {"read as 0 below the range", "20251231\nEUR 1\nUSD 1e-400\n", false},
      {"an unknown rate among good ones", "20251231\nEUR 1\nUSD 0\nGBP\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LooksLikeRateFile(c.bytes), c.expected);
  }
}

}  // namespace
}  // namespace velmora
