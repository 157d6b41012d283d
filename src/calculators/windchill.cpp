#include "calculators/windchill.h"

#include <cmath>

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr double kOneNinth = 0.1111111111111111;
constexpr double kOneFifth = 0.2;
constexpr double kKilometresPerMile = 1.609344;
constexpr double kKilometresPerNauticalMile = 1.852;
constexpr int kLowestTemperature = -50;
constexpr int kHighestTemperature = 5;
constexpr int kLowestSpeed = 5;
constexpr int kHighestSpeed = 100;

}  // namespace

double ComputeWindchill(int t, int v) {
  const double p = std::pow(static_cast<double>(v), 0.16);
  double s = t * 0.6215 + 13.12;
  s = s - p * 11.37;
  return s + (t * p) * 0.3965;
}

// The conversions run in doubles and are truncated only once they are known to be in range, so
// no typed number can overflow; in range they give what whole-number arithmetic gives.
CalculatorOutcome WindchillOutcome(int temperature, TemperatureUnit temperatureUnit, int speed,
                                   SpeedUnit speedUnit) {
  const bool fahrenheit = temperatureUnit == TemperatureUnit::Fahrenheit;
  double t = temperature;
  if (fahrenheit) t = std::trunc((t - 32) * 5 * kOneNinth);
  if (t < kLowestTemperature || t > kHighestTemperature) {
    CalculatorOutcome refused = InvalidValue();
    refused.faultInput = kWindchillTemperatureInput;
    return refused;
  }
  double v = speed;
  if (speedUnit == SpeedUnit::MilesPerHour) v = std::trunc(v * kKilometresPerMile);
  if (speedUnit == SpeedUnit::Knots) v = std::trunc(v * kKilometresPerNauticalMile);
  if (v < kLowestSpeed || v > kHighestSpeed) {
    CalculatorOutcome refused = InvalidValue();
    refused.faultInput = kWindchillSpeedInput;
    return refused;
  }
  const double w = ComputeWindchill(static_cast<int>(t), static_cast<int>(v));
  const std::u16string text =
      fahrenheit ? FixedText((w * 9) * kOneFifth + 32, 0) + u" F" : FixedText(w, 0) + u" C";
  return {FillDirective(LoadResourceString(kStrWindchill), text)};
}

}  // namespace velmora
