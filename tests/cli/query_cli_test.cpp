#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::Cli;
using testing_support::CliRun;
using testing_support::Ran;

TEST(CliQuery, PrintsTheResultAndTheTargetsListName) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"100 km/h to mph"}, "62.1371 mph\n"},
      {{"100", "km/h", "to", "mph"}, "62.1371 mph\n"},
      {{"100", "km/h", "in", "miles per hour", "--decimals", "0"}, "62.1371192237334 mph\n"},
      {{"1234.5 km = m", "--group", "--decimals", "1"}, "1,234,500.00 m\n"},
      {{"5 ft in m"}, "1.5240 m\n"},
      {{"-40", "°C", "to", "F"}, "-40.0000 F\n"},
      {{"1,500 kg to g"}, "1500000.0000 g\n"},
      {{"how", "many", "ounces", "in", "a", "pound"}, "16.0000 oz\n"},
      {{"5'11\"", "in", "cm"}, "180.3400 cm\n"},
      {{"180 cm in ft in"}, "5 ft 10.8661 in\n"},
      {{"mach", "1", "in", "km/h"}, "1225.0440 km/h\n"},
      {{"-0 km to m"}, "0.0000 m\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
}

// Four decimals for ordinary magnitudes; a result that is not zero never shows as zero, and one
// with more integer digits than are true is written in exponent form, as are the rows of a query
// without a target.
TEST(CliQuery, ShowsTheDigitsThatAreTrue) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"100 mph in km/h"}, "160.9344 km/h\n"},
      {{"10 nm in km"}, "1e-11 km\n"},
      {{"10 nm in km", "--decimals", "0"}, "0.00000000001 km\n"},
      {{"-10 nm in km", "--decimals", "4"}, "-1e-11 km\n"},
      {{"1 light year in km"}, "9460730472580.8000 km\n"},
      {{"1e15 mm in km"}, "1000000000.0000 km\n"},
      {{"1e15 km in mm"}, "1e+21 mm\n"},
      {{"123456789012345 m in mm"}, "1.23456789012345e+17 mm\n"},
      {{"10000 m in m", "--decimals", "0"}, "10000 m\n"},
      {{"0 m in km"}, "0.0000 km\n"},
      {{"10 nm in km", "--raw"}, "1.0000000000000001e-11 km\n"},
      {{"100 km/h in mph", "--raw"}, "62.1371192237334 mph\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
  // The factors of these units may gain digits; their form may not.
  EXPECT_THAT(Cli({"1 eV in J"}), Ran(0, AllOf(StartsWith("1.602"), HasSubstr("e-19 J\n")), ""));
  EXPECT_THAT(Cli({"1 eV in J", "--decimals", "0"}),
              Ran(0, AllOf(StartsWith("1.602"), HasSubstr("e-19 J\n")), ""));
  EXPECT_THAT(Cli({"1 parsec in m"}), Ran(0, AllOf(StartsWith("3.0856"), HasSubstr("e+16 m\n"))));
  EXPECT_THAT(Cli({"100 m"}), Ran(0, HasSubstr("\n3.33564095198152e-07\tlight second\n")));
}

TEST(CliQuery, WithoutATargetEveryUnitOfTheCategory) {
  EXPECT_THAT(Cli({"0 °C"}), Ran(0, "0.0000\t°C\n32.0000\tF\n273.1500\tK\n"));
}

TEST(CliQuery, ABadWordIsNamedWithStatusTwo) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"100 furlongs to mph"},
       "velmora-cli: no unit or currency is named 'furlongs'; did you mean 'furlong/s' (furlong/s "
       "(survey))?\n"},
      {{"100 kg to m"},
       "velmora-cli: 'kg' (Mass) and 'm' (Length, Astronomical) are not of one category\n"},
      {{"1 mhz to Hz"}, "velmora-cli: 'mhz' may mean: mHz, MHz\n"},
      {{"1 mW to W"}, "velmora-cli: no unit or currency is named 'mW'; did you mean 'MW' (MW)?\n"},
      {{"5 kilomters"},
       "velmora-cli: no unit or currency is named 'kilomters'; did you mean 'kilometers' (km)?\n"},
      {{"1,5 kg in lb"}, "velmora-cli: '1,5' is not a number: use '.' for the decimal point\n"},
      {{"5 \u00B0C 3 F to K"},
       "velmora-cli: '5 \u00B0C 3 F' does not add up: only units of lengths, masses and the like "
       "are summed or split\n"},
      {{"100"}, "velmora-cli: missing UNIT after '100'\n"},
      {{"1e999 km to m"}, "velmora-cli: number too large\n"},
      {{"1e308", "km", "to", "nm"}, "velmora-cli: number too large\n"},
  };
  for (const auto& [args, message] : cases) {
    EXPECT_THAT(Cli(args), Ran(kCliUsageError, "", message));
  }
}

TEST(CliFind, ListsTheMatchesBestFirst) {
  EXPECT_THAT(Cli({"find", "km"}), Ran(0, AllOf(StartsWith("Length\tkm\nAstronomical\tkm\n"),
                                                HasSubstr("\nSpeed\tkm/h\n"))));

  EXPECT_EQ(Cli({"find", "kilometers", "per", "hour"}).out, "Speed\tkm/h\nAcceleration\tkm/h s\n");
  EXPECT_EQ(Cli({"find", "zzz"}).out, "");
  EXPECT_THAT(Cli({"find"}), Ran(kCliUsageError, _, "velmora-cli: missing WORD\n"));
}

TEST(CliQuery, TheUsageNamesFindAndQueries) {
  const CliRun run = Cli({});
  EXPECT_THAT(run.err, HasSubstr("velmora-cli find WORD...\n"));
  EXPECT_THAT(run.err, HasSubstr("velmora-cli VALUE UNIT [to|in|as|= UNIT]"));
  // A query starts with its number; a word that is neither is an unknown command.
  for (const std::string_view first : {"--group", "km/h"}) {
    EXPECT_THAT(Cli({first, "100 km/h to mph"}),
                Ran(kCliUsageError, _, HasSubstr("unknown command")));
  }
}

}  // namespace
}  // namespace velmora
