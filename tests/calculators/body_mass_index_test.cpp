#include "calculators/body_mass_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "calculator_test_support.h"
#include "engine/number_text.h"

namespace velmora {
namespace {

using testing::Utf8;

TEST(ComputeBmi, DividesTheWeightByTheSquareOfTheHeight) {
  EXPECT_EQ(ComputeBmi(BmiSystem::Metric, 70, 1.75), 70 / std::pow(1.75, 2));
  EXPECT_EQ(ComputeBmi(BmiSystem::Imperial, 150, 65), (150.0 * 703) / std::pow(65, 2));
}

TEST(ClassifyBmi, BoundsBelongAsTheTableSays) {
  struct Case {
    double bmi;
    BmiCategory category;
  };
  const std::vector<Case> cases = {
      {-5, BmiCategory::Starvation},      {14.9, BmiCategory::Starvation},
      {15, BmiCategory::Anoretic},        {17.4, BmiCategory::Anoretic},
      {17.5, BmiCategory::Underweight},   {18.5, BmiCategory::Ideal},
      {25, BmiCategory::Ideal},           {25.01, BmiCategory::Overweight},
      {30, BmiCategory::Overweight},      {40, BmiCategory::Obese},
      {40.1, BmiCategory::MorbidlyObese}, {INFINITY, BmiCategory::MorbidlyObese},
      {NAN, BmiCategory::MorbidlyObese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bmi);
    EXPECT_EQ(ClassifyBmi(c.bmi), c.category);
  }
}

TEST(BmiText, ShowsOneDecimalAndTheClassOfTheUnroundedIndex) {
  struct Case {
    BmiSystem system;
    double weight, height;
    const char* text;
  };
  const std::vector<Case> cases = {
      {BmiSystem::Metric, 70, 1.75, "BMI: 22.9 - Ideal"},
      {BmiSystem::Imperial, 150, 65, "BMI: 25.0 - Ideal"},  // 24.96...
      {BmiSystem::Metric, 25, 1, "BMI: 25.0 - Ideal"},
      {BmiSystem::Metric, 18.5, 1, "BMI: 18.5 - Ideal"},
      {BmiSystem::Metric, 17.5, 1, "BMI: 17.5 - Underweight"},
      {BmiSystem::Metric, 30, 1, "BMI: 30.0 - Overweight"},
      {BmiSystem::Metric, 40, 1, "BMI: 40.0 - Obese"},
      {BmiSystem::Metric, 40.1, 1, "BMI: 40.1 - Morbidly obese"},
      {BmiSystem::Metric, 14.9, 1, "BMI: 14.9 - Starvation"},
      {BmiSystem::Metric, 16, 1, "BMI: 16.0 - Anoretic"},
      {BmiSystem::Metric, -70, 1.75, "BMI: -22.9 - Starvation"},
      // The square of the height is 0 in doubles.
      {BmiSystem::Metric, 70, 1e-200, "BMI: \u221E - Morbidly obese"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Utf8(BmiText(c.system, c.weight, c.height, testing::English())), c.text);
  }
  EXPECT_TRUE(BmiText(BmiSystem::Metric, 70, 0, testing::English()).empty())
      << "no height: nothing to show";
}

TEST(BmiText, InfinityReadsAsTheConvertersResultsShowIt) {
  const std::u16string infinity = FormatResultText(INFINITY, 0, false, testing::English());
  EXPECT_EQ(BmiText(BmiSystem::Metric, 70, 1e-200, testing::English()),
            u"BMI: " + infinity + u" - Morbidly obese");
}

}  // namespace
}  // namespace velmora
