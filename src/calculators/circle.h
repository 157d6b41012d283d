#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the circle calculator, by their position in its list.
inline constexpr int kCircleKindCount = 15;

// The inputs a kind reads, as bits: radius, angle (with its unit), height.
inline constexpr std::uint32_t kCircleRadius = 1u << 0;
inline constexpr std::uint32_t kCircleAngle = 1u << 1;
inline constexpr std::uint32_t kCircleHeight = 1u << 2;
// Per kind, in list order: circle, arc, conversion and trigonometry, solids.
inline constexpr std::array<std::uint32_t, kCircleKindCount> kCircleInputs = {
    kCircleRadius,
    kCircleRadius,
    kCircleRadius | kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleAngle,
    kCircleRadius | kCircleHeight,
    kCircleRadius | kCircleHeight,
    kCircleRadius | kCircleHeight,
    kCircleRadius | kCircleHeight,
    kCircleRadius | kCircleHeight};

enum class AngleUnit { Degree = 0, Radian = 1 };
inline constexpr int kAngleUnitCount = 2;

// One of the fifteen circle, trigonometry and solid quantities of kind `kind` (0 to 14) from
// radius `r`, angle `a` in `unit` and height `h`; nullopt when the angle is refused (or the kind
// is unknown). Evaluated in the order the formulas are written, with the constants below.
std::optional<double> ComputeCircle(int kind, double r, double a, AngleUnit unit, double h);

// "Result: %s" with the value as the result rule words it, or "Invalid value.".
CalculatorOutcome CircleOutcome(int kind, double r, double a, AngleUnit unit, double h,
                                const ResultStyle& style);

}  // namespace velmora
