#include "currency/ui/currency_screen.h"

#include <QLineEdit>
#include <QMenu>

#include "currency/factor_text.h"
#include "currency/ui/about_rates_dialog.h"
#include "currency/ui/currency_box.h"
#include "currency/ui/rate_download.h"
#include "currency/ui/rate_files.h"
#include "platform/clipboard.h"
#include "platform/edge_list_view.h"
#include "platform/page_stack.h"
#include "platform/qt_text.h"
#include "platform/screen_context.h"
#include "platform/soft_key_bar.h"
#include "resources/currency_resources.h"
#include "resources/string_table.h"
#include "settings/app_settings.h"

namespace velmora {

CurrencyScreen::CurrencyScreen(ScreenContext& context)
    : MoneyScreen(context, CurrencyListMode::Currencies),
      source_(FindRateSource(context.folders)),
      rates_(std::make_unique<RateTable>(source_.file)) {}

CurrencyScreen::~CurrencyScreen() = default;

std::unique_ptr<CurrencyScreen> CurrencyScreen::Open(ScreenContext& context) {
  auto screen = std::make_unique<CurrencyScreen>(context);
  if (!screen->loadRates()) return nullptr;
  return screen;
}

// The rates are read before the screen is shown, so the running window owns their messages.
QWidget* CurrencyScreen::messageOwner() const {
  return context_.pages.window();
}

bool CurrencyScreen::loadRates() {
  MessageRateReport report(messageOwner(), settings_.store);
  return rates_->LoadAndReport(report);
}

void CurrencyScreen::initDialog() {
  createMenuBar(CurrencyDlg::kMenuBar);
  setUpControls();
  openSlots(TextOf(settings_.MoneySel));
  setUpList();
  MoneyScreen::initDialog();
}

double CurrencyScreen::computeFactor(const QString& source, const QString& target) const {
  return rates_->Factor(ToU16(source), ToU16(target));
}

std::u16string CurrencyScreen::openingFactorText(int slot, double factor) const {
  // A code the file doesn't know keeps the factor of the last "Done".
  if (factor == 0) return std::u16string(TextOf(settings_.FactorTexts.at(slot)));
  return FactorText(factor);
}

void CurrencyScreen::storeSelection() {
  AssignText(settings_.MoneySel, selectionText());
  for (int i = 0; i < kSlotCount; ++i) {
    AssignText(settings_.FactorTexts.at(i), StoredFactorText(factor(i)));
  }
}

void CurrencyScreen::swapCurrency() {
  const int row = targetList()->selectedRow();
  if (row < 0 || row >= kSlotCount) return;
  const QString oldSource = source();
  currencyBox()->setText(target(row));
  setTarget(row, oldSource);
  recompute();
  redrawList();
}

void CurrencyScreen::copyAmount(int slot) {
  if (hasRate(slot)) CopyTextToClipboard(ToU16(amountText(slot)));
}

void CurrencyScreen::aboutRates() {
  AboutRatesDialog about(rates_->Date(), ToQString(RateSourceText(source_)));
  about.execOver(*this);
}

void CurrencyScreen::downloadRates() {
  if (RunRateDownload(*this, RateUrlSetting(settings_.store), context_) != DownloadResult::Saved) {
    return;
  }
  // The same table, so that a failed reload keeps the date it had, and the source with it.
  RateSource found = FindRateSource(context_.folders);
  rates_->SetPath(found.file);
  MessageRateReport report(messageOwner(), settings_.store);
  if (rates_->LoadAndReport(report)) source_ = std::move(found);
  recompute();
  redrawList();
}

void CurrencyScreen::command(int id) {
  if (id >= CurrencyCmd::kCopyFirst && id < CurrencyCmd::kCopyFirst + kSlotCount) {
    copyAmount(id - CurrencyCmd::kCopyFirst);
    return;
  }
  switch (id) {
    case kCmdDone:
      storeSelection();
      done(kIdOk);
      return;
    case CurrencyCmd::kSwapCurrency:
      swapCurrency();
      return;
    case CurrencyCmd::kAboutRates:
      aboutRates();
      return;
    case CurrencyCmd::kDownloadRates:
      downloadRates();
      return;
    case kCmdPaste:
      amountBox()->paste();
      return;
    default:
      MoneyScreen::command(id);
  }
}

void CurrencyScreen::initMenuPopup(QMenu& popup) {
  if (QAction* swap = FindMenuAction(popup, CurrencyCmd::kSwapCurrency)) {
    swap->setEnabled(targetList()->hasFocus());
  }
  const QString copy = ToQString(LoadResourceString(kStrCopy));
  for (int i = 0; i < kSlotCount; ++i) {
    if (QAction* item = FindMenuAction(popup, CurrencyCmd::kCopyFirst + i))
      item->setText(copy + target(i));
  }
  if (QAction* paste = FindMenuAction(popup, kCmdPaste)) paste->setEnabled(ClipboardHasText());
}

}  // namespace velmora
