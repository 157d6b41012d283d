#include "numbertools/fixed_text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace velmora {

std::u16string FixedText(double value, int decimals) {
  if (std::isnan(value)) return u"NaN";
  if (std::isinf(value)) return value < 0 ? u"-\u221E" : u"\u221E";
  // DBL_MAX has 309 integer digits; the texts here ask for at most six decimals.
  std::array<char, 512> buffer;
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                    std::chars_format::fixed, decimals);
  return std::u16string(buffer.data(), result.ptr);
}

}  // namespace velmora
