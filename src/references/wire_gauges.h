#pragma once

#include "references/header_table_layout.h"

namespace velmora {

// WireGauges.dat: American wire gauge sizes; the list is prepared for 48 rows.
const HeaderTableLayout& WireGaugesTable();

}  // namespace velmora
