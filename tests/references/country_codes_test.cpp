#include <gtest/gtest.h>

#include "references/country_codes.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

TEST(CountryCodes, FiftyColumnsOfNameThenTheCodeUntilAShortLine) {
  const auto codes = ReadCountryCodes(kFixtures / kCountryCodesFile);
  ASSERT_EQ(codes.size(), 5u) << "the line \"ab\" ends the reading";
  EXPECT_EQ(codes[0].name, u"Afghanistan");
  EXPECT_EQ(codes[0].code, u"AF");
  EXPECT_EQ(codes[1].name, u"\u00C5land Islands") << "8-bit text read as UTF-8";
  EXPECT_EQ(codes[2].name, u"Exactly fifty");
  EXPECT_EQ(codes[2].code, u"") << "a line of exactly 50 characters has no code";
  EXPECT_EQ(codes[3].code, u"LL" + std::u16string(75, u'y')) << "characters 51 to 127";
  EXPECT_EQ(codes[4].name, u"A name that is longer than fifty characters, by fa");
  EXPECT_EQ(codes[4].code, u"r ZZ");
}

}  // namespace
}  // namespace velmora
