#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "currency/euro_fixed_rates.h"
#include "currency/rate_file_check.h"
#include "currency/rate_table.h"
#include "datafile/data_file.h"

namespace velmora {
namespace {

const std::filesystem::path kData =
    (std::filesystem::path(VELMORA_FIXTURES) / "../../../data").lexically_normal();

bool IsCode(std::u16string_view code) {
  return code.size() == 3 &&
         std::all_of(code.begin(), code.end(), [](char16_t c) { return c >= u'A' && c <= u'Z'; });
}

// The currency lists as the picker reads them: every line a code, a tab and a name.
std::vector<std::u16string> PickerCodes(const std::string& name) {
  const auto text = ReadDataText(kData / name);
  EXPECT_TRUE(text.has_value()) << name;
  if (!text) return {};
  std::vector<std::u16string> codes;
  for (const auto line : SplitDataLines(*text, {.cutLongLines = true, .stopAtShortLine = true})) {
    EXPECT_TRUE(IsCode(line.substr(0, 3)) && line.size() > 4 && line[3] == u'\t')
        << name << ": " << std::string(line.begin(), line.end());
    codes.emplace_back(line.substr(0, 3));
  }
  return codes;
}

TEST(InstalledDataTest, CurrencyListIsSortedAndHoldsTheRatedCurrencies) {
  const auto codes = PickerCodes("CurrencyCode.dat");
  EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
  EXPECT_EQ(std::set<std::u16string>(codes.begin(), codes.end()).size(), codes.size());

  RateTable rates(kData / "zqrCurRates.dat");
  ASSERT_TRUE(rates.Load());
  for (const auto& [code, rate] : rates.AllRates()) {
    EXPECT_TRUE(std::find(codes.begin(), codes.end(), code) != codes.end())
        << std::string(code.begin(), code.end());
  }
}

TEST(InstalledDataTest, EuroListFollowsTheFixedRates) {
  const auto codes = PickerCodes("Euro.dat");
  ASSERT_EQ(codes.size(), EuroFixedRates.size());
  for (std::size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], EuroFixedRates[i].code);
}

TEST(InstalledDataTest, ShippedRateFileIsAGoodRateFile) {
  std::ifstream in(kData / "zqrCurRates.dat", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_TRUE(LooksLikeRateFile(bytes));

  // The euro reference rates: EUR is the reference, every other rate is one unit in euros.
  RateTable rates(kData / "zqrCurRates.dat");
  ASSERT_TRUE(rates.Load());
  EXPECT_EQ(rates.Rate(u"EUR"), 1.0);
  for (const char16_t* code :
       {u"USD", u"EUR", u"GBP", u"JPY", u"CAD", u"HKD", u"CNY", u"CHF", u"AUD", u"NZD", u"SEK",
        u"NOK", u"DKK", u"INR", u"SGD", u"KRW", u"MXN", u"BRL", u"ZAR"}) {
    EXPECT_GT(rates.Rate(code), 0.0) << std::string(code, code + 3);
  }
  EXPECT_NEAR(rates.Factor(u"EUR", u"USD"), 1.04, 0.3);
  EXPECT_NEAR(rates.Factor(u"USD", u"JPY"), 150, 30);
}

}  // namespace
}  // namespace velmora
