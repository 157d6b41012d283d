#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 12: metric and US cooking measures and oven temperatures (MetricCook.dat,
// UsFluidCook.dat, UsDryCook.dat, OvenTemp.dat), chosen in the spinner.
class CookingUnitsDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit CookingUnitsDialog(ScreenContext& context);
};

}  // namespace velmora
