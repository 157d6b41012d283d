#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using testing_support::Cli;
using testing_support::CliRun;

TEST(CliQuery, PrintsTheResultAndTheTargetsListName) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"100 km/h to mph"}, "62.1371 mph\n"},
      {{"100", "km/h", "to", "mph"}, "62.1371 mph\n"},
      {{"100", "km/h", "in", "miles per hour", "--decimals", "0"}, "62.13711922378311 mph\n"},
      {{"1234.5 km = m", "--group", "--decimals", "1"}, "1,234,500.00 m\n"},
      {{"5 ft in m"}, "1.5240 m\n"},
      {{"-40", "°C", "to", "F"}, "-40.0000 F\n"},
      {{"1,5 kg to g"}, "1000.0000 g\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.args[0]));
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, c.expected);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliQuery, WithoutATargetEveryUnitOfTheCategory) {
  const CliRun run = Cli({"0 °C"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "0.0000\t°C\n32.0000\tF\n273.1500\tK\n");
}

TEST(CliQuery, ABadWordIsNamedWithStatusTwo) {
  const std::pair<std::vector<std::string_view>, std::string> cases[] = {
      {{"100 furlongs to mph"}, "velmora-cli: no unit or currency is named 'furlongs'\n"},
      {{"100 kg to m"},
       "velmora-cli: 'kg' (Mass) and 'm' (Length, Astronomical) are not of one category\n"},
      {{"1 mhz to Hz"}, "velmora-cli: 'mhz' may mean: mHz, MHz\n"},
      {{"1 mW to W"}, "velmora-cli: 'mW' may mean: MW\n"},
      {{"100"}, "velmora-cli: missing UNIT after '100'\n"},
      {{"100 km/h to mph", "--raw"}, "velmora-cli: unknown option '--raw'\n"},
  };
  for (const auto& [args, message] : cases) {
    SCOPED_TRACE(std::string(args[0]));
    const CliRun run = Cli(args);
    EXPECT_EQ(run.status, kCliUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, message);
  }
}

TEST(CliFind, ListsTheMatchesBestFirst) {
  const CliRun km = Cli({"find", "km"});
  EXPECT_EQ(km.status, 0);
  EXPECT_EQ(km.out.rfind("Length\tkm\nAstronomical\tkm\n", 0), 0u) << km.out;
  EXPECT_NE(km.out.find("\nSpeed\tkm/h\n"), std::string::npos);

  EXPECT_EQ(Cli({"find", "kilometers", "per", "hour"}).out, "Speed\tkm/h\nAcceleration\tkm/h s\n");
  EXPECT_EQ(Cli({"find", "zzz"}).out, "");
  const CliRun missing = Cli({"find"});
  EXPECT_EQ(missing.status, kCliUsageError);
  EXPECT_EQ(missing.err, "velmora-cli: missing WORD\n");
}

TEST(CliQuery, TheUsageNamesFindAndQueries) {
  const CliRun run = Cli({});
  EXPECT_NE(run.err.find("velmora-cli find WORD...\n"), std::string::npos);
  EXPECT_NE(run.err.find("velmora-cli VALUE UNIT [to|in|as|= UNIT]"), std::string::npos);
  // A query starts with its number; a word that is neither is an unknown command.
  for (const std::string_view first : {"--group", "km/h"}) {
    const CliRun other = Cli({first, "100 km/h to mph"});
    EXPECT_EQ(other.status, kCliUsageError);
    EXPECT_NE(other.err.find("unknown command"), std::string::npos) << other.err;
  }
}

}  // namespace
}  // namespace velmora
