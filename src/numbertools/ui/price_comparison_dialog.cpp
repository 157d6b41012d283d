#include "numbertools/ui/price_comparison_dialog.h"

#include <QStyle>

#include "numbertools/ui/product_entry_dialog.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "resources/numbertools_resources.h"
#include "settings/app_settings.h"

namespace velmora {

PriceComparisonDialog::PriceComparisonDialog(ScreenContext& context)
    : FullScreenDialog(PricesDlg::kId), context_(context) {}

EdgeListView* PriceComparisonDialog::list() const {
  return controlAs<EdgeListView>(PricesDlg::kList);
}

ProductRowText PriceComparisonDialog::rowText(int slot) const {
  if (slot < 0 || slot >= kProductCount) return {};
  const Product& p = product(slot);
  return {ToQString(p.name), ToQString(PriceForQuantityText(p, context_.locale)),
          ToQString(UnitPriceText(p, context_.settings.GroupDigits, context_.locale))};
}

void PriceComparisonDialog::initDialog() {
  createMenuBar(PricesDlg::kMenuBar);
  bold_ = dialogFont();
  bold_.setBold(true);
  EdgeListView* view = list();
  view->setItemDelegate(new AmountRowDelegate(
      kProductRowLook, [this](int row) { return rowText(row); }, bold_, view));
  view->setColumnCount(1);
  view->setUniformRowHeights(true);
  clientResized();
  for (int i = 0; i < kProductCount; ++i) InsertListItem(*view, u"");
  clearAll();
  // A double click edits the row, as OK does.
  connect(view, &EdgeListView::itemDoubleClicked, this, [this] { postCommand(kIdOk); });
  SelectListItem(*view, 0);
  view->setFocus();
  FullScreenDialog::initDialog();
}

void PriceComparisonDialog::clearAll() {
  for (int i = 0; i < kProductCount; ++i)
    products_.at(static_cast<std::size_t>(i)) = DefaultProduct(i);
  redrawList();
}

void PriceComparisonDialog::redrawList() {
  EdgeListView* view = list();
  for (int i = 0; i < view->rowCount(); ++i) SetRowReading(*view->topLevelItem(i), rowText(i));
  view->viewport()->update();
}

void PriceComparisonDialog::editProduct() {
  const int row = list()->selectedRow();
  if (row < 0 || row >= kProductCount) return;
  ProductEntryDialog entry(product(row), context_.locale);
  if (entry.execOver(*this) == kIdOk) {
    products_.at(static_cast<std::size_t>(row)) = entry.product();
    redrawList();
  }
}

void PriceComparisonDialog::command(int id) {
  switch (id) {
    case kIdOk:
      editProduct();
      return;
    case kCmdClearAll:
      clearAll();
      return;
    default:
      FullScreenDialog::command(id);
  }
}

void PriceComparisonDialog::clientResized() {
  EdgeListView* view = list();
  view->setGeometry(client()->rect());
  view->setColumnWidth(
      0, std::max(client()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0));
}

}  // namespace velmora
