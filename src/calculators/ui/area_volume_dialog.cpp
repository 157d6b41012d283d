#include "calculators/ui/area_volume_dialog.h"

#include <array>

#include "calculators/area_volume.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = AreaVolumeDlg;

constexpr std::array<int, 3> kFields = {D::kBase, D::kWidth, D::kHeight};
constexpr std::uint32_t kBase = 1u << 0;
constexpr std::uint32_t kWidth = 1u << 1;
constexpr std::uint32_t kHeight = 1u << 2;

constexpr std::array<std::uint32_t, kAreaVolumeKindCount> kInputs = {
    kBase | kWidth,           kBase | kWidth,  kBase | kWidth | kHeight,
    kBase | kWidth | kHeight, kBase | kHeight, kBase | kWidth | kHeight};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return AreaVolumeOutcome(kind, values[0], values[1], values[2], style);
}

constexpr CalculatorSpec kSpec{.dialogId = D::kId,
                               .kindList = D::kKinds,
                               .firstKindString = kStrAreaVolumeKindFirst,
                               .kindCount = kAreaVolumeKindCount,
                               .fields = kFields,
                               .inputs = kInputs,
                               .calculate = &Calculate};

}  // namespace

AreaVolumeDialog::AreaVolumeDialog(ScreenContext& context) : CalculatorPage(context, kSpec) {}

}  // namespace velmora
