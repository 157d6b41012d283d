#pragma once

#include <string>
#include <string_view>

#include "calculators/calculator_outcome.h"

namespace velmora {

// `format` with its first printf directive (from "%" to the conversion letter) replaced by
// `text`.
std::u16string FillDirective(std::u16string_view format, std::u16string_view text);

// "Invalid value.", refused.
CalculatorOutcome InvalidValue();

}  // namespace velmora
