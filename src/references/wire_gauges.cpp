#include "references/wire_gauges.h"

#include <array>

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr int kRowHint = 48;

constexpr std::array<ColumnSpec, 3> kColumns = {{{80, Left}, {70, Right}, {76, Right}}};

constexpr HeaderTableLayout kTable{0, "WireGauges.dat", kColumns, {.expectedRows = kRowHint}};

}  // namespace

const HeaderTableLayout& WireGaugesTable() {
  return kTable;
}

}  // namespace velmora
