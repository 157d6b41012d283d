#pragma once

#include <string>

#include "calculators/calculator_definition.h"

namespace velmora {

enum class BmiSystem { Metric = 0, Imperial = 1 };
inline constexpr int kBmiSystemCount = 2;

// The weight classes, from "Starvation" (0) to "Morbidly obese" (6).
enum class BmiCategory {
  Starvation,
  Anoretic,
  Underweight,
  Ideal,
  Overweight,
  Obese,
  MorbidlyObese
};

// Weight over height squared: kilograms and metres, or pounds and inches (times 703). The
// height must not be 0.
double ComputeBmi(BmiSystem system, double weight, double height);

// The class of an unrounded index: the lower three bounds belong to the class above them, the
// upper three to the class below. An index that is not a number counts as above every bound.
BmiCategory ClassifyBmi(double bmi);

// "BMI: 22.9 - Ideal" for the given weight and height; empty (nothing to show) when the height
// is 0.
std::u16string BmiText(BmiSystem system, double weight, double height, const LocaleSource& locale);

// Dialog 123 and the command "bmi": the system of units as the kind, a weight and a height.
extern const CalculatorDefinition kBmiCalculator;

}  // namespace velmora
