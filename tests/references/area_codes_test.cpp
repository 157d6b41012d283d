#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "references/area_codes.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

std::vector<std::u16string> Cities(const AreaCodeBook& book, std::u16string_view country) {
  std::vector<std::u16string> cities;
  for (const CityAreaCode& city : book.CitiesOf(country)) cities.push_back(city.city);
  return cities;
}

TEST(AreaCodes, CountriesOnceIgnoringCaseSortedAsTheSpinnerSortsThem) {
  const AreaCodeBook book = ReadAreaCodes(kFixtures / kAreaCodesFile);
  // "Lonely, tab, tab, 41" names the country 41; "france" comes before "France" in the file.
  EXPECT_EQ(book.Countries(),
            (std::vector<std::u16string>{u"41", u"france", u"\u00D6sterreich", u"Switzerland"}));
  EXPECT_TRUE(book.CitiesOf(u"41").empty()) << "a line of two tokens makes no record";
  EXPECT_EQ(Cities(book, u"france"), (std::vector<std::u16string>{u"Paris"}));
  EXPECT_EQ(Cities(book, u"France"), (std::vector<std::u16string>{u"Lyon", u"Nice"}))
      << "records keep their exact country";
  EXPECT_TRUE(book.CitiesOf(u"Nowhere").empty()) << "the last line has no CR LF";
}

TEST(AreaCodes, CitiesSortedAndCutTheirCodesRead) {
  const AreaCodeBook book = ReadAreaCodes(kFixtures / kAreaCodesFile);
  const auto cities = book.CitiesOf(u"Switzerland");
  ASSERT_EQ(cities.size(), 4u);
  EXPECT_EQ(cities[0].city, u"A city name of forty characters") << "cut to 31";
  EXPECT_EQ(cities[0].city.size(), 31u);
  EXPECT_EQ(cities[1].city, u"Basel");
  EXPECT_EQ(cities[2].city, u"Bern");
  EXPECT_EQ(cities[2].code, 31) << "runs of tabs are one separator";
  EXPECT_EQ(cities[3].city, u"Zurich");
  EXPECT_EQ(cities[3].code, 44);
}

TEST(AreaCodes, ANameIsNotCutInsideASurrogatePair) {
  const std::u16string city = std::u16string(30, u'a') + u"\U0001F600" + u"b";
  const testing_support::TempFolder folder;
  const AreaCodeBook book = ReadAreaCodes(
      folder.Write(kAreaCodesFile, testing_support::Utf16Bytes(city + u"\tLand\t7\r\n")));
  EXPECT_EQ(book.CitiesOf(u"Land").at(0).city, std::u16string(30, u'a'));
}

// More countries than the entries' first table holds, so that it grows, and each met again in
// other case, which must find its entry there.
TEST(AreaCodes, ManyCountriesEachOnceAsFirstSpelled) {
  std::u16string text;
  for (int i = 0; i < 600; ++i) {
    const std::string digits = std::to_string(i);
    text += u"City\tLand " + std::u16string(digits.begin(), digits.end()) + u"\t1\r\n";
  }
  for (int i = 0; i < 600; i += 7) {
    const std::string digits = std::to_string(i);
    text += u"City\tLAND " + std::u16string(digits.begin(), digits.end()) + u"\t2\r\n";
  }
  const testing_support::TempFolder folder;
  const auto path = folder.Write(kAreaCodesFile, testing_support::Utf16Bytes(text));
  for (const auto content : {AreaCodeContent::kCountriesAndCities, AreaCodeContent::kCountries}) {
    const auto countries = AreaCodeBook(path, content).Countries();
    ASSERT_EQ(countries.size(), 600u);
    EXPECT_EQ(countries.front(), u"Land 0");
    EXPECT_EQ(countries.back(), u"Land 99");
  }
  const AreaCodeBook book(path);
  EXPECT_EQ(book.CitiesOf(u"LAND 7").size(), 1u) << "records keep their exact country";
  EXPECT_EQ(book.CitiesOf(u"Land 7").size(), 1u);
}

}  // namespace
}  // namespace velmora
