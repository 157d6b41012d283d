#include "calculators/area_volume.h"

#include <array>
#include <cstdint>

#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

// A multiplication by the double nearest one third, not a division by 3.
constexpr double kOneThird = 0.3333333333333333;

}  // namespace

double ComputeAreaVolume(int kind, double b, double w, double h) {
  switch (kind) {
    case 0:
      return w * b;
    case 1:
      return (w + b) * 2;
    case 2:
      return (h * w) * b;
    case 3:
      return ((h * w) * 2 + (h * b) * 2) + (w * b) * 2;
    case 4:
      return (h * b) * 0.5;
    case 5:
      return ((h * w) * b) * kOneThird;
    default:
      return 0;
  }
}

CalculatorOutcome AreaVolumeOutcome(int kind, double b, double w, double h,
                                    const ResultStyle& style) {
  return {std::u16string(LoadResourceString(kStrResult)) +
          FormatResultText(ComputeAreaVolume(kind, b, w, h), style.deciSize, style.groupDigits,
                           style.locale)};
}

namespace {

using D = AreaVolumeDlg;

// In the order of the inputs' bits: base, width, height.
constexpr std::array<CalculatorField, 3> kFields = {{
    {.id = D::kBase, .option = "--base", .name = "B", .help = "the base"},
    {.id = D::kWidth, .option = "--width", .name = "W", .help = "the width"},
    {.id = D::kHeight, .option = "--height", .name = "H", .help = "the height"},
}};
constexpr std::uint32_t kBase = 1u << 0;
constexpr std::uint32_t kWidth = 1u << 1;
constexpr std::uint32_t kHeight = 1u << 2;
constexpr std::array<std::uint32_t, kAreaVolumeKindCount> kInputs = {
    kBase | kWidth,           kBase | kWidth,  kBase | kWidth | kHeight,
    kBase | kWidth | kHeight, kBase | kHeight, kBase | kWidth | kHeight};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return AreaVolumeOutcome(kind, values[0], values[1], values[2], style);
}

}  // namespace

constexpr CalculatorDefinition kAreaVolumeCalculator{
    .command = "area",
    .syntax = CalculatorSyntax::Options,
    .dialogId = D::kId,
    .menuCommand = D::kCommand,
    .menuText = D::kMenuText,
    .kinds = PositionKinds(D::kKinds, kStrAreaVolumeKindFirst, kAreaVolumeKindCount),
    .fields = kFields,
    .inputs = kInputs,
    .calculate = &Calculate};

}  // namespace velmora
