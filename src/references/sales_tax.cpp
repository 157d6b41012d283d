#include "references/sales_tax.h"

#include <array>

#include "resources/references_resources.h"

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr std::array<ColumnSpec, 4> kCanadaColumns = {
    {{108, Left}, {58, Right}, {55, Right}, {55, Right}}};
constexpr std::array<ColumnSpec, 2> kCityColumns = {{{0, Left, WidthRule::Remaining}, {60, Right}}};

constexpr std::array<HeaderTableLayout, 3> kTables = {{
    {kStrTaxTableFirst, "CanVat.dat", kCanadaColumns},
    {kStrTaxTableFirst + 1, "UsaCityVat.dat", kCityColumns},
    {kStrTaxTableFirst + 2, "EuroVat.dat", kCityColumns},
}};

}  // namespace

std::span<const HeaderTableLayout> SalesTaxTables() {
  return kTables;
}

}  // namespace velmora
