#include "references/cooking_units.h"

#include <array>

#include "resources/references_resources.h"

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr std::array<ColumnSpec, 3> kMetricColumns = {{{80, Left}, {80, Left}, {55, Right}}};
constexpr std::array<ColumnSpec, 5> kFluidColumns = {
    {{70, Left}, {70, Left}, {65, Left}, {55, Right}, {55, Right}}};
constexpr std::array<ColumnSpec, 5> kDryColumns = {
    {{70, Left}, {70, Left}, {65, Left}, {55, Right}, {60, Right}}};
constexpr std::array<ColumnSpec, 4> kOvenColumns = {
    {{55, Left}, {65, Left}, {80, Left}, {100, Left}}};

constexpr HeaderTableOptions kSkipTabless{.skipRowsWithoutTab = true};

constexpr std::array<HeaderTableLayout, 4> kTables = {{
    {kStrCookingTableFirst, "MetricCook.dat", kMetricColumns},
    {kStrCookingTableFirst + 1, "UsFluidCook.dat", kFluidColumns, kSkipTabless},
    {kStrCookingTableFirst + 2, "UsDryCook.dat", kDryColumns, kSkipTabless},
    {kStrCookingTableFirst + 3, "OvenTemp.dat", kOvenColumns},
}};

}  // namespace

std::span<const HeaderTableLayout> CookingTables() {
  return kTables;
}

}  // namespace velmora
