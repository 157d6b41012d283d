#include "calculators/circle.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
constexpr double kFourPi = 12.566370614359172;
constexpr double kRadiansPerDegree = 0.017453292519943295;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kOneThird = 0.3333333333333333;
// Beyond this many radians the trigonometric kinds refuse the angle.
constexpr double kAngleLimit = 263.0;
// What 90 and 270 degrees convert to: the poles of tan, sec and cot.
constexpr double kHalfPi = 1.5707963267948966;
constexpr double kThreeHalvesPi = 4.71238898038469;

bool IsTrigonometric(int kind) {
  return kind >= 4 && kind <= 9;
}

bool Refused(int kind, double x) {
  if (x >= kAngleLimit || x <= -kAngleLimit) return true;
  const bool pole = x == kHalfPi || x == kThreeHalvesPi;
  switch (kind) {
    case 6:
    case 8:
      return pole;
    case 7:
      return x == 0;
    case 9:
      return x == 0 || pole;
    default:
      return false;
  }
}

}  // namespace

std::optional<double> ComputeCircle(int kind, double r, double a, AngleUnit unit, double h) {
  const bool degree = unit == AngleUnit::Degree;
  double x = a;
  if (IsTrigonometric(kind)) {
    if (degree) x = a * kRadiansPerDegree;
    if (Refused(kind, x)) return std::nullopt;
  }
  switch (kind) {
    case 0:
      return r * kTwoPi;
    case 1:
      return std::pow(r, 2) * kPi;
    case 2:
      return degree ? (a * r) * kRadiansPerDegree : a * r;
    case 3:
      return degree ? a * kRadiansPerDegree : a * kDegreesPerRadian;
    case 4:
      return std::sin(x);
    case 5:
      return std::cos(x);
    case 6:
      return std::tan(x);
    case 7:
      return 1 / std::sin(x);
    case 8:
      return 1 / std::cos(x);
    case 9:
      return 1 / std::tan(x);
    case 10:
      return (std::pow(r, 2) * h) * kPi;
    case 11:
      return ((h * r) * kTwoPi) + (std::pow(r, 2) * kTwoPi);
    case 12:
      return ((std::pow(r, 2) * h) * kPi) * kOneThird;
    case 13:
      return (std::pow(r, 3) * kFourPi) * kOneThird;
    case 14:
      return std::pow(r, 2) * kFourPi;
    default:
      return std::nullopt;
  }
}

CalculatorOutcome CircleOutcome(int kind, double r, double a, AngleUnit unit, double h,
                                const ResultStyle& style) {
  const std::optional<double> result = ComputeCircle(kind, r, a, unit, h);
  if (!result) return InvalidValue();
  return {std::u16string(LoadResourceString(kStrResult)) +
          FormatResultText(*result, style.deciSize, style.groupDigits, style.locale)};
}

namespace {

using D = CircleDlg;

// In the order of the inputs' bits: radius, angle, height.
constexpr int kAngleField = 1;
constexpr std::array<CalculatorField, 3> kFields = {{
    {.id = D::kRadius, .option = "--radius", .name = "R", .help = "the radius"},
    {.id = D::kAngle, .option = "--angle", .name = "A", .help = "the angle, in degrees"},
    {.id = D::kHeight, .option = "--height", .name = "H", .help = "the height"},
}};
constexpr std::uint32_t kRadius = 1u << 0;
constexpr std::uint32_t kAngle = 1u << kAngleField;
constexpr std::uint32_t kHeight = 1u << 2;
// Per kind, in list order: circle, arc, conversion and trigonometry, solids.
constexpr std::array<std::uint32_t, kCircleKindCount> kInputs = {kRadius,
                                                                 kRadius,
                                                                 kRadius | kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kAngle,
                                                                 kRadius | kHeight,
                                                                 kRadius | kHeight,
                                                                 kRadius | kHeight,
                                                                 kRadius | kHeight,
                                                                 kRadius | kHeight};
// The arc length starts from an empty angle.
constexpr std::array<std::uint32_t, kCircleKindCount> kEmptied = {0, 0, kAngle};

constexpr std::uint32_t kUnit = 1u << 0;
constexpr std::array<std::uint32_t, kCircleKindCount> kUnitEnabled = {
    0, 0, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, kUnit, 0, 0, 0, 0, 0};
constexpr std::array<CalculatorList, 1> kLists = {{{.id = D::kAngleUnit,
                                                    .firstString = kStrAngleUnitFirst,
                                                    .count = kAngleUnitCount,
                                                    .flag = "--radians",
                                                    .flagHelp = "the angle is in radians",
                                                    .unitOf = kAngleField}}};
constexpr std::array<int, 1> kAlsoWidened = {D::kPi};
constexpr std::array<CalculatorPair, 1> kPairs = {{{D::kAngle, D::kAngleUnit}}};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  const auto unit = static_cast<AngleUnit>(static_cast<int>(values[3]));
  return CircleOutcome(kind, values[0], values[1], unit, values[2], style);
}

}  // namespace

constexpr CalculatorDefinition kCircleCalculator{
    .command = "circle",
    .syntax = CalculatorSyntax::Options,
    .dialogId = D::kId,
    .menuCommand = D::kCommand,
    .menuText = D::kMenuText,
    .kinds = PositionKinds(D::kKinds, kStrCircleKindFirst, kCircleKindCount),
    .fields = kFields,
    .inputs = kInputs,
    .calculate = &Calculate,
    .lists = kLists,
    .listInputs = kUnitEnabled,
    .emptiedInputs = kEmptied,
    .alsoWidened = kAlsoWidened,
    .pairs = kPairs};

}  // namespace velmora
