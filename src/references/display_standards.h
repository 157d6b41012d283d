#pragma once

#include "references/header_table_layout.h"

namespace velmora {

// ScrRes.dat: digital display standards with their resolutions and related figures.
const HeaderTableLayout& DisplayStandardsTable();

}  // namespace velmora
