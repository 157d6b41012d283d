#pragma once

#include <span>

#include "references/header_table_spec.h"

namespace velmora {

// The television systems by country and the DVD region codes, in spinner order.
std::span<const HeaderTableSpec> TvDvdTables();

}  // namespace velmora
