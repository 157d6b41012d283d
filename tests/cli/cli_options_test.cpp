#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::_;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using testing_support::Cli;
using testing_support::Ran;

struct Case {
  std::vector<std::string_view> args;
  int status;
  ::testing::Matcher<const std::string&> out;
  std::string err;
};

// Options are read as GNU tools read them: anywhere after the command, with their value attached
// by "=" or as the next word, and "--" ends them.
TEST(CliOptions, CommandLinesGiveTheirStatusOutputAndError) {
  const Case cases[] = {
      {{"convert", "Length", "m", "cm", "1", "--decimals=0"}, 0, "100\n", ""},
      {{"convert", "--decimals", "0", "Length", "m", "cm", "1"}, 0, "100\n", ""},
      {{"convert", "Length", "--group", "m", "km", "--decimals=1", "1234567"}, 0, "1,234.57\n", ""},
      {{"convert", "Temperature", "°C", "F", "--", "-40"}, 0, "-40.0000\n", ""},
      {{"convert", "Mass", "kg", "kg", "--raw=yes", "1"},
       2,
       "",
       "velmora-cli: option '--raw' takes no value\n"},
      {{"convert", "Mass", "kg", "kg", "1", "--decimals="},
       2,
       "",
       "velmora-cli: decimals '' is not 0 to 4\n"},
      {{"convert", "Mass", "kg", "kg", "1", "--decimal=2"},
       2,
       "",
       "velmora-cli: unknown option '--decimal'\n"},
      // After "--" a word is a value even when it looks like an option.
      {{"convert", "Mass", "kg", "kg", "--", "--group"}, 0, "0.0000\n", ""},
      {{"currency", "--group=", "1", "EUR", "USD"},
       2,
       "",
       "velmora-cli: option '--group' takes no value\n"},
      {{"circle", "0", "--radius=2", "--decimals=0"}, 0, _, ""},
      {{"tip", "--", "80", "15", "2"}, 0, HasSubstr("Total per person: 46.00\n"), ""},
      {{"tip", "80", "15", "--", "--2"}, 0, _, ""},
      {{"tip", "80", "15", "--people", "2"}, 2, "", "velmora-cli: unknown option '--people'\n"},
  };
  for (const Case& c : cases) EXPECT_THAT(Cli(c.args), Ran(c.status, c.out, c.err));
}

TEST(CliOptions, CommandHelpPrintsThatCommandsUsage) {
  EXPECT_THAT(Cli({"convert", "--help"}),
              Ran(0, StartsWith("usage: velmora-cli convert CATEGORY FROM TO [VALUE...]"), ""));
  EXPECT_THAT(Cli({"convert", "Nothing", "x", "--help"}), Ran(0, StartsWith("usage: "), ""));
  EXPECT_THAT(Cli({"tip", "--help"}), Ran(0, "usage: velmora-cli tip AMOUNT PERCENT PEOPLE\n", ""));
  EXPECT_THAT(Cli({"circle", "--help"}), Ran(0, HasSubstr("--radius R"), ""));
  EXPECT_THAT(Cli({"reference", "--help"}), Ran(0, StartsWith("usage: velmora-cli reference"), ""));
  // After "--" it is a word like any other.
  EXPECT_THAT(Cli({"find", "--", "--help"}), Ran(_, "", _));
}

}  // namespace
}  // namespace velmora
