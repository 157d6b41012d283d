#include "calculators/area_volume.h"

#include <gtest/gtest.h>

#include <vector>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using testing::Unlimited;
using testing::Utf8;

TEST(ComputeAreaVolume, GivesEachQuantityInTheOrderWritten) {
  struct Case {
    int kind;
    double b, w, h;
    double expected;
  };
  const std::vector<Case> cases = {
      {0, 3, 4, 0, 12},
      {1, 3, 4, 0, 14},
      {2, 2, 3, 4, 24},
      {3, 2, 3, 4, 52},
      {4, 5, 0, 3, 7.5},
      {5, 3, 3, 3, 9},  // 27 times the one-third multiplier rounds to 9
      {0, -3, 4, 0, -12},
      {1, -3, -4, 0, -14},
      {9, 1, 1, 1, 0},
      // Where another order of the operations would give another double.
      {3, 0.1, 0.2, 0.3, ((0.3 * 0.2) * 2 + (0.3 * 0.1) * 2) + (0.2 * 0.1) * 2},
      {5, 0.1, 0.7, 0.3, ((0.3 * 0.7) * 0.1) * 0.3333333333333333},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    EXPECT_EQ(ComputeAreaVolume(c.kind, c.b, c.w, c.h), c.expected);
  }
}

TEST(AreaVolumeOutcome, WordsTheResultByTheResultRule) {
  const CalculatorOutcome area = AreaVolumeOutcome(0, 3, 4, 0, Unlimited());
  EXPECT_EQ(Utf8(area.text), "Result: 12");
  EXPECT_FALSE(area.refused);
  EXPECT_EQ(Utf8(AreaVolumeOutcome(4, 5, 0, 3, testing::FourPlaces()).text), "Result: 7.5000");
}

}  // namespace
}  // namespace velmora
