#include "calculators/body_mass_index.h"

#include <array>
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

std::u16string BmiText(BmiSystem system, double weight, double height, const LocaleSource& locale) {
  if (height == 0) return {};
  const double bmi = ComputeBmi(system, weight, height);
  const int category = static_cast<int>(ClassifyBmi(bmi));
  return std::u16string(LoadResourceString(kStrBmiResult)) +
         WithDecimalPoint(FixedText(bmi, 1), locale) + u" - " +
         std::u16string(LoadResourceString(kStrBmiClassFirst + category));
}

namespace {

using D = BmiDlg;

constexpr std::array<CalculatorField, 2> kFields = {{
    {.id = D::kWeight, .name = "WEIGHT"},
    {.id = D::kHeight, .name = "HEIGHT"},
}};
constexpr std::array<std::uint32_t, kBmiSystemCount> kInputs = {0b11, 0b11};
constexpr std::array<std::string_view, kBmiSystemCount> kSystems = {"metric", "imperial"};
constexpr std::array<std::u16string_view, kBmiSystemCount> kWeightUnits = {u"kg", u"lb"};
constexpr std::array<std::u16string_view, kBmiSystemCount> kHeightUnits = {u"m", u"in"};
constexpr std::array<CalculatorKindLabel, 2> kUnitLabels = {
    {{D::kWeightUnit, kWeightUnits}, {D::kHeightUnit, kHeightUnits}}};
constexpr std::array<CalculatorPair, 2> kPairs = {
    {{D::kWeight, D::kWeightUnit}, {D::kHeight, D::kHeightUnit}}};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return {BmiText(static_cast<BmiSystem>(kind), values[0], values[1], style.locale)};
}

}  // namespace

// The unit list is the list of kinds; changing it names the other units beside the fields and
// leaves the typed values as they are.
constexpr CalculatorDefinition kBmiCalculator{.command = "bmi",
                                              .syntax = CalculatorSyntax::Words,
                                              .dialogId = D::kId,
                                              .menuCommand = D::kCommand,
                                              .menuText = D::kMenuText,
                                              .kinds = {.id = D::kUnit,
                                                        .firstString = kStrBmiUnitFirst,
                                                        .count = kBmiSystemCount,
                                                        .name = "SYSTEM",
                                                        .noun = "system",
                                                        .choices = kSystems},
                                              .fields = kFields,
                                              .inputs = kInputs,
                                              .calculate = &Calculate,
                                              .pairs = kPairs,
                                              .kindLabels = kUnitLabels};

}  // namespace velmora
