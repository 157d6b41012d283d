#pragma once

#include <array>
#include <cstdint>

#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the area and volume calculator, by their position in its list.
inline constexpr int kAreaVolumeKindCount = 6;

// The inputs a kind reads, as bits: base, width, height.
inline constexpr std::uint32_t kAreaBase = 1u << 0;
inline constexpr std::uint32_t kAreaWidth = 1u << 1;
inline constexpr std::uint32_t kAreaHeight = 1u << 2;
inline constexpr std::array<std::uint32_t, kAreaVolumeKindCount> kAreaVolumeInputs = {
    kAreaBase | kAreaWidth,
    kAreaBase | kAreaWidth,
    kAreaBase | kAreaWidth | kAreaHeight,
    kAreaBase | kAreaWidth | kAreaHeight,
    kAreaBase | kAreaHeight,
    kAreaBase | kAreaWidth | kAreaHeight};

// One of the six rectangle, prism, triangle and pyramid quantities of kind `kind` (0 to 5) from
// base `b`, width `w` and height `h`, evaluated in the order the formulas are written. No input
// is refused; an unknown kind gives 0.
double ComputeAreaVolume(int kind, double b, double w, double h);

// "Result: %s" with the value as the result rule words it.
CalculatorOutcome AreaVolumeOutcome(int kind, double b, double w, double h,
                                    const ResultStyle& style);

}  // namespace velmora
