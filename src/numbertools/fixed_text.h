#pragma once

#include <string>

namespace velmora {

// printf "%.*f" with "." as the point whatever the locale. Infinite and not-a-number values
// show as the converter's results show them ("∞", "-∞", "NaN"), not as "inf".
std::u16string FixedText(double value, int decimals);

}  // namespace velmora
