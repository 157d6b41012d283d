#include "references/tv_dvd.h"

#include <array>

#include "resources/references_resources.h"

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr int kRowHint = 168;

constexpr std::array<ColumnSpec, 3> kTvColumns = {{{80, Left}, {90, Right}, {56, Right}}};
constexpr std::array<ColumnSpec, 2> kDvdColumns = {{{80, Left}, {90, Right}}};

constexpr std::array<HeaderTableLayout, 2> kTables = {{
    {kStrTvTableFirst, "TvSys.dat", kTvColumns, {.expectedRows = kRowHint}},
    {kStrTvTableFirst + 1, "DvdCodes.dat", kDvdColumns, {.expectedRows = kRowHint}},
}};

}  // namespace

std::span<const HeaderTableLayout> TvDvdTables() {
  return kTables;
}

}  // namespace velmora
