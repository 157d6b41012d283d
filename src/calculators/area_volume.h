#pragma once

#include "calculators/calculator_definition.h"
#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the area and volume calculator, by their position in its list.
inline constexpr int kAreaVolumeKindCount = 6;

// One of the six rectangle, prism, triangle and pyramid quantities of kind `kind` (0 to 5) from
// base `b`, width `w` and height `h`, evaluated in the order the formulas are written. No input
// is refused; an unknown kind gives 0.
double ComputeAreaVolume(int kind, double b, double w, double h);

// "Result: %s" with the value as the result rule words it.
CalculatorOutcome AreaVolumeOutcome(int kind, double b, double w, double h,
                                    const ResultStyle& style);

// Dialog 113 and the command "area": the kind, a base, a width, a height.
extern const CalculatorDefinition kAreaVolumeCalculator;

}  // namespace velmora
