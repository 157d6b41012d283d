#pragma once

#include "references/header_table_spec.h"

namespace velmora {

// LargeNum.dat: the names of large numbers in three columns, each a third of the list's width.
const HeaderTableSpec& LargeNumbersTable();

}  // namespace velmora
