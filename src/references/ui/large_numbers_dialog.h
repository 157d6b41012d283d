#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 6: the names of large numbers of LargeNum.dat, in three equal columns.
class LargeNumbersDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit LargeNumbersDialog(ScreenContext& context);
};

}  // namespace velmora
