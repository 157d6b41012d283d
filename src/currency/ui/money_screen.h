#pragma once

#include <QFont>
#include <QHash>
#include <QString>
#include <array>
#include <string>

#include "currency/money_selection.h"
#include "currency/ui/currency_list_mode.h"
#include "currency/ui/currency_rows.h"
#include "platform/full_screen_dialog.h"

class QLineEdit;

namespace velmora {

struct AppSettings;
struct ScreenContext;
class LocaleSource;
class CurrencyBox;
class EdgeListView;

// What the currency and the euro screens share on dialog 106: the source currency box, the
// amount box and four target rows with their factors.
class MoneyScreen : public FullScreenDialog {
  Q_OBJECT

 public:
  static constexpr int kSlotCount = kMoneyTargetCount;

  QString source() const;
  QString target(int slot) const { return slots_.at(slot).code; }
  double factor(int slot) const { return slots_.at(slot).factor; }
  // The amount typed (its first 31 characters; not a number reads as 0).
  double amount() const;
  // False for a target without a rate (a factor of 0): its row shows "no rate" and no amount.
  bool hasRate(int slot) const;
  // Factor × amount as the row and the clipboard get it; empty without a rate.
  QString amountText(int slot) const;
  CurrencyRowText rowText(int slot) const;
  // The source and the four targets joined, as the settings keep them.
  std::u16string selectionText() const;

  CurrencyBox* currencyBox() const;
  QLineEdit* amountBox() const;
  EdgeListView* targetList() const;

 protected:
  MoneyScreen(ScreenContext& context, CurrencyListMode mode);

  // Target units per source unit.
  virtual double computeFactor(const QString& source, const QString& target) const = 0;
  // The text that slot `slot`'s factor is read back from when the screen opens.
  virtual std::u16string openingFactorText(int slot, double factor) const;

  // The bold font, the amount box and the currency box.
  void setUpControls();
  // The codes of `selection` and the factors rounded to six decimals.
  void openSlots(std::u16string_view selection);
  // Four rows, the first selected, and the focus in the amount box.
  void setUpList();
  void setTarget(int slot, const QString& code) { slots_.at(slot).code = code; }
  void recompute();
  void redrawList();

  void command(int id) override;
  void message(int id) override;
  void clientResized() override;

  ScreenContext& context_;
  AppSettings& settings_;

 private:
  const LocaleSource& locale_;
  struct Slot {
    QString code;
    double factor = 0;
  };

  void chooseTarget();

  CurrencyListMode mode_;
  std::array<Slot, kSlotCount> slots_;
  QHash<QString, QString> names_;  // code to name, from the currency list
  QFont bold_;
};

}  // namespace velmora
