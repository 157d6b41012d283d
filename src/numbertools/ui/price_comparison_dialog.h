#pragma once

#include <QFont>
#include <array>

#include "numbertools/ui/product_rows.h"
#include "numbertools/unit_price.h"
#include "platform/full_screen_dialog.h"

namespace velmora {

struct ScreenContext;
class EdgeListView;

// Dialog 108 with menu bar 109: four products, each with its price, its quantity and its price
// per unit of quantity. OK edits the selected product in the product entry; "Clear All" and
// every opening restore the four default products.
class PriceComparisonDialog : public FullScreenDialog {
  Q_OBJECT

 public:
  explicit PriceComparisonDialog(ScreenContext& context);

  EdgeListView* list() const;
  const Product& product(int slot) const { return products_.at(static_cast<std::size_t>(slot)); }
  ProductRowText rowText(int slot) const;

 protected:
  void initDialog() override;
  void command(int id) override;
  void clientResized() override;

 private:
  void clearAll();
  // The rows drawn afresh, and read as they show.
  void redrawList();
  void editProduct();

  ScreenContext& context_;
  std::array<Product, kProductCount> products_;
  QFont bold_;
};

}  // namespace velmora
