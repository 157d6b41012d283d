#pragma once

#include "numbertools/unit_price.h"
#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

// Dialog 119 with menu bar 59139: edits one product. "Done" or OK takes the name as typed and
// the price and quantity as numbers and ends with IDOK; "Cancel" or Back ends with IDCANCEL and
// product() stays as given.
class ProductEntryDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  ProductEntryDialog(Product product, const LocaleSource& locale);

  const Product& product() const { return product_; }
  QLineEdit* priceField() const;
  QLineEdit* quantityField() const;
  QLineEdit* nameField() const;

 protected:
  void initDialog() override;
  void command(int id) override;

 private:
  Product product_;
  const LocaleSource& locale_;
};

}  // namespace velmora
