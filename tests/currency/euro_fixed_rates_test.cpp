#include "currency/euro_fixed_rates.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace velmora {
namespace {

std::string Shown(double factor) {
  char text[64];
  std::snprintf(text, sizeof text, "%.06f", factor);
  return text;
}

TEST(EuroFixedRatesTest, FactorsAsTheScreenShowsThem) {
  struct Case {
    const char16_t* source;
    const char16_t* target;
    const char* shown;
  };
  const Case cases[] = {
      {u"DEM", u"FRF", "3.353855"}, {u"EUR", u"DEM", "1.955830"}, {u"EUR", u"ITL", "1936.270000"},
      {u"EUR", u"NLG", "2.203710"}, {u"FRF", u"EUR", "0.152449"}, {u"SIT", u"SIT", "1.000000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Shown(EuroFactor(c.source, c.target)), c.shown);
  }
  EXPECT_EQ(EuroFactor(u"DEM", u"FRF"), (1.0 / 1.95583) * 6.55957);
}

TEST(EuroFixedRatesTest, UnknownCodesCountAsEuro) {
  EXPECT_EQ(EuroIndex(u"EUR"), 0u);
  EXPECT_EQ(EuroIndex(u"SIT"), 13u);
  EXPECT_EQ(EuroIndex(u"dem"), 0u);
  EXPECT_EQ(EuroIndex(u"DEMX"), 0u);
  EXPECT_EQ(EuroIndex(u""), 0u);
  EXPECT_EQ(EuroFactor(u"EUR", u"XEU"), 1.0);
  EXPECT_EQ(EuroFactor(u"DEM", u"XEU"), 1.0 / 1.95583);
}

}  // namespace
}  // namespace velmora
