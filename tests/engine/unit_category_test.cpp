#include "engine/unit_category.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/unit_tables.h"
#include "settings/app_settings.h"
#include "settings/registry.h"
#include "settings/settings_selection.h"

namespace velmora {
namespace {

// Follows the list box protocol: an index the list does not have leaves it without selection.
class FakeListBox : public ListBoxSink {
 public:
  void ResetContent() override {
    items.clear();
    selected = -1;
    ++resets;
  }
  void AddString(std::u16string_view text) override { items.emplace_back(text); }
  void SetCurSel(int index) override {
    selected = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
  }

  std::vector<std::u16string> items;
  int selected = -1;
  int resets = 0;
};

// Accepts every key and keeps the last number written under each value name.
class RecordingRegistry : public Registry {
 public:
  RegStatus CreateKey(RegKeyHandle, std::u16string_view, RegKeyHandle& key) override {
    key = ++last_key_;
    return kRegSuccess;
  }
  RegStatus OpenKey(RegKeyHandle parent, std::u16string_view path, RegKeyHandle& key) override {
    return CreateKey(parent, path, key);
  }
  RegStatus CloseKey(RegKeyHandle) override { return kRegSuccess; }
  RegStatus QueryValue(RegKeyHandle, std::u16string_view, RegType&, std::span<std::byte>,
                       std::size_t&) override {
    return kRegNotFound;
  }
  RegStatus SetValue(RegKeyHandle, std::u16string_view name, RegType type,
                     std::span<const std::byte> data) override {
    if (type == RegType::kDword && data.size() == sizeof(std::uint32_t)) {
      std::uint32_t number;
      std::memcpy(&number, data.data(), sizeof number);
      numbers[std::u16string(name)] = number;
    }
    return kRegSuccess;
  }

  std::map<std::u16string, std::uint32_t> numbers;

