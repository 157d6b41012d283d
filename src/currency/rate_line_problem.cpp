#include "currency/rate_line_problem.h"

namespace velmora {

std::string_view RateLineFaultText(RateLineFault fault) {
  static constexpr std::string_view kTexts[] = {
      "the rate is not a finite number",
      "the rate is negative",
      "the rate is too small",
      "the currency has a rate already",
  };
  return kTexts[static_cast<std::size_t>(fault)];
}

}  // namespace velmora
