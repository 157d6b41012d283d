#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calculators/calculator_list.h"
#include "cli/calculator_commands.h"
#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::HasSubstr;
using testing_support::Cli;
using testing_support::CliRun;
using testing_support::Ran;

TEST(CliCalculators, PrintWhatTheScreenShows) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"circle", "0", "--radius", "1", "--decimals", "0"}, "Result: 6.28318530717959\n"},
      {{"circle", "0", "--radius", "2,5"}, "Result: 12.5664\n"},  // read as 2
      {{"circle", "0", "--radius", "abc"}, "Result: 0.0000\n"},
      {{"circle", "1"}, "Result: 0.0000\n"},  // an empty field
      {{"circle", "2", "--radius", "2", "--angle", "1.5", "--radians"}, "Result: 3.0000\n"},
      {{"circle", "3", "--angle", "180", "--decimals", "0"}, "Result: 3.14159265358979\n"},
      {{"circle", "13", "--radius", "1000", "--group", "--decimals", "1"},
       "Result: 4,188,790,204.79\n"},
      {{"area", "4", "--base", "5", "--height", "3", "--decimals", "0"}, "Result: 7.5\n"},
      {{"area", "3", "--base", "2", "--width", "3", "--height", "4"}, "Result: 52.0000\n"},
      {{"electrical", "0", "--watts", "100", "--ohms", "4", "--decimals", "0"}, "Volt: 20\n"},
      {{"electrical", "3", "--volts", "10", "--amperes", "-2"}, "Ohm: -5.0000\n"},
      {{"electrical", "8", "--ohms", "4"}, "Amphere: 0.0000\n"},
      {{"electrical", "10", "--amperes", "3", "--ohms", "4"}, "Watt: 36.0000\n"},
      {{"days", "2008-01-01", "2008-03-01"}, "60\n"},
      {{"days", "2008-05-10", "2008-05-01"}, "-9\n"},
      {{"days", "1601-01-01", "9999-12-31"}, "3067670\n"},
      {{"windchill", "-10", "c", "20", "kmh"}, "Windchill: -18 C\n"},
      {{"windchill", "14", "f", "10", "mph"}, "Windchill: 1 F\n"},
      {{"windchill", "-5.9", "c", "3", "knot"}, "Windchill: -7 C\n"},  // -5 at 5 km/h
      {{"bmi", "metric", "70", "1.75"}, "BMI: 22.9 - Ideal\n"},
      {{"bmi", "imperial", "150", "65"}, "BMI: 25.0 - Ideal\n"},
      {{"bmi", "metric", "70", "0"}, ""},  // the screen shows nothing
      {{"tip", "100", "18", "4"},
       "Total to pay: 118.00\nTip amount: 18.00\nTotal per person: 29.50\n"},
      {{"tip", "80", "12.5", "abc"},
       "Total to pay: 89.60\nTip amount: 9.60\nTotal per person: -\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
}

TEST(CliCalculators, ARefusalPrintsTheScreensMessageAndExitsWithOne) {
  const std::vector<std::vector<std::string_view>> cases = {
      {"circle", "6", "--angle", "90"},       {"circle", "4", "--angle", "15069"},
      {"electrical", "1", "--watts", "100"},  {"electrical", "11", "--volts", "10", "--ohms", "0"},
      {"windchill", "-60", "f", "20", "kmh"}, {"windchill", "0", "c", "63", "mph"},
  };
  for (const auto& args : cases) EXPECT_THAT(Cli(args), Ran(1, "", "Invalid value.\n"));
}

