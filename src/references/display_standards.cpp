#include "references/display_standards.h"

#include <array>

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr std::array<ColumnSpec, 3> kColumns = {{{80, Left}, {90, Right}, {56, Right}}};

constexpr HeaderTableLayout kTable{0, "ScrRes.dat", kColumns};

}  // namespace

const HeaderTableLayout& DisplayStandardsTable() {
  return kTable;
}

}  // namespace velmora
