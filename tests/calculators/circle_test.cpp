#include "calculators/circle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using testing::Unlimited;
using testing::Utf8;

constexpr double kPi = 3.141592653589793;

TEST(ComputeCircle, GivesTheQuantitiesExactly) {
  struct Case {
    int kind;
    double r, a;
    AngleUnit unit;
    double h;
    double expected;
  };
  const std::vector<Case> cases = {
      {0, 1, 0, AngleUnit::Degree, 0, 6.283185307179586},
      {0, -1, 0, AngleUnit::Degree, 0, -6.283185307179586},  // no validation
      {1, 2, 0, AngleUnit::Degree, 0, 4 * kPi},
      {2, 2, 90, AngleUnit::Degree, 0, kPi},
      {2, 2, 1.5, AngleUnit::Radian, 0, 3},
      {3, 0, 180, AngleUnit::Degree, 0, kPi},
      {3, 0, 3.141592653589793, AngleUnit::Radian, 0, 180},
      {3, 0, 1e6, AngleUnit::Degree, 0, 1e6 * 0.017453292519943295},  // no limit here
      {5, 0, 0, AngleUnit::Degree, 0, 1},
      {8, 0, 0, AngleUnit::Degree, 0, 1},  // sec 0 degrees
      {4, 0, 15068, AngleUnit::Degree, 0, std::sin(15068 * 0.017453292519943295)},
      {6, 0, -90, AngleUnit::Degree, 0, std::tan(-90 * 0.017453292519943295)},
      {10, 1, 0, AngleUnit::Degree, 2, 2 * kPi},
      {13, 3, 0, AngleUnit::Degree, 0, 113.09733552923254},  // one ulp below 36 pi
      {14, 1, 0, AngleUnit::Degree, 0, 12.566370614359172},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " r " << c.r << " a " << c.a);
    const std::optional<double> result = ComputeCircle(c.kind, c.r, c.a, c.unit, c.h);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, c.expected);
  }
}

// Values where another order of the same operations gives another double.
TEST(ComputeCircle, EvaluatesInTheOrderWritten) {
  const double r = 0.7, h = 0.1, a = 33.3;
  EXPECT_EQ(*ComputeCircle(2, r, a, AngleUnit::Degree, h), (a * r) * 0.017453292519943295);
  EXPECT_EQ(*ComputeCircle(11, r, a, AngleUnit::Degree, h),
            ((h * r) * 6.283185307179586) + (std::pow(r, 2) * 6.283185307179586));
  EXPECT_EQ(*ComputeCircle(12, r, a, AngleUnit::Degree, h),
            ((std::pow(r, 2) * h) * kPi) * 0.3333333333333333);
  EXPECT_EQ(*ComputeCircle(13, r, a, AngleUnit::Degree, h),
            (std::pow(r, 3) * 12.566370614359172) * 0.3333333333333333);
}

TEST(ComputeCircle, RefusesThePolesAndAnglesBeyondTheLimit) {
  struct Case {
    int kind;
    double a;
    AngleUnit unit;
  };
  const std::vector<Case> refused = {
      {6, 90, AngleUnit::Degree},
      {6, 270, AngleUnit::Degree},
      {7, 0, AngleUnit::Degree},
      {8, 90, AngleUnit::Degree},
      {8, 270, AngleUnit::Degree},
      {9, 0, AngleUnit::Degree},
      {9, 90, AngleUnit::Degree},
      {9, 270, AngleUnit::Degree},
      {6, 1.5707963267948966, AngleUnit::Radian},
      {4, 15069, AngleUnit::Degree},
      {9, -15069, AngleUnit::Degree},
      {5, 263, AngleUnit::Radian},
      {5, -263, AngleUnit::Radian},
      {4, INFINITY, AngleUnit::Degree},
  };
  for (const Case& c : refused) {
    SCOPED_TRACE(::testing::Message() << "kind " << c.kind << " angle " << c.a);
    EXPECT_FALSE(ComputeCircle(c.kind, 1, c.a, c.unit, 1));
  }
  EXPECT_TRUE(ComputeCircle(5, 1, 262.99, AngleUnit::Radian, 1));
  EXPECT_TRUE(ComputeCircle(6, 1, 180, AngleUnit::Degree, 1)) << "only the listed angles";
  EXPECT_TRUE(ComputeCircle(7, 1, 90, AngleUnit::Degree, 1));
  EXPECT_FALSE(ComputeCircle(15, 1, 0, AngleUnit::Degree, 1)) << "no such kind";
}

TEST(CircleOutcome, WordsTheResultOrTheRefusal) {
  EXPECT_EQ(Utf8(CircleOutcome(0, 1, 0, AngleUnit::Degree, 0, Unlimited()).text),
            "Result: 6.28318530717959");
  EXPECT_EQ(Utf8(CircleOutcome(1, 0, 0, AngleUnit::Degree, 0, Unlimited()).text), "Result: 0");
  EXPECT_EQ(
      Utf8(CircleOutcome(0, 1000, 0, AngleUnit::Degree, 0, {1, true, testing::English()}).text),
      "Result: 6,283.19");
  const CalculatorOutcome refused = CircleOutcome(6, 0, 90, AngleUnit::Degree, 0, Unlimited());
  EXPECT_TRUE(refused.refused);
  EXPECT_EQ(Utf8(refused.text), "Invalid value.");
}

}  // namespace
}  // namespace velmora
