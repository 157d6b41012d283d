#include "numbertools/ui/product_entry_dialog.h"

#include <QLineEdit>
#include <utility>

#include "engine/number_text.h"
#include "platform/qt_text.h"
#include "platform/select_on_focus.h"
#include "resources/numbertools_resources.h"

namespace velmora {

namespace {

constexpr int kAmountDecimals = 2;

}  // namespace

ProductEntryDialog::ProductEntryDialog(Product product, const LocaleSource& locale)
    : FullScreenDialog(ProductEntryDlg::kId), product_(std::move(product)), locale_(locale) {
  // Screen readers know the page by the product it edits.
  if (!product_.name.empty()) setAccessibleName(ToQString(product_.name));
}

QLineEdit* ProductEntryDialog::priceField() const {
  return controlAs<QLineEdit>(ProductEntryDlg::kPrice);
}
QLineEdit* ProductEntryDialog::quantityField() const {
  return controlAs<QLineEdit>(ProductEntryDlg::kQuantity);
}
QLineEdit* ProductEntryDialog::nameField() const {
  return controlAs<QLineEdit>(ProductEntryDlg::kName);
}

void ProductEntryDialog::initDialog() {
  createMenuBar(kMenuBarDoneCancel);
  for (QLineEdit* edit : {priceField(), quantityField(), nameField()}) SelectAllOnFocus(*edit);
  priceField()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  quantityField()->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  nameField()->setText(ToQString(product_.name));
  for (auto [field, value] :
       {std::pair{priceField(), product_.price}, std::pair{quantityField(), product_.quantity}}) {
    field->setText(ToQString(WithDecimalPoint(FixedText(value, kAmountDecimals), locale_)));
  }
  priceField()->setFocus();
  priceField()->selectAll();
  FullScreenDialog::initDialog();
}

void ProductEntryDialog::command(int id) {
  if (id == kIdOk || id == kCmdDone) {
    product_ = {ToU16(nameField()->text()), ParseNumberText(ToU16(priceField()->text()), locale_),
                ParseNumberText(ToU16(quantityField()->text()), locale_)};
    done(kIdOk);
    return;
  }
  FullScreenDialog::command(id);
}

}  // namespace velmora
