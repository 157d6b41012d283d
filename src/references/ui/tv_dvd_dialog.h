#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 8: the TV systems of TvSys.dat and the DVD region codes of DvdCodes.dat, chosen in the
// spinner.
class TvDvdDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit TvDvdDialog(ScreenContext& context);
};

}  // namespace velmora
