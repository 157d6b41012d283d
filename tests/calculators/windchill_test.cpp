#include "calculators/windchill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "calculator_test_support.h"

namespace velmora {
namespace {

using testing::Utf8;

constexpr auto C = TemperatureUnit::Celsius;
constexpr auto F = TemperatureUnit::Fahrenheit;
constexpr auto Kmh = SpeedUnit::KilometresPerHour;
constexpr auto Mph = SpeedUnit::MilesPerHour;
constexpr auto Knot = SpeedUnit::Knots;

TEST(ComputeWindchill, FollowsTheFormulaInItsOrder) {
  const double p = std::pow(20.0, 0.16);
  double s = -10 * 0.6215 + 13.12;
  s = s - p * 11.37;
  EXPECT_EQ(ComputeWindchill(-10, 20), s + (-10 * p) * 0.3965);
  EXPECT_NEAR(ComputeWindchill(-10, 20), -17.86, 0.01);
  EXPECT_NEAR(ComputeWindchill(-10, 16), -16.99, 0.01);
}

TEST(WindchillOutcome, ShowsTheFeltTemperatureInTheChosenUnit) {
  EXPECT_EQ(Utf8(WindchillOutcome(-10, C, 20, Kmh).text), "Windchill: -18 C");
  EXPECT_EQ(Utf8(WindchillOutcome(14, F, 10, Mph).text), "Windchill: 1 F");
  EXPECT_FALSE(WindchillOutcome(14, F, 10, Mph).refused);
}

TEST(WindchillOutcome, ChecksTheLimitsAfterConvertingTheUnits) {
  struct Case {
    int t;
    TemperatureUnit tu;
    int v;
    SpeedUnit vu;
    int fault;  // -1: accepted
  };
  constexpr int kTemperature = kWindchillTemperatureInput;
  constexpr int kSpeed = kWindchillSpeedInput;
  const std::vector<Case> cases = {
      {-59, F, 20, Kmh, -1},
      {-60, F, 20, Kmh, kTemperature},
      {42, F, 20, Kmh, -1},
      {43, F, 20, Kmh, kTemperature},
      {-50, C, 20, Kmh, -1},
      {-51, C, 20, Kmh, kTemperature},
      {5, C, 20, Kmh, -1},
      {6, C, 20, Kmh, kTemperature},
      {0, C, 3, Mph, kSpeed},
      {0, C, 4, Mph, -1},
      {0, C, 62, Mph, -1},
      {0, C, 63, Mph, kSpeed},
      {0, C, 3, Knot, -1},
      {0, C, 54, Knot, -1},
      {0, C, 55, Knot, kSpeed},
      {0, C, 5, Kmh, -1},
      {0, C, 100, Kmh, -1},
      {0, C, 101, Kmh, kSpeed},
      {0, C, 0, Kmh, kSpeed},          // empty fields: 0 degrees is fine, 0 km/h is not
      {100, C, 0, Kmh, kTemperature},  // the temperature is tested first
      // Numbers too large for whole-number arithmetic are refused, not overflowed.
      {std::numeric_limits<int>::max(), F, 20, Kmh, kTemperature},
      {std::numeric_limits<int>::min(), F, 20, Kmh, kTemperature},
      {0, C, std::numeric_limits<int>::max(), Knot, kSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.t << " " << static_cast<int>(c.tu) << ", " << c.v << " "
                                      << static_cast<int>(c.vu));
    const CalculatorOutcome outcome = WindchillOutcome(c.t, c.tu, c.v, c.vu);
    EXPECT_EQ(outcome.refused, c.fault >= 0);
    EXPECT_EQ(outcome.faultInput, c.fault);
    if (c.fault >= 0) {
      EXPECT_EQ(Utf8(outcome.text), "Invalid value.");
    }
  }
}

}  // namespace
}  // namespace velmora
