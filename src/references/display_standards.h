#pragma once

#include "references/header_table_spec.h"

namespace velmora {

// ScrRes.dat: digital display standards with their resolutions and related figures.
const HeaderTableSpec& DisplayStandardsTable();

}  // namespace velmora
