#include "references/large_numbers.h"

#include <array>

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr std::array<ColumnSpec, 3> kColumns = {
    {{0, Left, WidthRule::Third}, {0, Right, WidthRule::Third}, {0, Right, WidthRule::Third}}};

constexpr HeaderTableLayout kTable{0, "LargeNum.dat", kColumns};

}  // namespace

const HeaderTableLayout& LargeNumbersTable() {
  return kTable;
}

}  // namespace velmora
