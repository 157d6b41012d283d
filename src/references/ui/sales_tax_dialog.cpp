#include "references/ui/sales_tax_dialog.h"

#include "references/ui/tax_info_dialog.h"
#include "resources/references_resources.h"

namespace velmora {

SalesTaxDialog::SalesTaxDialog(ScreenContext& context)
    : HeaderTablesPage(context, TopicDescriptionOf(kTopicSalesTax)) {}

void SalesTaxDialog::command(int id) {
  if (id == kCmdTopicAbout) {
    TaxInfoDialog info;
    info.execOver(*this);
    return;
  }
  HeaderTablesPage::command(id);
}

}  // namespace velmora
