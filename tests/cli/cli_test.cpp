#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"
#include "engine/unit_tables.h"

namespace velmora {
namespace {

using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::Cli;
using testing_support::CliRun;
using testing_support::Ran;

TEST(CliConvert, PrintsTheResultAsTheToBoxShowsIt) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"convert", "Speed", "km/h", "mph", "100"}, "62.1371\n"},
      {{"convert", "6", "3", "6", "100", "--decimals", "0"}, "62.1371192237334\n"},
      {{"convert", "speed", "km/h", "mph", "100", "--raw"}, "62.1371192237334\n"},
      {{"convert", "Mass", "lb", "lb", "3.3", "--raw"}, "3.2999999999999994\n"},
      {{"convert", "Temperature", "°C", "F", ""}, "32.0000\n"},
      {{"convert", "Length", "km", "m", "1234.5", "--group", "--decimals", "1"}, "1,234,500.00\n"},
      {{"convert", "Length", "in", "cm", "1,5", "--decimals", "0"}, "2.54\n"},
      {{"convert", "Fuel Consumption", "mpg (US)", "l/100km", "0"}, "∞\n"},
      // The box keeps 32 characters: the 33rd digit is cut off.
      {{"convert", "Mass", "g", "g", "1234567890123456789012345678901234", "--raw"},
       "1.2345678901234567e+31\n"},
  };
  for (const auto& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
}

TEST(CliConvert, NamesTheBadWordAndExitsWithTwo) {
  struct Case {
    std::vector<std::string_view> args;
    std::string word;
  };
  // One past the last mass unit, and a word no unit is named by.
  const std::string pastTheLast = std::to_string(CategoryTableOf(1).units.size());
  const Case cases[] = {
      {{"convert", "Weight", "kg", "g", "1"}, "'Weight'"},
      {{"convert", "19", "kg", "g", "1"}, "'19'"},
      {{"convert", "Mass", "nosuchunit", "g", "1"}, "'nosuchunit'"},
      {{"convert", "Mass", "kg", pastTheLast, "1"}, "'" + pastTheLast + "'"},
      {{"convert", "Mass", "kg"}, "TO"},
      {{"convert", "Mass"}, "FROM"},
      {{"convert", "Mass", "kg", "g", "1", "--decimals", "5"}, "'5'"},
      {{"convert", "Mass", "kg", "g", "1", "--decimals"}, "'--decimals'"},
      {{"convert", "Mass", "kg", "g", "1", "--fast"}, "'--fast'"},
      {{"convert", "Ma\x1B[2Jss", "kg", "g", "1"}, "'Ma\\x1B[2Jss'"},
      {{"convert", "Mass", "kg\n", "g", "1"}, "'kg\\n'"},
      {{"units", "Colour"}, "'Colour'"},
      {{"units"}, "CATEGORY"},
      {{"explain"}, "'explain'"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT(Cli(c.args), Ran(kCliUsageError, "", HasSubstr(c.word)));
  }
}

// Asked for, the usage and the version go to standard output with status 0; the usage a mistake
// brings stays on standard error with status 2.
TEST(CliHelp, HelpAndVersionAnswerOnStandardOutput) {
  const CliRun bare = Cli({});
  EXPECT_THAT(bare, Ran(kCliUsageError, "", StartsWith("usage: velmora-cli categories\n")));
  for (const std::string_view help : {"--help", "-h"}) {
    EXPECT_THAT(Cli({help}),
                Ran(0,
                    AllOf(StartsWith("velmora-cli: unit and currency conversions, number tools and "
                                     "calculators.\n\n" +
                                     bare.err),
                          EndsWith("\nReport bugs at www.velmora.example.\n")),
                    ""));
  }
  EXPECT_THAT(bare.err, HasSubstr("\n       velmora-cli --help | --version\n"));
  for (const std::string_view version : {"--version", "-V"}) {
    EXPECT_THAT(Cli({version}), Ran(0,
                                    "velmora-cli (Velmora Standard) 3.50.29.1\n"
                                    "© 2026 Velmora Software Works. All rights reserved.\n"
                                    "License: proprietary; see share/doc/velmora/copyright.\n",
                                    ""));
  }
  for (const std::string_view wrong : {"--helps", "-v", "help"}) {
    EXPECT_THAT(Cli({wrong}), Ran(kCliUsageError, "", HasSubstr("unknown command")));
  }
}

// Every option a usage line names is explained in the help, in a line of its own.
TEST(CliHelp, HelpExplainsEveryOptionTheUsageNames) {
  const std::string usage = Cli({}).err;
  const std::string help = Cli({"--help"}).out;
  int named = 0;
  for (std::size_t at = usage.find("--"); at != std::string::npos; at = usage.find("--", at)) {
    std::size_t end = at + 2;
    while (end < usage.size() && usage[end] >= 'a' && usage[end] <= 'z') ++end;
    const std::string option = usage.substr(at, end - at);
    at = end;
    if (option.size() == 2) continue;
    ++named;
    const bool explained = help.find("\n  " + option + ' ') != std::string::npos ||
                           help.find("\n  " + option + '=') != std::string::npos ||
                           help.find(", " + option + ' ') != std::string::npos;
    EXPECT_TRUE(explained) << option << " is not explained";
  }
  EXPECT_GT(named, 10);
}

TEST(CliLists, CategoriesAndUnitsInTableOrder) {
  EXPECT_THAT(Cli({"categories"}), Ran(0, AllOf(StartsWith("0\tTemperature\n1\tMass\n2\tLength\n"),
                                                HasSubstr("18\tAcceleration\n"))));
  EXPECT_THAT(Cli({"units", "Temperature"}), Ran(0, "0\t°C\n1\tF\n2\tK\n"));
}

TEST(CliConvert, SeveralValuesConvertInTurnWithStandardInputForDash) {
  EXPECT_THAT(
      Cli({"convert", "Length", "m", "ft", "1", "-", "3", "--decimals", "1"}, {"2\n", "2.5"}),
      Ran(0, "3.28\n6.56\n8.20\n9.84\n", ""));
}

}  // namespace
}  // namespace velmora
