#pragma once

#include <span>

#include "references/header_table_spec.h"

namespace velmora {

// Metric measures, US fluid and dry measures, oven temperatures, in spinner order. The two US
// tables skip row lines without a tab.
std::span<const HeaderTableSpec> CookingTables();

}  // namespace velmora
