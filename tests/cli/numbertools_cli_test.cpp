#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_run.h"

namespace velmora {
namespace {

using ::testing::HasSubstr;
using testing_support::Cli;
using testing_support::Ran;

TEST(CliNumberTools, PrintTheFieldsAsTheScreensShowThem) {
  struct Case {
    std::vector<std::string_view> args;
    std::string expected;
  };
  const Case cases[] = {
      {{"base", "dec", "255"}, "dec 255\nhex FF\noct 377\nbin 11111111\n"},
      {{"base", "dec", "-1"},
       "dec 18446744073709551615\nhex FFFFFFFFFFFFFFFF\noct 1777777777777777777777\nbin " +
           std::string(64, '1') + "\n"},
      {{"base", "hex", "12G"}, "dec 18\nhex 12\noct 22\nbin 00010010\n"},
      {{"base", "bin", "10102"}, "dec 22\nhex 16\noct 26\nbin 00010110\n"},
      {{"base", "bin", ""}, "dec 0\nhex 0\noct 0\nbin 0000\n"},
      {{"base", "oct", "abc"}, "dec 0\nhex 0\noct 0\nbin 0000\n"},
      {{"base", "dec", "65535", "--group"},
       "dec 65,535\nhex FFFF\noct 177 777\nbin 1111 1111 1111 1111\n"},
      // A grouped field reads back whole.
      {{"base", "oct", "177 777", "--group"},
       "dec 65,535\nhex FFFF\noct 177 777\nbin 1111 1111 1111 1111\n"},
      {{"base", "dec", "65,535"}, "dec 65\nhex 41\noct 101\nbin 01000001\n"},
      {{"sexagesimal", "45.258333"}, "45 15 29.998800\n"},
      {{"sexagesimal", "-10.5"}, "-10 -30 -0.000000\n"},
      {{"sexagesimal", "1e400"}, "∞ 0 0.000000\n"},
      {{"sexagesimal", "45", "15", "30"}, "45.258333\n"},
      {{"sexagesimal", "10", "30.5", "0"}, "10.508333\n"},
      {{"sexagesimal", "", "30", ""}, "0.500000\n"},
      {{"price", "3.49", "12"}, "0.29\n"},
      {{"price", "1", "8"}, "0.13\n"},
      {{"price", "2.675", "1"}, "2.68\n"},
      {{"price", "5", "0"}, "0.00\n"},
      {{"price", "abc", "1,5"}, "0.00\n"},
      {{"price", "1234567", "1", "--group"}, "1,234,567.00\n"},
  };
  for (const auto& c : cases) EXPECT_THAT(Cli(c.args), Ran(0, c.expected, ""));
}

TEST(CliNumberTools, RefusalsPrintTheScreensMessageAndExitWithOne) {
  const std::vector<std::string_view> cases[] = {
      {"base", "dec", ""},
      {"base", "hex", "  "},
      {"base", "dec", "18446744073709551616"},
      {"base", "oct", "2000000000000000000000"},
      {"sexagesimal", "10", "60", "0"},
      {"sexagesimal", "10", "30", "60"},
  };
  for (const auto& args : cases) {
    EXPECT_THAT(Cli(args), Ran(1, "", "The number is too large.\n"));
  }
}

TEST(CliNumberTools, UsageErrorsNameWhatIsWrongAndExitWithTwo) {
  struct Case {
    std::vector<std::string_view> args;
    std::string word;
  };
  const Case cases[] = {
      {{"base"}, "BASE"},
      {{"base", "hexadecimal", "1"}, "'hexadecimal'"},
      {{"base", "dec"}, "TEXT"},
      {{"base", "dec", "1", "2"}, "'2'"},
      {{"base", "dec", "1", "--fast"}, "'--fast'"},
      {{"sexagesimal"}, "DECIMAL"},
      {{"sexagesimal", "1", "2"}, "D M S"},
      {{"price"}, "PRICE"},
      {{"price", "1"}, "QUANTITY"},
      {{"price", "1", "2", "3"}, "'3'"},
  };
  for (const auto& c : cases) EXPECT_THAT(Cli(c.args), Ran(2, "", HasSubstr(c.word)));
}

}  // namespace
}  // namespace velmora
