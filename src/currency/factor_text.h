#pragma once

#include <string>

namespace velmora {

// A factor as the rows show it: FixedText's six decimals, "." as decimal point whatever the locale.
std::u16string FactorText(double factor);

// The factor text kept in the settings, which hold at most 15 characters: six decimals when they
// fit, else as many decimals as fit, else the exponent form, so the stored text still reads back
// as (nearly) the same number instead of a cut-off one.
std::u16string StoredFactorText(double factor);

}  // namespace velmora