TEST(CliCalculators, AUsageErrorNamesTheBadWordAndExitsWithTwo) {
  struct Case {
    std::vector<std::string_view> args;
    std::string word;
  };
  const Case cases[] = {
      {{"circle"}, "KIND"},
      {{"circle", "15"}, "'15'"},
      {{"circle", "x"}, "'x'"},
      {{"circle", "0", "1"}, "'1'"},
      {{"circle", "0", "--angle", "3"}, "'--angle'"},  // kind 0 reads the radius only
      {{"circle", "0", "--radians"}, "'--radians'"},
      {{"circle", "0", "--radius"}, "'--radius'"},
      {{"circle", "0", "--raw"}, "'--raw'"},
      {{"area", "4", "--width", "2"}, "'--width'"},
      {{"electrical", "12"}, "'12'"},
      {{"electrical", "0", "--volts", "2"}, "'--volts'"},
      {{"days", "2008-01-01"}, "TO"},
      {{"days", "2008-02-30", "2008-03-01"}, "'2008-02-30'"},
      {{"days", "1600-12-31", "2008-03-01"}, "'1600-12-31'"},
      {{"days", "2008-1-01", "2008-03-01"}, "'2008-1-01'"},
      {{"days", "2008-01-01", "+008-03-01"}, "'+008-03-01'"},
      {{"windchill", "0", "k", "20", "kmh"}, "'k'"},
      {{"windchill", "0", "c", "20", "m/s"}, "'m/s'"},
      {{"windchill", "0", "c", "20"}, "SPEED_UNIT"},
      {{"bmi", "stone", "70", "1.75"}, "'stone'"},
      {{"tip", "80", "15", "1", "2"}, "'2'"},
      {{"tip", "80", "15", "1", "--decimals", "0"}, "'--decimals'"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(2, "", HasSubstr(c.word)));
}

TEST(CliCalculators, AUsageErrorSaysWhatTheWordShouldBe) {
  struct Case {
    std::vector<std::string_view> args;
    std::string err;
  };
  const Case cases[] = {
      {{"circle", "x"}, "kind 'x' is not 0 to 14"},
      {{"electrical", "0", "1"}, "unexpected argument '1'"},
      // The fields are checked before the flag.
      {{"circle", "0", "--radians", "--height", "3"}, "kind 0 does not read '--height'"},
      {{"circle", "10", "--radians"}, "kind 10 does not read '--radians'"},
      {{"windchill", "0", "k", "20", "m/s"}, "unit 'k' is not c|f"},
      {{"windchill", "0", "c", "20", "m/s"}, "unit 'm/s' is not kmh|mph|knot"},
      {{"bmi"}, "missing SYSTEM"},
      {{"bmi", "stone", "70", "1.75"}, "system 'stone' is not metric|imperial"},
      {{"tip", "80", "--group"}, "unknown option '--group'"},
      {{"days", "2008-01-01", "1600-12-31"},
       "date '1600-12-31' is not a YYYY-MM-DD date from 1601-01-01 to 9999-12-31"},
  };
  for (const Case& c : cases) {
    EXPECT_THAT(Cli(c.args), Ran(2, _, "velmora-cli: " + c.err + "\n"));
  }
}

// One line per calculator, in the registry's order, between currency and base.
TEST(CliCalculators, TheUsageShowsEachCalculatorsArgumentsInItsPlace) {
  const CliRun run = Cli({});
  std::string lines = "       velmora-cli currency AMOUNT FROM TO [TO...] [--group]\n";
  for (const CalculatorDefinition* calculator : kCalculators) {
    lines += "       velmora-cli " + std::string(calculator->command) + ' ' +
             CalculatorUsage(*calculator) + '\n';
  }
  lines += "       velmora-cli base ";
  EXPECT_THAT(run, Ran(2, _, HasSubstr(lines)));
  for (const char* line : {
           "       velmora-cli circle KIND [--radius R] [--angle A] [--radians] [--height H] "
           "[--decimals D] [--group]\n",
           "       velmora-cli days YYYY-MM-DD YYYY-MM-DD\n",
           "       velmora-cli windchill T c|f V kmh|mph|knot\n",
           "       velmora-cli bmi metric|imperial WEIGHT HEIGHT\n",
       }) {
    EXPECT_THAT(run.err, HasSubstr(line));
  }
}

}  // namespace
}  // namespace velmora
