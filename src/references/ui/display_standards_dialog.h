#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 7: the display standards of ScrRes.dat.
class DisplayStandardsDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit DisplayStandardsDialog(ScreenContext& context);
};

}  // namespace velmora
