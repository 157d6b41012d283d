#pragma once

#include <memory>

#include "currency/rate_source.h"
#include "currency/rate_table.h"
#include "currency/ui/money_screen.h"

namespace velmora {

// Dialog 106 with menu bar 107: one amount in a source currency converted into four target
// currencies at the rates of the rate file.
class CurrencyScreen : public MoneyScreen {
  Q_OBJECT

 public:
  explicit CurrencyScreen(ScreenContext& context);
  ~CurrencyScreen() override;

  // The screen with its rates read, or nullptr when the rate file is missing or unreadable
  // (message 21 or 26 has been shown): the screen then never opens.
  static std::unique_ptr<CurrencyScreen> Open(ScreenContext& context);

  const RateTable& rates() const { return *rates_; }
  // Where the rates in use were read from.
  const RateSource& rateSource() const { return source_; }
  void initMenuPopup(QMenu& popup) override;

 protected:
  void initDialog() override;
  void command(int id) override;
  double computeFactor(const QString& source, const QString& target) const override;
  std::u16string openingFactorText(int slot, double factor) const override;

 private:
  QWidget* messageOwner() const;
  bool loadRates();
  void storeSelection();
  void swapCurrency();
  void copyAmount(int slot);
  void downloadRates();
  void aboutRates();

  RateSource source_;
  std::unique_ptr<RateTable> rates_;
};

}  // namespace velmora
