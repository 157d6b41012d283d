#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "references/area_codes.h"
#include "references/cooking_units.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/display_standards.h"
#include "references/emergency_numbers.h"
#include "references/large_numbers.h"
#include "references/sales_tax.h"
#include "references/table_rows.h"
#include "references/tv_dvd.h"
#include "references/voltages_sockets.h"
#include "references/wire_gauges.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {
namespace {

const std::filesystem::path kSource =
    (std::filesystem::path(VELMORA_FIXTURES) / "../../..").lexically_normal();
const std::filesystem::path kData = kSource / "data";

std::size_t TableRowCount(const HeaderTableLayout& table) {
  TableRows rows;
  EXPECT_TRUE(LoadHeaderTable(kData / table.file, rows, table.columns, table.options))
      << table.file;
  for (const auto& title : rows.titles) EXPECT_FALSE(title.empty()) << table.file;
  return rows.rows.size();
}

TEST(InstalledTopicData, TheCodeListsHoldEveryCountry) {
  const auto dialing = ReadDialingCodes(kData / kDialingCodesFile);
  EXPECT_GE(dialing.size(), 230u);
  EXPECT_LE(dialing.size(), 260u);
  std::set<std::u16string> names;
  for (const DialingCode& code : dialing) {
    EXPECT_GT(code.value, 0) << std::string(code.name.begin(), code.name.end());
    names.insert(code.name);
    if (code.name == u"Bahamas") {
      EXPECT_EQ(code.code, u"1-242");
    }
  }
  EXPECT_TRUE(names.contains(u"Bahamas"));
  EXPECT_TRUE(names.contains(u"United Kingdom"));

  const auto abbreviations = ReadCountryCodes(kData / kCountryCodesFile);
  EXPECT_GE(abbreviations.size(), 240u);
  for (const CountryCode& code : abbreviations) EXPECT_EQ(code.code.size(), 2u);
}

TEST(InstalledTopicData, CityAreaCodesAndEmergencyNumbersCoverManyCountries) {
  const AreaCodeBook book = ReadAreaCodes(kData / kAreaCodesFile);
  const auto countries = book.Countries();
  EXPECT_GE(countries.size(), 20u);
  std::size_t cities = 0;
  for (const auto& country : countries) cities += book.CitiesOf(country).size();
  EXPECT_GE(cities, 1000u);

  const EmergencyTree tree = ReadEmergencyTree(kData / kEmergencyNumbersFile);
  EXPECT_GE(tree.Top().size(), 6u) << "Worldwide and the continents";
  std::size_t emergencyCountries = 0;
  for (const EmergencyNode& region : tree.Top().subspan(1)) {
    emergencyCountries += tree.Children(region).size();
    for (const EmergencyNode& country : tree.Children(region)) {
      EXPECT_FALSE(tree.Children(country).empty()) << "every country has a number";
    }
  }
  EXPECT_GE(emergencyCountries, 150u);
}

// The regions are the continents of the UN's regions, not of time zones: Iceland is in Europe,
// Madagascar and Mauritius in Africa. Every number is one to call, not a block of them.
TEST(InstalledTopicData, TheEmergencyTreeGroupsCountriesByContinent) {
  const EmergencyTree tree = ReadEmergencyTree(kData / kEmergencyNumbersFile);
  std::vector<std::u16string> regions;
  std::map<std::u16string, std::u16string> regionOf;
  for (const EmergencyNode& region : tree.Top().subspan(1)) {
    const std::u16string_view regionName = tree.Text(region);
    regions.emplace_back(regionName);
    for (const EmergencyNode& country : tree.Children(region)) {
      regionOf[std::u16string(tree.Text(country))] = regionName;
      for (const EmergencyNode& service : tree.Children(country)) {
        // A number to call, never a range of them.
        const std::u16string_view text = tree.Text(service);
        const std::u16string_view number = text.substr(text.rfind(u": ") + 2);
        EXPECT_EQ(number.find(u'-'), std::u16string_view::npos)
            << std::string(text.begin(), text.end());
      }
    }
  }
  EXPECT_EQ(regions,
            (std::vector<std::u16string>{u"Africa", u"Americas", u"Asia", u"Europe", u"Oceania"}));
  const std::pair<std::u16string, std::u16string> placed[] = {
      {u"Iceland", u"Europe"},      {u"Svalbard and Jan Mayen", u"Europe"},
      {u"Madagascar", u"Africa"},   {u"Mauritius", u"Africa"},
      {u"Ascension", u"Africa"},    {u"Australia", u"Oceania"},
      {u"New Zealand", u"Oceania"}, {u"Greenland", u"Americas"},
      {u"Japan", u"Asia"}};
  for (const auto& [country, region] : placed) {
    EXPECT_EQ(regionOf[country], region) << std::string(country.begin(), country.end());
  }
}

TEST(InstalledTopicData, EveryTableLoadsWithAPlausibleNumberOfRows) {
  struct Case {
    const HeaderTableLayout& table;
    std::size_t least, most;
  };
  const auto tax = SalesTaxTables();
  const auto tv = TvDvdTables();
  const auto cooking = CookingTables();
  for (const Case& c :
       {Case{tax[0], 13, 13}, Case{tax[1], 50, 51}, Case{tax[2], 27, 40}, Case{tv[0], 30, 250},
        Case{tv[1], 30, 250}, Case{cooking[0], 5, 30}, Case{cooking[1], 5, 30},
        Case{cooking[2], 3, 30}, Case{cooking[3], 8, 30}, Case{LargeNumbersTable(), 15, 60},
        Case{DisplayStandardsTable(), 15, 80}, Case{WireGaugesTable(), 44, 60}}) {
    SCOPED_TRACE(c.table.file);
    const std::size_t rows = TableRowCount(c.table);
    EXPECT_GE(rows, c.least);
    EXPECT_LE(rows, c.most);
  }
}

// The socket column names every type in use, N and O too, though the pictures stop at M.
TEST(InstalledTopicData, TheSocketColumnNamesTypesNAndO) {
  const HeaderTableLayout& table = kVoltPlugsTables.front();
  TableRows rows;
  ASSERT_TRUE(LoadHeaderTable(kData / table.file, rows, table.columns, table.options));
  std::map<std::u16string, std::u16string> sockets;
  for (const auto& row : rows.rows) sockets[row.front()] = row.back();
  EXPECT_EQ(sockets[u"Brazil"], u"C, N");
  EXPECT_EQ(sockets[u"South Africa"], u"C, D, M, N");
  EXPECT_EQ(sockets[u"Thailand"], u"A, B, C, F, O");
}

// The dates the tax info shows are those the tax tables' sources give.
TEST(InstalledTopicData, TheTaxInfoDatesAreThoseOfTheShippedTables) {
  std::ifstream sources(kSource / "tools/tax_sources.txt");
  ASSERT_TRUE(sources.good());
  std::vector<std::string> dates;
  for (std::string line; std::getline(sources, line);) {
    const auto at = line.find("Last Update: ");
    if (at != std::string::npos) dates.push_back(line.substr(at));
  }
  ASSERT_EQ(dates.size(), 3u);
  const int strings[] = {kStrCanadaTaxDate, kStrUsTaxDate, kStrEuropeTaxDate};
  for (std::size_t i = 0; i < dates.size(); ++i) {
    const std::u16string_view text = LoadResourceString(strings[i]);
    EXPECT_EQ(std::string(text.begin(), text.end()), dates[i]);
  }
}

}  // namespace
}  // namespace velmora
