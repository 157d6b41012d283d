#pragma once

#include <array>
#include <string_view>

namespace velmora {

struct EuroRate {
  std::u16string_view code;
  double unitsPerEuro;
};

// The fixed conversion rates of the euro's former national currencies. The order matters: an
// unknown code counts as the first entry, the euro itself.
inline constexpr std::array<EuroRate, 14> EuroFixedRates = {{
    {u"EUR", 1.0},
    {u"ATS", 13.7603},
    {u"BEF", 40.3399},
    {u"FIM", 5.94573},
    {u"FRF", 6.55957},
    {u"DEM", 1.95583},
    {u"GRD", 340.75},
    {u"IEP", 0.787564},
    {u"ITL", 1936.27},
    {u"LUF", 40.3399},
    {u"NLG", 2.20371},
    {u"PTE", 200.482},
    {u"ESP", 166.386},
    {u"SIT", 239.64},
}};

// The index of `code` in EuroFixedRates (exact, case-sensitive), 0 when it is not there.
std::size_t EuroIndex(std::u16string_view code);

// Target units per source unit at the fixed rates.
double EuroFactor(std::u16string_view source, std::u16string_view target);

}  // namespace velmora
