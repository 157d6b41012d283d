#pragma once

#include "calculators/calculator_definition.h"
#include "calculators/calculator_outcome.h"

namespace velmora {

enum class TemperatureUnit { Celsius = 0, Fahrenheit = 1 };
enum class SpeedUnit { KilometresPerHour = 0, MilesPerHour = 1, Knots = 2 };

// The inputs, in the order the dialog tests them.
inline constexpr int kWindchillTemperatureInput = 0;
inline constexpr int kWindchillSpeedInput = 1;

// The wind chill in degrees Celsius of temperature `t` (whole degrees Celsius) and wind speed
// `v` (whole km/h), by the metric form of the 2001 North American wind chill index.
double ComputeWindchill(int t, int v);

// What OK shows for a temperature and a speed typed as whole numbers in their units: the units
// converted (truncated toward zero) and checked against the limits, -50 to 5 degrees Celsius and
// 5 to 100 km/h, then "Windchill: -18 C" or "Windchill: 1 F"; "Invalid value." with the input
// at fault otherwise.
CalculatorOutcome WindchillOutcome(int temperature, TemperatureUnit temperatureUnit, int speed,
                                   SpeedUnit speedUnit);

// Dialog 115 and the command "windchill": a temperature and a wind speed, each with its unit.
extern const CalculatorDefinition kWindchillCalculator;

}  // namespace velmora
