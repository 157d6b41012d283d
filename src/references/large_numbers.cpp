#include "references/large_numbers.h"

#include <array>

namespace velmora {

namespace {

using enum ColumnAlign;

constexpr std::array<ColumnSpec, 3> kColumns = {
    {{0, Left, WidthRule::Third}, {0, Right, WidthRule::Third}, {0, Right, WidthRule::Third}}};

constexpr HeaderTableSpec kTable{0, "LargeNum.dat", kColumns};

}  // namespace

const HeaderTableSpec& LargeNumbersTable() {
  return kTable;
}

}  // namespace velmora
