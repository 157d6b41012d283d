#include "currency/euro_rates_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "currency/rate_file_check.h"
#include "currency/rate_table.h"
#include "datafile/data_file.h"

namespace velmora {
namespace {

TEST(EuroRatesFileTest, WritesTheDayEurAndEachEuroValue) {
  const std::vector<EuroQuote> quotes = {
      {u"USD", u"1.0411"}, {u"JPY", u"156.96"}, {u"BGN", u"1.9558"}, {u"IDR", u"17228.17"}};
  const auto file = EuroRatesFileText(u"2025-02-28", quotes);
  ASSERT_TRUE(file);
  EXPECT_EQ(*file,
            "20250228\r\n"
            "EUR 1\r\n"
            "USD 0.96052252425319384\r\n"
            "JPY 0.0063710499490316\r\n"
            "BGN 0.51129972389814915\r\n"
            "IDR 5.8044470190391676e-05\r\n");
  EXPECT_TRUE(LooksLikeRateFile(*file));
}

TEST(EuroRatesFileTest, TheWrittenDigitsReadBackAsTheSameDouble) {
  for (const char16_t* rate : {u"1.0411", u"0.82608", u"17228.17", u"3", u"0.0000001", u"7.4583"}) {
    const std::vector<EuroQuote> quotes = {{u"XYZ", rate}};
    const auto file = EuroRatesFileText(u"2025-02-28", quotes);
    ASSERT_TRUE(file);
    const std::u16string text = *DecodeDataBytes(*file);
    const std::u16string_view line = SplitDataLines(text).back();
    const double quoted =
        std::stod(std::string(rate, rate + std::char_traits<char16_t>::length(rate)));
    EXPECT_EQ(ReadRateText(line.substr(4)), 1.0 / quoted);
  }
}

TEST(EuroRatesFileTest, RefusesADayOrAQuoteThatCannotStand) {
  struct Case {
    const char* name;
    std::u16string day;
    std::vector<EuroQuote> quotes;
  };
  const std::vector<EuroQuote> good = {{u"USD", u"1.0411"}};
  const Case cases[] = {
      {"no day", u"", good},
      {"day without dashes", u"20250228", good},
      {"day in another order", u"28-02-2025", good},
      {"no such day", u"2025-02-29", good},
      {"month 13", u"2025-13-01", good},
      {"letters in the day", u"2025-0a-28", good},
      {"no quotes", u"2025-02-28", {}},
      {"lower-case code", u"2025-02-28", {{u"usd", u"1.0411"}}},
      {"two-letter code", u"2025-02-28", {{u"US", u"1.0411"}}},
      {"rate 0", u"2025-02-28", {{u"USD", u"0"}}},
      {"rate 0.0000", u"2025-02-28", {{u"USD", u"0.0000"}}},
      {"negative rate", u"2025-02-28", {{u"USD", u"-1.0411"}}},
      {"text rate", u"2025-02-28", {{u"USD", u"abc"}}},
      {"empty rate", u"2025-02-28", {{u"USD", u""}}},
      {"decimal comma", u"2025-02-28", {{u"USD", u"1,0411"}}},
      {"two points", u"2025-02-28", {{u"USD", u"1.04.11"}}},
      {"exponent", u"2025-02-28", {{u"USD", u"1e3"}}},
      {"infinity", u"2025-02-28", {{u"USD", u"inf"}}},
      {"white space", u"2025-02-28", {{u"USD", u" 1.0411"}}},
      {"too small to invert", u"2025-02-28", {{u"USD", u"0." + std::u16string(320, u'0') + u"1"}}},
      {"one bad among good", u"2025-02-28", {{u"USD", u"1.0411"}, {u"JPY", u"N/A"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(EuroRatesFileText(c.day, c.quotes));
  }
}

}  // namespace
}  // namespace velmora
