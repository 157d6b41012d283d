#include "calculators/electrical.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "calculators/calculator_text.h"
#include "engine/number_text.h"
#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

std::optional<double> ComputeElectrical(int kind, double p, double v, double r, double i) {
  switch (kind) {
    case 0:
      if (p < 0 || r < 0) return std::nullopt;
      return std::sqrt(r * p);
    case 1:
      if (i <= 0) return std::nullopt;
      return p / i;
    case 2:
      return i * r;
    case 3:
      if (i == 0) return std::nullopt;
      return v / i;
    case 4:
      if (p == 0) return std::nullopt;
      return std::pow(v, 2) / p;
    case 5:
      if (i == 0) return std::nullopt;
      return p / std::pow(i, 2);
    case 6:
      if (r == 0) return std::nullopt;
      return v / r;
    case 7:
      if (v == 0) return std::nullopt;
      return p / v;
    case 8:
      if (r <= 0 || p < 0) return std::nullopt;
      return std::sqrt(p / r);
    case 9:
      return i * v;
    case 10:
      return std::pow(i, 2) * r;
    case 11:
      if (r == 0) return std::nullopt;
      return std::pow(v, 2) / r;
    default:
      return std::nullopt;
  }
}

std::u16string_view ElectricalResultLabel(int kind) {
  // Three kinds compute each quantity, in the order of the labels.
  constexpr int kKindsPerLabel = 3;
  return kind >= 0 && kind < kElectricalKindCount
             ? LoadResourceString(kStrElectricalResultFirst + kind / kKindsPerLabel)
             : std::u16string_view();
}

CalculatorOutcome ElectricalOutcome(int kind, double p, double v, double r, double i,
                                    const ResultStyle& style) {
  const std::optional<double> result = ComputeElectrical(kind, p, v, r, i);
  if (!result) return InvalidValue();
  return {
      FillDirective(ElectricalResultLabel(kind),
                    FormatResultText(*result, style.deciSize, style.groupDigits, style.locale))};
}

namespace {

using D = ElectricalDlg;

// In the order of the inputs' bits: watts, volts, ohms, amperes. The result is never written into
// its field.
constexpr std::array<CalculatorField, 4> kFields = {{
    {.id = D::kWatt, .option = "--watts", .name = "P", .help = "the power, in watts"},
    {.id = D::kVoltage, .option = "--volts", .name = "V", .help = "the voltage, in volts"},
    {.id = D::kOhm, .option = "--ohms", .name = "R", .help = "the resistance, in ohms"},
    {.id = D::kAmpere, .option = "--amperes", .name = "I", .help = "the current, in amperes"},
}};
constexpr std::uint32_t kWatts = 1u << 0;
constexpr std::uint32_t kVolts = 1u << 1;
constexpr std::uint32_t kOhms = 1u << 2;
constexpr std::uint32_t kAmperes = 1u << 3;
constexpr std::array<std::uint32_t, kElectricalKindCount> kInputs = {
    kWatts | kOhms,  kWatts | kAmperes, kOhms | kAmperes, kVolts | kAmperes,
    kVolts | kWatts, kWatts | kAmperes, kVolts | kOhms,   kWatts | kVolts,
    kWatts | kOhms,  kVolts | kAmperes, kAmperes | kOhms, kVolts | kOhms};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return ElectricalOutcome(kind, values[0], values[1], values[2], values[3], style);
}

}  // namespace

constexpr CalculatorDefinition kElectricalCalculator{
    .command = "electrical",
    .syntax = CalculatorSyntax::Options,
    .dialogId = D::kId,
    .menuCommand = D::kCommand,
    .menuText = D::kMenuText,
    .kinds = PositionKinds(D::kKinds, kStrElectricalKindFirst, kElectricalKindCount),
    .fields = kFields,
    .inputs = kInputs,
    .calculate = &Calculate};

}  // namespace velmora
