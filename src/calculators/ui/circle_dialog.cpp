#include "calculators/ui/circle_dialog.h"

#include <array>

#include "calculators/circle.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = CircleDlg;

// In the order of the inputs' bits.
constexpr std::array<int, 3> kFields = {D::kRadius, D::kAngle, D::kHeight};
constexpr std::uint32_t kUnit = 1u << 0;

// The arc length starts from an empty angle.
constexpr std::array<std::uint32_t, kCircleKindCount> kEmptied = {0, 0, kCircleAngle};
constexpr std::array<std::uint32_t, kCircleKindCount> kUnitEnabled = {
    0, 0, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, 0, 0, 0, 0, 0};

constexpr std::array<CalculatorList, 1> kLists = {
    {{.id = D::kAngleUnit, .firstString = kStrAngleUnitFirst, .count = kAngleUnitCount}}};
constexpr std::array<int, 1> kAlsoWidened = {D::kPi};
constexpr std::array<CalculatorPair, 1> kPairs = {{{D::kAngle, D::kAngleUnit}}};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  const auto unit = static_cast<AngleUnit>(static_cast<int>(values[3]));
  return CircleOutcome(kind, values[0], values[1], unit, values[2], style);
}

constexpr CalculatorDefinition kDefinition{.dialogId = D::kId,
                                           .kindList = D::kKinds,
                                           .firstKindString = kStrCircleKindFirst,
                                           .kindCount = kCircleKindCount,
                                           .fields = kFields,
                                           .inputs = kCircleInputs,
                                           .calculate = &Calculate,
                                           .lists = kLists,
                                           .listInputs = kUnitEnabled,
                                           .emptiedInputs = kEmptied,
                                           .alsoWidened = kAlsoWidened,
                                           .pairs = kPairs};

}  // namespace

CircleDialog::CircleDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

}  // namespace velmora
