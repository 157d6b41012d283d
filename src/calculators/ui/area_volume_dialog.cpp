#include "calculators/ui/area_volume_dialog.h"

#include <array>

#include "calculators/area_volume.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = AreaVolumeDlg;

// In the order of the inputs' bits.
constexpr std::array<int, 3> kFields = {D::kBase, D::kWidth, D::kHeight};
CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return AreaVolumeOutcome(kind, values[0], values[1], values[2], style);
}

constexpr CalculatorDefinition kDefinition{.dialogId = D::kId,
                                           .kindList = D::kKinds,
                                           .firstKindString = kStrAreaVolumeKindFirst,
                                           .kindCount = kAreaVolumeKindCount,
                                           .fields = kFields,
                                           .inputs = kAreaVolumeInputs,
                                           .calculate = &Calculate};

}  // namespace

AreaVolumeDialog::AreaVolumeDialog(ScreenContext& context) : CalculatorPage(context, kDefinition) {}

}  // namespace velmora
