#pragma once

#include <optional>
#include <string_view>

#include "calculators/calculator_definition.h"
#include "calculators/calculator_outcome.h"

namespace velmora {

// The calculations of the electrical calculator, by their position in its list.
inline constexpr int kElectricalKindCount = 12;

// The third of power `p` (watts), voltage `v` (volts), resistance `r` (ohms) and current `i`
// (amperes) that kind `kind` (0 to 11) computes from two of them; nullopt when the kind's
// refusal conditions hold (or the kind is unknown). Only the kind's two inputs are looked at.
std::optional<double> ComputeElectrical(int kind, double p, double v, double r, double i);

// The label the result of `kind` fills: "Volt: %s", "Ohm: %s", "Amphere: %s" or "Watt: %s".
std::u16string_view ElectricalResultLabel(int kind);

// The result in its kind's label, worded by the result rule, or "Invalid value.".
CalculatorOutcome ElectricalOutcome(int kind, double p, double v, double r, double i,
                                    const ResultStyle& style);

// Dialog 112 and the command "electrical": the kind and two of watts, volts, ohms and amperes.
extern const CalculatorDefinition kElectricalCalculator;

}  // namespace velmora
