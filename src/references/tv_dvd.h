#pragma once

#include <span>

#include "references/header_table_layout.h"

namespace velmora {

// The television systems by country and the DVD region codes, in spinner order.
std::span<const HeaderTableLayout> TvDvdTables();

}  // namespace velmora
