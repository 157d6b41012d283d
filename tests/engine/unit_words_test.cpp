#include "engine/unit_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/all_units.h"
#include "engine/locale_source.h"
#include "engine/unit_category.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"

namespace velmora {
namespace {

constexpr int kTemperature = 0, kMass = 1, kLength = 2, kVolume = 3, kComputer = 5, kSpeed = 6,
              kPower = 7, kPressure = 10, kEnergy = 11, kAstronomical = 12, kFrequency = 13;

int UnitIndex(int category, std::u16string_view name) {
  const auto units = CategoryTableOf(category).units;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (units[i].name == name) return static_cast<int>(i);
  }
  ADD_FAILURE() << "no unit " << ToUtf8(name);
  return -1;
}

std::string Described(const std::vector<NamedUnit>& named) {
  std::string text;
  for (const NamedUnit& n : named) {
    text += ToUtf8(CategoryName(n.category)) + ":" +
            ToUtf8(CategoryTableOf(n.category).units[n.unit].name) + "/" +
            std::to_string(static_cast<int>(n.match)) + " ";
  }
  return text;
}

bool EqualIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

TEST(UnitWords, EveryUnitHasWellFormedWordsThatFindIt) {
  for (int c = 0; c < kCategoryCount; ++c) {
    const auto units = CategoryTableOf(c).units;
    for (std::size_t u = 0; u < units.size(); ++u) {
      const auto words = UnitWords(c, static_cast<int>(u));
      ASSERT_FALSE(words.empty());
      EXPECT_EQ(words.front(), units[u].name);
      for (const std::u16string_view word : words) {
        SCOPED_TRACE(ToUtf8(word));
        EXPECT_EQ(TrimmedWord(word), word) << "blanks at an end or doubled";
        bool found = false;
        for (const NamedUnit& n : UnitsNamed(word)) {
          if (n.category == c && n.unit == static_cast<int>(u)) {
            found = true;
            EXPECT_NE(n.match, WordMatch::Folded) << "a word is found exactly";
          }
        }
        EXPECT_TRUE(found);
      }
    }
  }
}

// Within one category a word, and the key of a word, names one unit only; keys may meet only for
// words that differ in capitals (mHz and MHz, b and B), which a look-up then tells apart.
TEST(UnitWords, NoWordNamesTwoUnitsOfOneCategory) {
  for (int c = 0; c < kCategoryCount; ++c) {
    std::map<std::u16string, std::pair<int, std::u16string_view>> byKey;
    const auto units = CategoryTableOf(c).units;
    for (std::size_t u = 0; u < units.size(); ++u) {
      for (const std::u16string_view word : UnitWords(c, static_cast<int>(u))) {
        const auto [it, inserted] = byKey.try_emplace(UnitWordKey(word), static_cast<int>(u), word);
        if (inserted || it->second.first == static_cast<int>(u)) continue;
        const std::u16string_view other = it->second.second;
        EXPECT_TRUE(word != other && EqualIgnoringAsciiCase(word, other))
            << ToUtf8(CategoryName(c)) << ": '" << ToUtf8(word) << "' of " << ToUtf8(units[u].name)
            << " and '" << ToUtf8(other) << "' of " << ToUtf8(units[it->second.first].name);
      }
    }
  }
}

TEST(UnitWords, KeysFoldCaseSpellingAndSigns) {
  const std::pair<std::u16string_view, std::u16string_view> cases[] = {
      {u"  Kilometers   per  Hour ", u"kilometres per hour"},
      {u"m^2", u"m2"},
      {u"M²", u"m2"},
      {u"newton-metre", u"newton metre"},
      {u"N·m", u"n m"},
      {u"℃", u"°c"},
      {u"\u03BCm", u"\u00B5m"},
      {u"LITERS", u"litres"},
      {u"", u""},
  };
  for (const auto& [text, key] : cases) {
    EXPECT_EQ(UnitWordKey(text), key) << ToUtf8(text);
  }
}

TEST(UnitWords, EverydayWordsNameTheirUnits) {
  struct Case {
    std::u16string_view text;
    int category;
    std::u16string_view unit;
    WordMatch match;
  };
  const Case cases[] = {
      {u"km/h", kSpeed, u"km/h", WordMatch::ListName},
      {u"kph", kSpeed, u"km/h", WordMatch::Word},
      {u"KPH", kSpeed, u"km/h", WordMatch::Folded},
      {u"kilometer per hour", kSpeed, u"km/h", WordMatch::Folded},
      {u"kilometres per hour", kSpeed, u"km/h", WordMatch::Word},
      {u"degF", kTemperature, u"F", WordMatch::Word},
      {u"fahrenheit", kTemperature, u"F", WordMatch::Word},
      {u"°F", kTemperature, u"F", WordMatch::Word},
      {u"C", kTemperature, u"°C", WordMatch::Word},
      {u"L", kVolume, u"l", WordMatch::Word},
      {u"liters", kVolume, u"l", WordMatch::Folded},
      {u"gallon", kVolume, u"gal (US)", WordMatch::Word},
      {u"feet", kLength, u"ft", WordMatch::Word},
      {u"µm", kLength, u"micrometre", WordMatch::Word},
      {u"psi", kPressure, u"PSI (lb-f/in²)", WordMatch::Word},
      {u"B", kComputer, u"Bytes", WordMatch::Word},
      {u"b", kComputer, u"Bits", WordMatch::Word},
      {u"mb", kComputer, u"Megabytes (MB)", WordMatch::OtherPrefix},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToUtf8(c.text));
    const std::vector<NamedUnit> named = UnitsNamed(c.text);
    ASSERT_FALSE(named.empty());
    const NamedUnit& best = *std::min_element(named.begin(), named.end(),
                                              [](auto& a, auto& b) { return a.match < b.match; });
    EXPECT_EQ(best.category, c.category) << Described(named);
    EXPECT_EQ(best.unit, UnitIndex(c.category, c.unit)) << Described(named);
    EXPECT_EQ(best.match, c.match);
    for (const NamedUnit& n : named) {
      if (&n == &best) continue;
      EXPECT_GT(n.match, best.match) << Described(named);
    }
  }
}

