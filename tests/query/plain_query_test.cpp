#include "query/plain_query.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/temp_folder.h"
#include "datafile/folders.h"
#include "engine/locale_source.h"
#include "engine/unit_tables.h"
#include "engine/utf8.h"
#include "query/query_answer.h"

namespace velmora {
namespace {

const std::filesystem::path kFixtures = VELMORA_FIXTURES;

class CommaLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// Queries over the fixture currency list and, for currencies, its rate file (no documents copy).
struct QueryFixture : ::testing::Test {
  QueryCurrencies currencies{kFixtures / "CurrencyCode.dat"};
  testing_support::TempFolder documents;
  Folders folders{kFixtures, documents.path()};
  CommaLocale locale;

  QueryReading Read(std::string_view text) { return ReadPlainQuery(FromUtf8(text), currencies); }

  // The answer's rows as text, one per line; the error's fault and words otherwise.
  std::string Answered(std::string_view text, ResultOptions options = {}) {
    const QueryReading reading = Read(text);
    if (const auto* error = std::get_if<QueryError>(&reading)) return Told(*error);
    const QueryAnswer answer = AnswerQuery(std::get<PlainQuery>(reading), options, locale, folders);
    if (answer.message != 0) return "message " + std::to_string(answer.message);
    if (!answer.noRate.empty()) return "no rate " + ToUtf8(answer.noRate);
    if (answer.tooLarge) return answer.rows.empty() ? "too large" : "too large, with rows";
    std::string rows;
    for (const AnswerRow& row : answer.rows) rows += ToUtf8(row.Text()) + "\n";
    return rows;
  }

  static std::string Told(const QueryError& error) {
    static const char* const kFaults[] = {"no value",  "no unit",   "unknown", "different",
                                          "ambiguous", "bad comma", "no sum"};
    std::string text =
        std::string(kFaults[static_cast<int>(error.fault)]) + " '" + ToUtf8(error.word) + "'";
    if (!error.other.empty()) text += " '" + ToUtf8(error.other) + "'";
    for (const std::u16string& candidate : error.candidates) text += " " + ToUtf8(candidate);
    for (const int category : error.categories) text += " " + std::to_string(category);
    if (!error.suggestion.empty()) {
      text += " near '" + ToUtf8(error.suggestion) + "' " + ToUtf8(error.suggestionUnit);
    }
    return text;
  }
};

TEST_F(QueryFixture, EverydayQueriesAnswerAsTheScreensShow) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100 km/h to mph", "62.1371 mph\n"},
      {"100 km/h in mph", "62.1371 mph\n"},
      {"100 km/h as mph", "62.1371 mph\n"},
      {"100 km/h = mph", "62.1371 mph\n"},
      {"100km/h=mph", "62.1371 mph\n"},
      {"  100 KPH TO miles per hour ", "62.1371 mph\n"},
      {"100 kilometers per hour to mph", "62.1371 mph\n"},
      {"5 ft in m", "1.5240 m\n"},
      {"5 in in cm", "12.7000 cm\n"},
      {"2 inches of water in Pa", "498.1778 Pa\n"},
      {"1 in of water (39.2F) in in Hg (32F)", "0.0736 in Hg (32F)\n"},
      {"5 km in m", "5000.0000 m\n"},  // a length, not an astronomical distance
      {"1 parsec to km", "30856775814913.7000 km\n"},
      {"1 ly to AU", "63241.0771 Astronomical unit (A.U. 1996)\n"},
      {"1 gal to l", "3.7854 l\n"},
      {"2 cups to ml", "473.1765 ml\n"},
      {"100 g to oz", "3.5274 oz\n"},
      {"1 g to m/s²", "9.8066 m/s²\n"},  // 9.80665 lies just below its decimal
      {"-40 °C to F", "-40.0000 F\n"},
      {"-40°C to degF", "-40.0000 F\n"},
      {"100 celsius to fahrenheit", "212.0000 F\n"},
      {"0 K to C", "-273.1500 °C\n"},
      {"10 l/100km to mpg", "23.5215 mpg (US)\n"},
      {"1 kWh to kcal", "860.4207 cal (nutritional)\n"},
      {"1 Cal to J", "4184.0000 J\n"},
      {"1 KB to bits", "8192.0000 Bits\n"},
      {"1e3 m to km", "1.0000 km\n"},
      {".5 mi in yd", "880.0000 yd\n"},
      {"0 mpg to l/100km", "\u221E l/100km\n"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Answered(text), expected) << text;
  }
}

TEST_F(QueryFixture, TheOptionsShapeTheResult) {
  EXPECT_EQ(Answered("100 km/h to mph", {0, false}), "62.1371192237334 mph\n");
  EXPECT_EQ(Answered("1234.5 km to m", {1, true}), "1,234,500.00 m\n");
}

