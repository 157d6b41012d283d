#pragma once

#include <span>

#include "references/header_table_layout.h"

namespace velmora {

// Metric measures, US fluid and dry measures, oven temperatures, in spinner order. The two US
// tables skip row lines without a tab.
std::span<const HeaderTableLayout> CookingTables();

}  // namespace velmora
