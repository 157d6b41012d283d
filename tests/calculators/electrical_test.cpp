#include "calculators/electrical.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using testing::Unlimited;
using testing::Utf8;

struct Inputs {
  double p, v, r, i;
};

TEST(ComputeElectrical, ComputesTheThirdQuantity) {
  struct Case {
    int kind;
    Inputs in;
    double expected;
  };
  const std::vector<Case> cases = {
      {0, {100, 0, 4, 0}, 20},
      {1, {100, 0, 0, 5}, 20},
      {2, {0, 0, 4, 5}, 20},
      {3, {0, 10, 0, -2}, -5},
      {4, {50, 10, 0, 0}, 2},
      {5, {50, 0, 0, 5}, 2},
      {6, {0, 10, 4, 0}, 2.5},
      {7, {100, 4, 0, 0}, 25},
      {8, {0, 0, 4, 0}, 0},
      {8, {100, 0, 4, 0}, 5},
      {9, {0, 10, 0, 3}, 30},
      {10, {0, 0, 4, 3}, 36},
      {11, {0, 10, 4, 0}, 25},
      {2, {0, 0, 0, 0}, 0},
      {9, {0, 0, 0, 0}, 0},
      {10, {0, 0, 0, 0}, 0},
      {3, {0, 0.1, 0, 0.7}, 0.1 / 0.7},
      {4, {0.3, 0.7, 0, 0}, std::pow(0.7, 2) / 0.3},
      {0, {0.3, 0, 0.7, 0}, std::sqrt(0.7 * 0.3)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    const std::optional<double> result = ComputeElectrical(c.kind, c.in.p, c.in.v, c.in.r, c.in.i);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.expected);
  }
}

TEST(ComputeElectrical, RefusesWhatTheKindCannotTake) {
  struct Case {
    int kind;
    Inputs in;
  };
  const std::vector<Case> refused = {
      {0, {-1, 0, 4, 0}},  {0, {1, 0, -4, 0}},  {1, {100, 0, 0, 0}},  {1, {100, 0, 0, -2}},
      {3, {0, 10, 0, 0}},  {4, {0, 10, 0, 0}},  {5, {50, 0, 0, 0}},   {6, {0, 10, 0, 0}},
      {7, {100, 0, 0, 0}}, {8, {100, 0, 0, 0}}, {8, {100, 0, -1, 0}}, {8, {-1, 0, 4, 0}},
      {11, {0, 10, 0, 0}}, {12, {1, 1, 1, 1}},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind);
    EXPECT_FALSE(ComputeElectrical(c.kind, c.in.p, c.in.v, c.in.r, c.in.i));
  }
}

TEST(ElectricalOutcome, PutsTheResultInItsKindsLabel) {
  EXPECT_EQ(Utf8(ElectricalOutcome(0, 100, 0, 4, 0, Unlimited()).text), "Volt: 20");
  EXPECT_EQ(Utf8(ElectricalOutcome(3, 0, 10, 0, 4, Unlimited()).text), "Ohm: 2.5");
  EXPECT_EQ(Utf8(ElectricalOutcome(6, 0, 10, 4, 0, Unlimited()).text), "Amphere: 2.5");
  EXPECT_EQ(Utf8(ElectricalOutcome(9, 0, 10, 0, 3, testing::FourPlaces()).text), "Watt: 30.0000");
  const CalculatorOutcome refused = ElectricalOutcome(11, 0, 10, 0, 0, Unlimited());
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(Utf8(refused.text), "Invalid value.");
}

}  // namespace
}  // namespace velmora