TEST_F(QueryFixture, AQueryWithoutTargetAnswersWithEveryUnit) {
  const std::string rows = Answered("100 km/h");
  const auto speedUnits = static_cast<std::ptrdiff_t>(CategoryTableOf(6).units.size());
  EXPECT_EQ(std::count(rows.begin(), rows.end(), '\n'), speedUnits);
  EXPECT_EQ(rows.rfind("27.7778 m/s\n2777.7778 cm/s\n", 0), 0u) << rows;
  EXPECT_NE(rows.find("\n62.1371 mph\n"), std::string::npos);
  EXPECT_EQ(Answered("5 in").rfind("127.0000 mm\n", 0), 0u) << "in alone is the inch";
}

TEST_F(QueryFixture, BadWordsAreNamed) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100 kg to m", "different 'kg' 'm' 1 -1 2 12"},
      {"100 USD to kg", "different 'USD' 'kg' 19 -1 1"},
      {"100 mhz to Hz", "ambiguous 'mhz' mHz MHz"},
      {"1 mW to W", "unknown 'mW' near 'MW' MW"},  // a milliwatt, not the megawatt
      {"3 CAL to J", "ambiguous 'CAL' cal (IT) cal (nutritional)"},
      {"100 km/h to mpx", "unknown 'mpx' near 'mpg' mpg (US)"},
      {"100 furlongs per fortnight", "unknown 'furlongs per fortnight'"},
      {"100 km/h mph", "unknown 'km/h mph'"},
      {"100", "no unit '100'"},
      {"km/h to mph", "no value 'km/h to mph'"},
      {"", "no value ''"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Answered(text), expected) << text;
  }
}

TEST_F(QueryFixture, CurrenciesByCodeOrNameAtTheRateFilesRates) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"100 USD to EUR", "96.00 EUR\n"},
      {"100 usd in eur", "96.00 EUR\n"},
      {"100 US Dollar to Euro", "96.00 EUR\n"},
      {"1 CUP to USD", "0.04 USD\n"},  // the code, not the cup
      {"100 EUR", "2500.00 CUP\n100.00 EUR\n83.33 GBP\n15625.00 JPY\n104.17 USD\n"},
      {"100 EUR to ALL", "no rate ALL"},
      {"100 XYZ to EUR", "unknown 'XYZ'"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Answered(text), expected) << text;
  }
  EXPECT_EQ(Answered("1000000 JPY to EUR", {2, true}), "6,400.00 EUR\n");
}

// A number or result beyond a number's range has no answer, but a zero's quotient is infinite as
// the converter shows it; a zero result is shown without a sign.
TEST_F(QueryFixture, NumbersOutOfRangeHaveNoAnswerAndZeroHasNoSign) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"1e999 km to m", "too large"},
      {"-1e999 km to m", "too large"},
      {"1e999 km", "too large"},
      {"1e308 km to nm", "too large"},
      {"1e300 m", "too large"},  // in nm
      {"1e999 USD to EUR", "too large"},
      {"1e308 EUR to JPY", "too large"},
      {"1e308 EUR", "too large"},
      {"0 mpg to l/100km", "\u221E l/100km\n"},
      {"-0 km to m", "0.0000 m\n"},
      {"-1e-9 km to m", "-1e-06 m\n"},
      {"-0 °C to °C", "0.0000 °C\n"},
      {"-0 USD to EUR", "0.00 EUR\n"},
      {"-0.001 USD to EUR", "0.00 EUR\n"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Answered(text), expected) << text;
  }
}

TEST_F(QueryFixture, WithoutARateFileTheCurrencyScreensMessage) {
  Folders none{documents.path(), documents.path()};
  const QueryReading reading = Read("100 USD to EUR");
  ASSERT_TRUE(std::holds_alternative<PlainQuery>(reading));
  EXPECT_EQ(AnswerQuery(std::get<PlainQuery>(reading), {}, locale, none).message, 21);
}

TEST(PlainQuery, LooksLikeQuery) {
  EXPECT_TRUE(LooksLikeQuery(u"100"));
  EXPECT_TRUE(LooksLikeQuery(u" -.5km"));
  EXPECT_TRUE(LooksLikeQuery(u"+1e3"));
  EXPECT_TRUE(LooksLikeQuery(u"\u00BD cup"));
  EXPECT_TRUE(LooksLikeQuery(u"how many ounces in a pound"));
  EXPECT_TRUE(LooksLikeQuery(u"What is 5 km in mi"));
  EXPECT_TRUE(LooksLikeQuery(u"mach 1"));
  EXPECT_TRUE(LooksLikeQuery(u"$100"));
  EXPECT_FALSE(LooksLikeQuery(u"convert"));
  EXPECT_FALSE(LooksLikeQuery(u"convert 5"));
  EXPECT_FALSE(LooksLikeQuery(u"-"));
  EXPECT_FALSE(LooksLikeQuery(u"."));
  EXPECT_FALSE(LooksLikeQuery(u"--group"));
  EXPECT_TRUE(LooksLikeQuery(u"\u00855 km")) << "white space of any kind, as the query reads it";
}

