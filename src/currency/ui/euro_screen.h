#pragma once

#include "currency/ui/money_screen.h"

namespace velmora {

// Dialog 106 with only "Done": amounts between the euro and the currencies it replaced, at the
// fixed rates. Unknown codes count as the euro.
class EuroScreen : public MoneyScreen {
  Q_OBJECT

 public:
  explicit EuroScreen(ScreenContext& context);

 protected:
  void initDialog() override;
  void command(int id) override;
  double computeFactor(const QString& source, const QString& target) const override;
};

}  // namespace velmora
