#include "calculators/body_mass_index.h"

#include <cmath>

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

double ComputeBmi(BmiSystem system, double weight, double height) {
  const double square = std::pow(height, 2);
  return system == BmiSystem::Metric ? weight / square : (weight * 703) / square;
}

BmiCategory ClassifyBmi(double bmi) {
  if (bmi < 15) return BmiCategory::Starvation;
  if (bmi < 17.5) return BmiCategory::Anoretic;
  if (bmi < 18.5) return BmiCategory::Underweight;
  if (bmi <= 25) return BmiCategory::Ideal;
  if (bmi <= 30) return BmiCategory::Overweight;
  if (bmi <= 40) return BmiCategory::Obese;
  return BmiCategory::MorbidlyObese;
}

std::u16string BmiText(BmiSystem system, double weight, double height) {
  if (height == 0) return {};
  const double bmi = ComputeBmi(system, weight, height);
  const int category = static_cast<int>(ClassifyBmi(bmi));
  return u"BMI: " + FixedText(bmi, 1) + u" - " +
         std::u16string(LoadResourceString(kStrBmiClassFirst + category));
}

}  // namespace velmora