// The ways people write a query: compound values and results, fractions, questions, a unit
// before its value, symbols and names of currencies, words in another order or of another
// category, case, typos and numbers.
TEST_F(QueryFixture, QueriesAsPeopleTypeThem) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"5'11\" in cm", "180.3400 cm\n"},
      {"5\u203211\u2033 in cm", "180.3400 cm\n"},
      {"5 ft 11 in to cm", "180.3400 cm\n"},
      {"5 ft 11 to cm", "180.3400 cm\n"},
      {"5ft 11in to cm", "180.3400 cm\n"},
      {"3 lb 4 oz in kg", "1.4742 kg\n"},
      {"1 km 500 m in mi", "0.9321 mi\n"},
      {"1/2 cup to ml", "118.2941 ml\n"},
      {"1 1/2 cups to ml", "354.8824 ml\n"},
      {"\u00BD cup to ml", "118.2941 ml\n"},
      {"1\u00BD cups to ml", "354.8824 ml\n"},
      {"how many ounces in a pound", "16.0000 oz\n"},
      {"How many feet are in 2 miles?", "10560.0000 ft\n"},
      {"1 mile = ? km", "1.6093 km\n"},
      {"1 mile is how many km", "1.6093 km\n"},
      {"what is 5 km in mi?", "3.1069 mi\n"},
      {"mach 1 in km/h", "1225.0440 km/h\n"},
      {"180 cm in ft in", "5 ft 10.8661 in\n"},
      {"180 cm in feet and inches", "5 ft 10.8661 in\n"},
      {"1.5 kg in lb oz", "3 lb 4.9109 oz\n"},
      {"-180 cm in ft in", "-5 ft 10.8661 in\n"},
      {"6 ft in ft in", "6 ft 0.0000 in\n"},
      {"71.99999 in in ft in", "6 ft 0.0000 in\n"},  // not "5 ft 12.0000 in"
      {"35.99999 in in yd ft in", "1 yd 0 ft 0.0000 in\n"},
      {"100 \u20AC in $", "104.17 USD\n"},
      {"$100 to EUR", "96.00 EUR\n"},
      {"\u20AC 100 to USD", "104.17 USD\n"},
      {"100 euros to dollars", "104.17 USD\n"},
      {"100 US dollars to pounds sterling", "80.00 GBP\n"},
      {"100 pounds to EUR", "120.00 EUR\n"},
      {"100 pounds to kg", "45.3592 kg\n"},
      {"1000 yen to \u00A3", "5.33 GBP\n"},
      {"40 mpg uk to l/100km", "7.0620 l/100km\n"},
      {"40 uk mpg to l/100km", "7.0620 l/100km\n"},
      {"2 gallons us to l", "7.5708 l\n"},
      {"500 ml to oz", "16.9070 fl oz (US)\n"},
      {"1 light year in feet", "3.10391419704094e+16 ft\n"},
      {"1 mi in AU", "1.07578001783472e-08 Astronomical unit (A.U. 1996)\n"},
      {"2000 Calories in kWh", "2.3244 kWh\n"},
      {"2000 calories in kWh", "0.0023 kWh\n"},
      {"1 gb to mb", "1024.0000 Megabytes (MB)\n"},
      {"1 Gb in MB", "unknown 'Gb' near 'GB' Gigabytes (GB)"},
      {"100 Mb in MB", "unknown 'Mb' near 'MB' Megabytes (MB)"},
      {"1 GB in MB", "1024.0000 Megabytes (MB)\n"},
      {"5 kilomters", "unknown 'kilomters' near 'kilometers' km"},
      {"5 km to qwertyuiop", "unknown 'qwertyuiop'"},
      {"1,500 kg to t", "1.5000 t\n"},
      {"1,500,000.5 g to kg", "1500.0005 kg\n"},
      {"1,5 kg in lb", "bad comma '1,5'"},
      {"1,50 kg in lb", "bad comma '1,50'"},
      {"1,5000 kg in lb", "bad comma '1,5000'"},
      {"1500,000 kg in lb", "bad comma '1500,000'"},
      {"5 ft 11 in to kg", "different 'in' 'kg' 2 -1 1"},
      {"5 \u00B0C 3 F to K", "no sum '5 \u00B0C 3 F' 'K'"},
      {"100 \u00B0C in F and K", "no sum '100 \u00B0C' 'F K'"},
      {"5 kg 3 m to g", "different 'm' 'g' 2 12 -1 1 18"},
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(Answered(text), expected) << text;
  }
}

// The desktop search in a locale that writes a decimal comma reads "," as the screens' boxes do.
TEST_F(QueryFixture, ADecimalCommaLocaleReadsTheCommaAsThePoint) {
  const QueryReading reading = ReadPlainQuery(u"1,5 kg to g", currencies, {true});
  ASSERT_TRUE(std::holds_alternative<PlainQuery>(reading));
  EXPECT_EQ(AnswerQuery(std::get<PlainQuery>(reading), {}, locale, folders).rows.at(0).Text(),
            u"1500.0000 g");
}

}  // namespace
}  // namespace velmora
