#pragma once

#include "references/header_table_layout.h"

namespace velmora {

// LargeNum.dat: the names of large numbers in three columns, each a third of the list's width.
const HeaderTableLayout& LargeNumbersTable();

}  // namespace velmora
