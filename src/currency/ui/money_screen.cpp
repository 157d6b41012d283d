#include "currency/ui/money_screen.h"

#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QStyle>
#include <QTimer>

#include "currency/currency_list.h"
#include "currency/factor_text.h"
#include "currency/ui/currency_box.h"
#include "currency/ui/currency_picker.h"
#include "engine/number_text.h"
#include "platform/edge_list_view.h"
#include "platform/list_helpers.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/select_on_focus.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"

namespace velmora {

namespace {

constexpr int kAmountLength = 32;
constexpr int kAmountReadLength = 31;

}  // namespace

MoneyScreen::MoneyScreen(ScreenContext& context, CurrencyListMode mode)
    : FullScreenDialog(CurrencyDlg::kId),
      context_(context),
      settings_(context.settings),
      locale_(context.locale),
      mode_(mode) {}

CurrencyBox* MoneyScreen::currencyBox() const {
  return controlAs<CurrencyBox>(CurrencyDlg::kCurrencyBox);
}
QLineEdit* MoneyScreen::amountBox() const {
  return controlAs<QLineEdit>(CurrencyDlg::kAmount);
}
EdgeListView* MoneyScreen::targetList() const {
  return controlAs<EdgeListView>(CurrencyDlg::kList);
}

QString MoneyScreen::source() const {
  return currencyBox() ? currencyBox()->text() : QString();
}

double MoneyScreen::amount() const {
  return ParseNumberText(ToU16(amountBox()->text().left(kAmountReadLength)), locale_);
}

bool MoneyScreen::hasRate(int slot) const {
  return factor(slot) != 0;
}

QString MoneyScreen::amountText(int slot) const {
  if (!hasRate(slot)) return {};
  return ToQString(FormatMoneyText(factor(slot) * amount(), settings_.GroupDigits, locale_));
}

CurrencyRowText MoneyScreen::rowText(int slot) const {
  if (slot < 0 || slot >= kSlotCount) return {};
  if (!hasRate(slot)) return {target(slot), ToQString(LoadResourceString(kStrNoRate)), {}};
  return {target(slot), ToQString(FactorText(factor(slot))), amountText(slot)};
}

std::u16string MoneyScreen::selectionText() const {
  MoneySelection selection{ToU16(source()), {}};
  for (int i = 0; i < kSlotCount; ++i) selection.targets[i] = ToU16(slots_[i].code);
  return JoinMoneySelection(selection);
}

std::u16string MoneyScreen::openingFactorText(int, double factor) const {
  return FactorText(factor);
}

void MoneyScreen::setUpControls() {
  bold_ = dialogFont();
  bold_.setBold(true);
  QLineEdit* edit = amountBox();
  // Its label names the currency box beside it.
  edit->setAccessibleName(ToQString(LoadResourceString(kStrAmountName)));
  edit->setMaxLength(kAmountLength);
  edit->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
  SelectAllOnFocus(*edit);
  // The rows follow the amount as it is typed, pasted or cleared.
  connect(edit, &QLineEdit::textChanged, this, &MoneyScreen::redrawList);
  auto* box = new CurrencyBox(mode_, context_.folders, client());
  box->setGeometry(templateRect(CurrencyDlg::kBoxPlace));
  box->setFont(dialogFont());
  // The box takes the place, and so the name, of the placeholder.
  box->setAccessibleName(control(CurrencyDlg::kBoxPlace)->accessibleName());
  box->show();
  setControl(CurrencyDlg::kCurrencyBox, box);
  // The box sits left of the amount box, so it comes first in the tab order.
  QWidget::setTabOrder(box, edit);
}

void MoneyScreen::openSlots(std::u16string_view text) {
  const MoneySelection selection = SplitMoneySelection(text);
  currencyBox()->setText(ToQString(selection.source));
  for (int i = 0; i < kSlotCount; ++i) {
    Slot& slot = slots_[i];
    slot.code = ToQString(selection.targets[i]);
    slot.factor = ParseNumberText(openingFactorText(i, computeFactor(source(), slot.code)));
  }
}

void MoneyScreen::setUpList() {
  for (const CurrencyListEntry& entry :
       ReadCurrencyList(context_.folders.DataFile(CurrencyListFile(mode_)))) {
    names_.insert(ToQString(entry.code), ToQString(entry.name));
  }
  EdgeListView* list = targetList();
  list->setItemDelegate(new AmountRowDelegate(
      kCurrencyRowLook, [this](int row) { return rowText(row); }, bold_, list));
  list->setColumnCount(1);
  list->setUniformRowHeights(true);
  for (int i = 0; i < kSlotCount; ++i) InsertListItem(*list, u"");
  redrawList();
  clientResized();
  SelectListItem(*list, 0);
  amountBox()->setFocus();
}

void MoneyScreen::recompute() {
  for (Slot& slot : slots_) slot.factor = computeFactor(source(), slot.code);
}

void MoneyScreen::redrawList() {
  EdgeListView* list = targetList();
  for (int i = 0; i < kSlotCount; ++i) {
    QTreeWidgetItem* item = list->topLevelItem(i);
    if (!item) continue;
    item->setData(0, Qt::AccessibleTextRole,
                  CurrencyRowReading(rowText(i), names_.value(target(i))));
  }
  list->viewport()->update();
}

void MoneyScreen::chooseTarget() {
  const int row = targetList()->selectedRow();
  if (row < 0 || row >= kSlotCount) return;
  CurrencyPicker picker(context_.folders, mode_, slots_[row].code);
  picker.execOver(*this);
  slots_[row].code = picker.code();
  recompute();
  targetList()->setFocus();
}

void MoneyScreen::command(int id) {
  if (id == kIdOk) {
    if (targetList()->hasFocus()) chooseTarget();
    redrawList();
    return;
  }
  FullScreenDialog::command(id);
}

void MoneyScreen::message(int id) {
  switch (id) {
    case kMsgCurrencyBox:
      recompute();
      redrawList();
      break;
    case kMsgListBelowLast:
      currencyBox()->setFocus();
      break;
    case kMsgListAboveFirst:
      amountBox()->setFocus();
      break;
    default:
      FullScreenDialog::message(id);
  }
}

void MoneyScreen::clientResized() {
  EdgeListView* list = targetList();
  const QRect old = list->geometry();
  list->setGeometry(0, old.top(), client()->width(), std::max(client()->height() - old.top(), 0));
  list->setColumnWidth(
      0, std::max(client()->width() - style()->pixelMetric(QStyle::PM_ScrollBarExtent), 0));
}

}  // namespace velmora
