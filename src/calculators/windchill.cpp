#include "calculators/windchill.h"

#include <array>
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

namespace {

using D = WindchillDlg;

constexpr std::array<CalculatorField, 2> kFields = {{
    {.id = D::kTemperature, .name = "T", .wholeNumber = true},
    {.id = D::kSpeed, .name = "V", .wholeNumber = true},
}};
constexpr std::array<std::uint32_t, 1> kInputs = {0b11};
constexpr std::array<std::u16string_view, 2> kTemperatureUnits = {u"\u00B0C", u"F"};
constexpr std::array<std::string_view, 2> kTemperatureChoices = {"c", "f"};
constexpr std::array<std::u16string_view, 3> kSpeedUnits = {u"km/h", u"mph", u"knot"};
constexpr std::array<std::string_view, 3> kSpeedChoices = {"kmh", "mph", "knot"};
constexpr std::array<CalculatorList, 2> kLists = {{
    {.id = D::kTemperatureUnit,
     .items = kTemperatureUnits,
     .name = "UNIT",
     .noun = "unit",
     .choices = kTemperatureChoices,
     .unitOf = kWindchillTemperatureInput},
    {.id = D::kSpeedUnit,
     .items = kSpeedUnits,
     .name = "SPEED_UNIT",
     .noun = "unit",
     .choices = kSpeedChoices,
     .unitOf = kWindchillSpeedInput},
}};

CalculatorOutcome Calculate(int, std::span<const double> values, const ResultStyle&) {
  return WindchillOutcome(
      static_cast<int>(values[0]), static_cast<TemperatureUnit>(static_cast<int>(values[2])),
      static_cast<int>(values[1]), static_cast<SpeedUnit>(static_cast<int>(values[3])));
}

}  // namespace

constexpr CalculatorDefinition kWindchillCalculator{.command = "windchill",
                                                    .syntax = CalculatorSyntax::Words,
                                                    .dialogId = D::kId,
                                                    .menuCommand = D::kCommand,
                                                    .menuText = D::kMenuText,
                                                    .fields = kFields,
                                                    .inputs = kInputs,
                                                    .calculate = &Calculate,
                                                    .lists = kLists,
                                                    .initialFocus = 0};

}  // namespace velmora
