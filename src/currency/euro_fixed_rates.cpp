#include "currency/euro_fixed_rates.h"

namespace velmora {

std::size_t EuroIndex(std::u16string_view code) {
  for (std::size_t i = 0; i < EuroFixedRates.size(); ++i) {
    if (EuroFixedRates[i].code == code) return i;
  }
  return 0;
}

double EuroFactor(std::u16string_view source, std::u16string_view target) {
  const double s = EuroFixedRates[EuroIndex(source)].unitsPerEuro;
  const double t = EuroFixedRates[EuroIndex(target)].unitsPerEuro;
  return (1.0 / s) * t;
}

}  // namespace velmora
