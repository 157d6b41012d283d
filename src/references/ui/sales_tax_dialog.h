#pragma once

#include "references/ui/header_tables_page.h"

namespace velmora {

// Topic 4: the Canadian, US and European tax tables (CanVat.dat, UsaCityVat.dat, EuroVat.dat),
// chosen in the spinner; "About" tells when each table was last updated.
class SalesTaxDialog : public HeaderTablesPage {
  Q_OBJECT

 public:
  explicit SalesTaxDialog(ScreenContext& context);

 protected:
  void command(int id) override;
};

}  // namespace velmora
