#pragma once

#include <optional>

#include "calculators/calculator_definition.h"
#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the circle calculator, by their position in its list.
inline constexpr int kCircleKindCount = 15;

enum class AngleUnit { Degree = 0, Radian = 1 };
inline constexpr int kAngleUnitCount = 2;

// One of the fifteen circle, trigonometry and solid quantities of kind `kind` (0 to 14) from
// radius `r`, angle `a` in `unit` and height `h`; nullopt when the angle is refused (or the kind
// is unknown). Evaluated in the order the formulas are written, with the constants below.
std::optional<double> ComputeCircle(int kind, double r, double a, AngleUnit unit, double h);

// "Result: %s" with the value as the result rule words it, or "Invalid value.".
CalculatorOutcome CircleOutcome(int kind, double r, double a, AngleUnit unit, double h,
                                const ResultStyle& style);

// Dialog 111 and the command "circle": the kind, a radius, an angle with its unit, a height.
extern const CalculatorDefinition kCircleCalculator;

}  // namespace velmora
