#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the electrical calculator, by their position in its list.
inline constexpr int kElectricalKindCount = 12;

// The two inputs a kind reads, as bits: watts, volts, ohms, amperes.
inline constexpr std::uint32_t kElectricalWatts = 1u << 0;
inline constexpr std::uint32_t kElectricalVolts = 1u << 1;
inline constexpr std::uint32_t kElectricalOhms = 1u << 2;
inline constexpr std::uint32_t kElectricalAmperes = 1u << 3;
inline constexpr std::array<std::uint32_t, kElectricalKindCount> kElectricalInputs = {
    kElectricalWatts | kElectricalOhms,   kElectricalWatts | kElectricalAmperes,
    kElectricalOhms | kElectricalAmperes, kElectricalVolts | kElectricalAmperes,
    kElectricalVolts | kElectricalWatts,  kElectricalWatts | kElectricalAmperes,
    kElectricalVolts | kElectricalOhms,   kElectricalWatts | kElectricalVolts,
    kElectricalWatts | kElectricalOhms,   kElectricalVolts | kElectricalAmperes,
    kElectricalAmperes | kElectricalOhms, kElectricalVolts | kElectricalOhms};

// The third of power `p` (watts), voltage `v` (volts), resistance `r` (ohms) and current `i`
// (amperes) that kind `kind` (0 to 11) computes from two of them; nullopt when the kind's
// refusal conditions hold (or the kind is unknown). Only the kind's two inputs are looked at.
std::optional<double> ComputeElectrical(int kind, double p, double v, double r, double i);

// The label the result of `kind` fills: "Volt: %s", "Ohm: %s", "Amphere: %s" or "Watt: %s".
std::u16string_view ElectricalResultLabel(int kind);

// The result in its kind's label, worded by the result rule, or "Invalid value.".
CalculatorOutcome ElectricalOutcome(int kind, double p, double v, double r, double i,
                                    const ResultStyle& style);

}  // namespace velmora
