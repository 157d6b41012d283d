#pragma once

#include <span>

#include "references/header_table_spec.h"

namespace velmora {

// Canadian sales taxes, US sales taxes by city, European VAT rates, in spinner order.
std::span<const HeaderTableSpec> SalesTaxTables();

}  // namespace velmora
