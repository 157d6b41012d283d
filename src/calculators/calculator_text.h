#pragma once

#include <string>
#include <string_view>

#include "calculators/calculator_outcome.h"

namespace velmora {

// `value` printed with a fixed count of decimals as printf's "%.*f" prints it; infinite and
// not-a-number values read as the converter's results show them ("∞", "-∞", "NaN").
std::u16string FixedText(double value, int decimals);

// `format` with its first printf directive (from "%" to the conversion letter) replaced by
// `text`.
std::u16string FillDirective(std::u16string_view format, std::u16string_view text);

// "Invalid value.", refused.
CalculatorOutcome InvalidValue();

}  // namespace velmora
