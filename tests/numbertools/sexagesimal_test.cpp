#include "numbertools/sexagesimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/utf8.h"

namespace velmora {
namespace {

TEST(Sexagesimal, SplitsWithoutRoundingBetweenTheSteps) {
  struct Case {
    double decimal;
    const char* degrees;
    const char* minutes;
    const char* seconds;
  };
  const std::vector<Case> cases = {
      {45.258333, "45", "15", "29.998800"},  // the fraction is not rounded before it is split
      {1.2345, "1", "14", "4.200000"},
      {-10.5, "-10", "-30", "-0.000000"},
      {-0.0, "0", "0", "-0.000000"},
      {0, "0", "0", "0.000000"},
      {59.99999999, "59", "59", "59.999964"},
      {3e9, "3000000000", "0", "0.000000"},  // beyond int: all digits, not a wrapped value
      {-1e20, "-100000000000000000000", "0", "-0.000000"},
      {1.0 / 0.0, "\u221E", "0", "0.000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decimal);
    const SexagesimalTexts texts = SplitSexagesimal(c.decimal);
    EXPECT_EQ(ToUtf8(texts.degrees), c.degrees);
    EXPECT_EQ(ToUtf8(texts.minutes), c.minutes);
    EXPECT_EQ(ToUtf8(texts.seconds), c.seconds);
  }
}

TEST(Sexagesimal, JoinsInTheWrittenOrder) {
  struct Case {
    double degrees, minutes, seconds;
    const char* decimal;
  };
  const std::vector<Case> cases = {
      {45, 15, 30, "45.258333"},
      {10, 30.5, 0, "10.508333"},  // fractional minutes are taken as they are
      {0, 30, 0, "0.500000"},
      {10, -30, 0, "9.500000"},  // negative minutes enter with their sign
      {0, 59, 59.9999999, "1.000000"},
      {-1.0 / 0.0, 0, 0, "-\u221E"},
  };
  for (const Case& c : cases) {
    const SexagesimalJoin join = JoinSexagesimal(c.degrees, c.minutes, c.seconds);
    EXPECT_EQ(join.refused, SexagesimalRefusal::None);
    EXPECT_EQ(ToUtf8(join.decimal), c.decimal);
  }
  // All the integer digits of a huge sum, as "%f" prints them.
  EXPECT_EQ(JoinSexagesimal(-1e300, 0, 0).decimal.size(), 1u + 301u + 7u);
}

TEST(Sexagesimal, SecondsAreCheckedBeforeMinutes) {
  EXPECT_EQ(JoinSexagesimal(10, 60, 0).refused, SexagesimalRefusal::Minutes);
  EXPECT_EQ(JoinSexagesimal(10, 30, 60).refused, SexagesimalRefusal::Seconds);
  EXPECT_EQ(JoinSexagesimal(10, 60, 60).refused, SexagesimalRefusal::Seconds);
  EXPECT_EQ(JoinSexagesimal(0, 1.0 / 0.0, 0).refused, SexagesimalRefusal::Minutes);
  EXPECT_EQ(JoinSexagesimal(10, 59.999, 59.999).refused, SexagesimalRefusal::None);
  EXPECT_TRUE(JoinSexagesimal(10, 60, 0).decimal.empty());
}

}  // namespace
}  // namespace velmora
