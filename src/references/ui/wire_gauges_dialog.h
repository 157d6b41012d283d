#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 10: the American wire gauges of WireGauges.dat.
class WireGaugesDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit WireGaugesDialog(ScreenContext& context);
};

}  // namespace velmora
