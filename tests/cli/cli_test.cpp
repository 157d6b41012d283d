#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_commands.h"
#include "engine/locale_source.h"

namespace velmora {
namespace {

class CommaLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun Cli(std::vector<std::string_view> args) {
  std::ostringstream out, err;
  const CommaLocale locale;
  const int status = RunCli(args, out, err, locale);
  return {status, out.str(), err.str()};
}

TEST(CliConvert, PrintsTheResultAsTheToBoxShowsIt) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"convert", "Speed", "km/h", "mph", "100"}, "62.1371\n"},
      {{"convert", "6", "3", "6", "100", "--decimals", "0"}, "62.13711922378311\n"},
      {{"convert", "speed", "km/h", "mph", "100", "--raw"}, "62.13711922378311\n"},
      {{"convert", "Mass", "lb", "lb", "9.9", "--raw"}, "9.9000000000000021\n"},
      {{"convert", "Temperature", "°C", "F", ""}, "32.0000\n"},
      {{"convert", "Length", "km", "m", "1234.5", "--group", "--decimals", "1"}, "1,234,500.00\n"},
      {{"convert", "Length", "in", "cm", "1,5", "--decimals", "0"}, "2.54\n"},
      {{"convert", "Fuel Consumption", "mpg (US)", "l/100km", "0"}, "∞\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.args[1]) + " " + std::string(c.args[4]));
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, c.expected);
    EXPECT_EQ(run.err, "");
  }
}

TEST(CliConvert, NamesTheBadWordAndExitsWithTwo) {
  struct Case {
    std::vector<std::string_view> args;
    std::string word;
  };
  const Case cases[] = {
      {{"convert", "Weight", "kg", "g", "1"}, "'Weight'"},
      {{"convert", "19", "kg", "g", "1"}, "'19'"},
      {{"convert", "Mass", "stone", "g", "1"}, "'stone'"},
      {{"convert", "Mass", "kg", "25", "1"}, "'25'"},
      {{"convert", "Mass", "kg", "g"}, "VALUE"},
      {{"convert", "Mass", "kg", "g", "1", "--decimals", "5"}, "'5'"},
      {{"convert", "Mass", "kg", "g", "1", "--decimals"}, "'--decimals'"},
      {{"convert", "Mass", "kg", "g", "1", "--fast"}, "'--fast'"},
      {{"convert", "Mass", "kg", "g", "1", "2"}, "'2'"},
      {{"units", "Colour"}, "'Colour'"},
      {{"units"}, "CATEGORY"},
      {{"explain"}, "'explain'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    const CliRun run = Cli(c.args);
    EXPECT_EQ(run.status, kCliUsageError);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(c.word), std::string::npos) << run.err;
  }
}

TEST(CliLists, CategoriesAndUnitsInTableOrder) {
  const CliRun categories = Cli({"categories"});
  EXPECT_EQ(categories.status, 0);
  EXPECT_EQ(categories.out.rfind("0\tTemperature\n1\tMass\n2\tLength\n", 0), 0u);
  EXPECT_NE(categories.out.find("18\tAcceleration\n"), std::string::npos);

  const CliRun units = Cli({"units", "Temperature"});
  EXPECT_EQ(units.status, 0);
  EXPECT_EQ(units.out, "0\t°C\n1\tF\n2\tK\n");
}

TEST(CliProcess, ExitStatusReachesTheShell) {
  const std::string cli = std::string(VELMORA_BUILD_DIR) + "/velmora-cli";
  auto status = [&](const std::string& args) {
    const int raw = std::system((cli + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  };
  EXPECT_EQ(status("convert Speed km/h mph 100"), 0);
  EXPECT_EQ(status("convert Speed km/h furlong 100"), 2);
  EXPECT_EQ(status(""), 2);
}

}  // namespace
}  // namespace velmora