TEST(UnitWords, AWordMayNameUnitsOfSeveralCategories) {
  const std::vector<NamedUnit> km = UnitsNamed(u"km");
  ASSERT_EQ(km.size(), 2u) << Described(km);
  EXPECT_EQ(km[0].category, kLength);
  EXPECT_EQ(km[1].category, kAstronomical);

  // Both capitals fit a typed "mhz": a key match, the one with the other prefix only a guess.
  const std::vector<NamedUnit> mhz = UnitsNamed(u"mhz");
  ASSERT_EQ(mhz.size(), 2u) << Described(mhz);
  EXPECT_EQ(mhz[0].unit, UnitIndex(kFrequency, u"mHz"));
  EXPECT_EQ(mhz[0].match, WordMatch::Folded);
  EXPECT_EQ(mhz[1].unit, UnitIndex(kFrequency, u"MHz"));
  EXPECT_EQ(mhz[1].match, WordMatch::OtherPrefix);

  const std::vector<NamedUnit> cal = UnitsNamed(u"CAL");
  ASSERT_EQ(cal.size(), 2u) << Described(cal);
  EXPECT_EQ(cal[0].category, kEnergy);

  EXPECT_TRUE(UnitsNamed(u"furlongs per fortnight").empty());
  EXPECT_TRUE(UnitsNamed(u"").empty());
}

TEST(UnitWords, FindListsExactMatchesThenPrefixesThenInnerWords) {
  const std::vector<FoundUnit> found = FindUnits(u"km");
  ASSERT_GE(found.size(), 4u);
  EXPECT_EQ(found[0].category, kLength);
  EXPECT_EQ(found[0].rank, FindRank::Exact);
  EXPECT_EQ(found[1].category, kAstronomical);
  EXPECT_EQ(found[1].rank, FindRank::Exact);
  EXPECT_EQ(found[2].rank, FindRank::Prefix);  // km², km/s, km/h, ...
  for (std::size_t i = 1; i < found.size(); ++i) {
    EXPECT_LE(found[i - 1].rank, found[i].rank);
  }

  const std::vector<FoundUnit> hour = FindUnits(u"HOUR");
  ASSERT_FALSE(hour.empty());
  EXPECT_EQ(hour[0].rank, FindRank::InnerWord);  // "kilometres per hour" and the like
  bool kmh = false;
  for (const FoundUnit& f : hour)
    kmh |= f.category == kSpeed && f.unit == UnitIndex(kSpeed, u"km/h");
  EXPECT_TRUE(kmh);

  std::size_t units = 0;
  for (int c = 0; c < kCategoryCount; ++c) units += CategoryTableOf(c).units.size();
  EXPECT_EQ(FindUnits(u"").size(), units);
  EXPECT_TRUE(FindUnits(u"zzz").empty());
}

class PlainLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

TEST(AllUnits, EveryUnitAsTheToBoxShowsIt) {
  const PlainLocale locale;
  constexpr ResultForm kForm = ResultForm::kNoFalseZero;
  const auto rows = AllUnitsRows(kSpeed, 100, UnitIndex(kSpeed, u"km/h"), 2, false, locale, kForm);
  ASSERT_EQ(rows.size(), CategoryTableOf(kSpeed).units.size());
  EXPECT_EQ(rows[UnitIndex(kSpeed, u"mph")].value, u"62.1371");
  EXPECT_EQ(rows[UnitIndex(kSpeed, u"mph")].unit, u"mph");
  EXPECT_EQ(rows[UnitIndex(kSpeed, u"km/h")].value, u"100.0000");

  const auto grouped = AllUnitsRows(kMass, 1, UnitIndex(kMass, u"t"), 0, true, locale, kForm);
  EXPECT_EQ(grouped[UnitIndex(kMass, u"g")].value, u"1,000,000.00000000");
  EXPECT_EQ(AllUnitsRows(kTemperature, 0, 0, 0, false, locale, kForm)[1].value, u"32");
  EXPECT_TRUE(AllUnitsRows(kCategoryCount, 1, 0, 2, false, locale, kForm).empty());

  // A value that is not zero never shows as one; large ones keep their decimals here.
  const auto metres = AllUnitsRows(kLength, 100, UnitIndex(kLength, u"m"), 2, false, locale, kForm);
  EXPECT_EQ(metres[UnitIndex(kLength, u"light second")].value, u"3.33564095198152e-07");
  EXPECT_EQ(metres[UnitIndex(kLength, u"km")].value, u"0.1000");
  const auto huge = AllUnitsRows(kLength, 1e15, UnitIndex(kLength, u"km"), 2, false, locale, kForm);
  EXPECT_EQ(huge[UnitIndex(kLength, u"m")].value, u"1000000000000000000.0000");
}

// A symbol is said by the last of its words that is all letters: its English plural name.
TEST(UnitWords, ASymbolIsSaidByItsPluralName) {
  struct Case {
    int category;
    std::u16string_view unit;
    std::u16string_view spoken;
  };
  for (const Case& c :
       {Case{kTemperature, u"F", u"degrees fahrenheit"}, Case{kTemperature, u"K", u"kelvins"},
        Case{kSpeed, u"m/s", u"metres per second"}, Case{kSpeed, u"mps", u"miles per second"},
        Case{kSpeed, u"mach", u"mach number"}}) {
    EXPECT_EQ(SpokenUnitName(c.category, UnitIndex(c.category, c.unit)), c.spoken);
  }
  EXPECT_EQ(SpokenUnitName(kSpeed, 99), u"");
  EXPECT_EQ(SpokenUnitName(-1, 0), u"");
}

class UnusedSlot : public SelectionSlot {
 public:
  std::uint32_t Read(int) const override { return 0; }
  void Store(int, std::uint32_t) override {}
};

TEST(AllUnits, ConvertsAsTheCategoryObjectDoes) {
  UnusedSlot slot;
  for (int c = 0; c < kCategoryCount; ++c) {
    const auto category = CreateUnitCategory(c, slot);
    const int count = static_cast<int>(CategoryTableOf(c).units.size());
    for (int from = -1; from <= count; ++from) {
      for (const int to : {0, count - 1 - from, count}) {
        SCOPED_TRACE(std::to_string(c) + " " + std::to_string(from) + " " + std::to_string(to));
        EXPECT_EQ(ConvertUnits(c, 7.25, from, to), category->Convert(7.25, from, to));
      }
    }
  }
  EXPECT_EQ(ConvertUnits(-1, 100, 0, 0), 0);
}

}  // namespace
}  // namespace velmora