 private:
  RegKeyHandle last_key_ = 0;
};

constexpr int kTemperature = 0;
constexpr int kMass = 1;
constexpr int kLength = 2;
constexpr int kSpeed = 6;
constexpr int kFuel = 16;

struct ConversionCase {
  int category;
  int from;
  int to;
  double value;
  double expected;
};

std::string Describe(const ConversionCase& c) {
  return "category " + std::to_string(c.category) + ", " + std::to_string(c.value) + " from " +
         std::to_string(c.from) + " to " + std::to_string(c.to);
}

// Results are compared bit for bit: the arithmetic order is part of the behaviour.
void ExpectConversions(const std::vector<ConversionCase>& cases) {
  for (const ConversionCase& c : cases) {
    SCOPED_TRACE(Describe(c));
    AppSettings settings;
    SettingsSelection selection(settings);
    auto category = CreateUnitCategory(c.category, selection);
    ASSERT_NE(category, nullptr);
    const double result = category->Convert(c.value, c.from, c.to);
    EXPECT_EQ(std::bit_cast<std::uint64_t>(result), std::bit_cast<std::uint64_t>(c.expected))
        << "got " << testing::PrintToString(result);
  }
}

// No count is kept here: a unit added at the end of its table is one line, and the factor test
// holds every linear unit against a row of its own.
TEST(UnitTables, EachTableHasItsNameAndBaseUnit) {
  // Empty for the two non-linear categories.
  const std::u16string_view bases[kCategoryCount] = {
      u"",   u"kg", u"m",  u"l",  u"cm²",  u"Bytes", u"m/s", u"W",     u"Nm",   u"N",
      u"Pa", u"J",  u"km", u"Hz", u"m³/s", u"kg/s",  u"",    u"kg/m³", u"m/s²",
  };
  for (int n = 0; n < kCategoryCount; ++n) {
    SCOPED_TRACE(n);
    const CategoryTable& table = CategoryTableOf(n);
    EXPECT_EQ(CategoryName(n), table.name);
    EXPECT_FALSE(table.units.empty());
    if (table.rule != ConversionRule::Linear) {
      // Their arithmetic names each unit by its place.
      EXPECT_TRUE(bases[n].empty());
      EXPECT_EQ(table.units.size(), table.rule == ConversionRule::Temperature ? 3u : 6u);
      continue;
    }
    bool found = false;
    for (const UnitRow& unit : table.units) {
      EXPECT_GT(unit.factor, 0.0) << "unit " << testing::PrintToString(std::u16string(unit.name));
      if (unit.name == bases[n]) {
        found = true;
        EXPECT_EQ(unit.factor, 1.0);
      }
    }
    EXPECT_TRUE(found);
  }
  EXPECT_EQ(CategoryTableOf(kTemperature).rule, ConversionRule::Temperature);
  EXPECT_EQ(CategoryTableOf(kFuel).rule, ConversionRule::FuelConsumption);
}

TEST(UnitTables, CategoryNameIsEmptyOutsideTheRange) {
  EXPECT_EQ(CategoryName(0), u"Temperature");
  EXPECT_EQ(CategoryName(14), u"Flow Rate (Volume)");
  EXPECT_EQ(CategoryName(18), u"Acceleration");
  EXPECT_TRUE(CategoryName(-1).empty());
  EXPECT_TRUE(CategoryName(19).empty());
}

TEST(LinearConversion, KnownResults) {
  ExpectConversions({
      {kMass, 3, 0, 1, 0.45359237},            // lb to kg
      {kMass, 3, 3, 3.3, 3.2999999999999994},  // same unit still multiplies and divides
      {kLength, 4, 3, 1, 1.609344},            // mi to km
      {kLength, 4, 10, 1, 1},                  // mi to mi (statute)
      {kLength, 10, 4, 1, 1},
      {kSpeed, 3, 6, 100, 62.1371192237334},  // km/h to mph
      {5, 2, 0, 1, 8192},                     // KB to Bits
      {7, 4, 0, 1, 0.7456998715822702},       // hp to kW
      {7, 2, 0, 1, 1000},                     // MW to kW
      {10, 3, 2, 1, 14.69594877551345},       // atm to PSI
      {11, 3, 5, 1, 860.4206500956022},       // kWh to cal (nutritional)
      {11, 0, 21, 1, 1},                      // J, Nm and Ws are one size
      {11, 21, 23, 1, 1},
      {11, 13, 15, 1, 1},                 // UK auto gas to UK aviation gas
      {12, 4, 3, 1, 63241.077088070946},  // light year (Julian) to A.U.
      {13, 1, 10, 1, 6.283185307179586},  // Hz to rad/s
      {14, 8, 17, 1, 227.12470704},       // gal/s (US) to l/m
      {17, 2, 8, 1, 62.427960576144606},  // kg/l to lb/ft³
      {17, 20, 0, 1, 19300},              // gold to kg/m³
      {18, 7, 6, 1, 32.17404855643044},   // g-unit to ft/s²
      {kMass, 3, 0, -2, -0.90718474},     // negative values use the same formula
  });
}

TEST(LinearConversion, ZeroStaysZeroForEveryPair) {
  for (int n = 0; n < kCategoryCount; ++n) {
    if (CategoryTableOf(n).rule != ConversionRule::Linear) continue;
    AppSettings settings;
    SettingsSelection selection(settings);
    auto category = CreateUnitCategory(n, selection);
    const int count = static_cast<int>(CategoryTableOf(n).units.size());
    for (int from = 0; from < count; ++from) {
      for (int to = 0; to < count; ++to) {
        ASSERT_EQ(category->Convert(0, from, to), 0.0) << n << ": " << from << " to " << to;
      }
    }
  }
}

TEST(LinearConversion, IndexOutsideTheTableGivesZeroAndIsStillRecorded) {
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.Selection[kLength] = 0x12340000;
  auto length = CreateUnitCategory(kLength, selection);
  EXPECT_EQ(length->Convert(5, -1, 2), 0.0);
  EXPECT_EQ(length->SelectionWord(), 0x123402FFu);
  const auto pastTheLast = static_cast<std::uint32_t>(CategoryTableOf(kLength).units.size());
  EXPECT_EQ(length->Convert(5, 2, static_cast<int>(pastTheLast)), 0.0);
  EXPECT_EQ(length->SelectionWord(), 0x12340002u | pastTheLast << 8);
  EXPECT_EQ(length->Convert(5, 2, -1), 0.0);
  EXPECT_EQ(length->Convert(5, 1000, 2), 0.0);
  EXPECT_EQ(length->SelectionWord(), 0x123402E8u);  // low 8 bits of 1000
}

// These four once had inverted or mistyped factors.
TEST(LinearConversion, FactorsThatWereOnceWrong) {
  ExpectConversions({
      {9, 5, 0, 1, 1e-05},                // dyne to N
      {13, 14, 1, 1, 1e12},               // fresnel to Hz
      {17, 16, 0, 1, 199552.7453262034},  // short ton per UK gallon to kg/m³
      {8, 2, 0, 1, 9.80665e-05},          // g-cm to Nm
  });
}

TEST(TemperatureConversion, KnownResults) {
  ExpectConversions({
      {kTemperature, 0, 1, 0, 32},
      {kTemperature, 0, 1, -40, -40},
      {kTemperature, 0, 1, 37, 98.60000000000001},
      {kTemperature, 0, 2, 100, 373.15},
      {kTemperature, 2, 0, 373.15, 100},
      {kTemperature, 1, 0, 212, 100},
      {kTemperature, 1, 0, 33.8, 0.9999999999999983},  // times the stored ninth, not over 9
      {kTemperature, 1, 2, 212, 373.15},
      {kTemperature, 2, 1, 373.15, 212},
      {kTemperature, 0, 3, 25, 0},  // no such unit
      {kTemperature, -1, 2, 25, 0},
  });
}

TEST(TemperatureConversion, SameUnitReturnsTheValueBitForBit) {
  AppSettings settings;
  SettingsSelection selection(settings);
  auto temperature = CreateUnitCategory(kTemperature, selection);
  for (double value : {-0.0, 0.1 + 0.2, 4.9e-324, -273.15}) {
    for (int unit = 0; unit < 3; ++unit) {
      EXPECT_EQ(std::bit_cast<std::uint64_t>(temperature->Convert(value, unit, unit)),
                std::bit_cast<std::uint64_t>(value));
    }
  }
  EXPECT_TRUE(std::isnan(temperature->Convert(std::nan(""), 2, 2)));
}

TEST(FuelConversion, KnownResults) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  ExpectConversions({
      {kFuel, 0, 1, 10, 23.521458333333335},  // l/100km to mpg (US)
      {kFuel, 0, 1, -10, -23.521458333333335},
      {kFuel, 1, 0, 0, kInf},  // 0 mpg is an infinite consumption
      {kFuel, 0, 1, 0, kInf},
      {kFuel, 1, 1, 0, 0},  // and back again through the base
      {kFuel, 1, 0, -0.0, -kInf},
      {kFuel, 3, 0, 20, 5},  // km/l to l/100km
      {kFuel, 6, 0, 10, 0},  // no such unit
      {kFuel, 0, 6, 10, 0},
  });
}

// The result of every (from, to) pair for one value, row `from`, column `to`, as the formulas
// give it in their order of steps; each constant of the formulas shows in some cell.
template <std::size_t N>
void ExpectEveryPair(int category, double value, const double (&expected)[N][N]) {
  std::vector<ConversionCase> cases;
  for (int from = 0; from < static_cast<int>(N); ++from) {
    for (int to = 0; to < static_cast<int>(N); ++to) {
      cases.push_back({category, from, to, value, expected[from][to]});
    }
  }
  ExpectConversions(cases);
}

TEST(TemperatureConversion, EveryPairBitForBit) {
  ExpectEveryPair(kTemperature, -17.3,
                  {
                      {-17.3, 0.8599999999999959, 255.84999999999997},
                      {-27.388888888888886, -17.3, 245.7611111111111},
                      {-290.45, -490.80999999999995, -17.3},
                  });
  ExpectEveryPair(kTemperature, 451,
                  {
                      {451, 843.8000000000001, 724.15},
                      {232.77777777777777, 451, 505.92777777777775},
                      {177.85000000000002, 352.13000000000005, 451},
                  });
}

TEST(FuelConversion, EveryPairBitForBit) {
  ExpectEveryPair(kFuel, 7.3,
                  {
                      {7.3, 32.22117579908676, 38.69601867559207, 13.698630136986301,
                       3.1035490642409855, 2.584245186522924},
                      {32.22117579908676, 7.3, 8.76693445618544, 3.1035490642409855,
                       13.698630136986303, 11.406495679849161},
                      {38.69601867559207, 6.0785215477916195, 7.300000000000001, 2.5842451865229243,
                       16.451368842532258, 13.6986301369863},
                      {13.698630136986301, 17.170664583333334, 20.621108352223015, 7.3,
                       5.823886403154411, 4.849399862118453},
                      {17.17066458333333, 13.698630136986305, 16.45136884253226, 5.823886403154412,
                       7.299999999999999, 6.078521547791617},
                      {20.62110835222302, 11.406495679849161, 13.6986301369863, 4.849399862118454,
                       8.766934456185442, 7.3},
                  });
}

TEST(SelectionWord, ConvertRecordsBothUnitsAndKeepsTheUpperBits) {
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.Selection[kSpeed] = 0xBEEF0102;
  auto speed = CreateUnitCategory(kSpeed, selection);
  EXPECT_EQ(speed->SelectionWord(), 0xBEEF0102u);
  speed->Convert(1, 3, 7);
  EXPECT_EQ(speed->SelectionWord(), 0xBEEF0703u);
  EXPECT_EQ(settings.Selection[kSpeed], 0xBEEF0102u);  // stored only when the object ends
}

TEST(SelectionWord, FillListsWithTheUnitsAndSelectTheStoredUnits) {
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.Selection[kSpeed] = 0x00010603;
  auto speed = CreateUnitCategory(kSpeed, selection);
  FakeListBox from;
  FakeListBox to;
  from.items = {u"stale"};
  speed->FillFromList(from);
  speed->FillToList(to);
  EXPECT_EQ(from.resets, 1);
  const UnitRows units = CategoryTableOf(kSpeed).units;
  ASSERT_EQ(from.items.size(), units.size());
  EXPECT_EQ(from.items.front(), u"m/s");
  EXPECT_EQ(from.items[3], u"km/h");
  EXPECT_EQ(from.items.back(), units.back().name);
  EXPECT_EQ(to.items, from.items);
  EXPECT_EQ(from.selected, 3);
  EXPECT_EQ(to.selected, 6);
}

TEST(SelectionWord, InvalidStoredIndexLeavesTheListWithoutSelection) {
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.Selection[kTemperature] = 0x000001FF;
  auto temperature = CreateUnitCategory(kTemperature, selection);
  FakeListBox from;
  FakeListBox to;
  temperature->FillFromList(from);
  temperature->FillToList(to);
  EXPECT_EQ(from.items, (std::vector<std::u16string>{u"°C", u"F", u"K"}));
  EXPECT_EQ(from.selected, -1);
  EXPECT_EQ(to.selected, 1);
}

TEST(UnitCategoryLifetime, EndingTheObjectStoresItsWordInItsOwnSlot) {
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.Selection[kFuel] = 0x00050000;
  settings.Selection[kFuel + 1] = 0x0000AAAA;
  {
    auto fuel = CreateUnitCategory(kFuel, selection);
    fuel->Convert(1, 2, 4);
  }
  EXPECT_EQ(settings.Selection[kFuel], 0x00050402u);
  EXPECT_EQ(settings.Selection[kFuel + 1], 0x0000AAAAu);
  EXPECT_EQ(settings.Selection[kFuel - 1], 0u);
}

TEST(UnitCategoryLifetime, EndingTheObjectSavesTheStoredWord) {
  RecordingRegistry registry;
  AppSettings settings;
  SettingsSelection selection(settings);
  settings.store = &registry;
  {
    auto mass = CreateUnitCategory(kMass, selection);
    mass->Convert(1, 3, 0);
    EXPECT_TRUE(registry.numbers.empty());
  }
  ASSERT_TRUE(registry.numbers.contains(u"C1"));
  EXPECT_EQ(registry.numbers[u"C1"], 0x0003u);
}

TEST(CreateUnitCategory, MakesTheMatchingKindOrNothing) {
  AppSettings settings;
  SettingsSelection selection(settings);
  for (int n = 0; n < kCategoryCount; ++n) settings.Selection[n] = 0x100u * n + 1;
  for (int n = 0; n < kCategoryCount; ++n) {
    SCOPED_TRACE(n);
    auto category = CreateUnitCategory(n, selection);
    ASSERT_NE(category, nullptr);
    EXPECT_EQ(category->Number(), n);
    EXPECT_EQ(category->SelectionWord(), 0x100u * n + 1);
    const bool temperature = dynamic_cast<TemperatureCategory*>(category.get()) != nullptr;
    const bool fuel = dynamic_cast<FuelConsumptionCategory*>(category.get()) != nullptr;
    const bool linear = dynamic_cast<LinearUnitCategory*>(category.get()) != nullptr;
    EXPECT_EQ(temperature, n == kTemperature);
    EXPECT_EQ(fuel, n == kFuel);
    EXPECT_EQ(linear, n != kTemperature && n != kFuel);
  }
  EXPECT_EQ(CreateUnitCategory(-1, selection), nullptr);
  EXPECT_EQ(CreateUnitCategory(19, selection), nullptr);
  EXPECT_EQ(CreateUnitCategory(255, selection), nullptr);
}

}  // namespace
}  // namespace velmora
