#include "calculators/ui/electrical_dialog.h"

#include <array>

#include "calculators/electrical.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = ElectricalDlg;

// In the order of the inputs' bits; the result is never written into its field.
constexpr std::array<int, 4> kFields = {D::kWatt, D::kVoltage, D::kOhm, D::kAmpere};
CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return ElectricalOutcome(kind, values[0], values[1], values[2], values[3], style);
}

constexpr CalculatorDefinition kDefinition{.dialogId = D::kId,
                                           .kindList = D::kKinds,
                                           .firstKindString = kStrElectricalKindFirst,
                                           .kindCount = kElectricalKindCount,
                                           .fields = kFields,
                                           .inputs = kElectricalInputs,
                                           .calculate = &Calculate};

}  // namespace

ElectricalDialog::ElectricalDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

}  // namespace velmora
