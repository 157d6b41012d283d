#pragma once

#include <span>

#include "references/header_table_layout.h"

namespace velmora {

// Canadian sales taxes, US sales taxes by city, European VAT rates, in spinner order.
std::span<const HeaderTableLayout> SalesTaxTables();

}  // namespace velmora
