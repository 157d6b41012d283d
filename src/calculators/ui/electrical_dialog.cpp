#include "calculators/ui/electrical_dialog.h"

#include <array>

#include "calculators/electrical.h"
#include "resources/calculators_resources.h"

namespace velmora {

namespace {

using D = ElectricalDlg;

constexpr std::array<int, 4> kFields = {D::kWatt, D::kVoltage, D::kOhm, D::kAmpere};
constexpr std::uint32_t kWatt = 1u << 0;
constexpr std::uint32_t kVolt = 1u << 1;
constexpr std::uint32_t kOhm = 1u << 2;
constexpr std::uint32_t kAmpere = 1u << 3;

// The two inputs of each kind; the result is never written into its field.
constexpr std::array<std::uint32_t, kElectricalKindCount> kInputs = {
    kWatt | kOhm, kWatt | kAmpere, kOhm | kAmpere, kVolt | kAmpere, kWatt | kVolt,  kWatt | kAmpere,
    kVolt | kOhm, kWatt | kVolt,   kWatt | kOhm,   kVolt | kAmpere, kOhm | kAmpere, kVolt | kOhm};

CalculatorOutcome Calculate(int kind, std::span<const double> values, const ResultStyle& style) {
  return ElectricalOutcome(kind, values[0], values[1], values[2], values[3], style);
}

constexpr CalculatorSpec kSpec{.dialogId = D::kId,
                               .kindList = D::kKinds,
                               .firstKindString = kStrElectricalKindFirst,
                               .kindCount = kElectricalKindCount,
                               .fields = kFields,
                               .inputs = kInputs,
                               .calculate = &Calculate};

}  // namespace

ElectricalDialog::ElectricalDialog(ScreenContext& context) : CalculatorPage(context, kSpec) {}

}  // namespace velmora
