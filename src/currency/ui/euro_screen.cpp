#include "currency/ui/euro_screen.h"

#include "currency/euro_fixed_rates.h"
#include "platform/qt_text.h"
#include "resources/currency_resources.h"
#include "settings/app_settings.h"

namespace velmora {

EuroScreen::EuroScreen(ScreenContext& context) : MoneyScreen(context, CurrencyListMode::Euro) {}

void EuroScreen::initDialog() {
  createMenuBar(kMenuBarDone);
  setUpControls();
  openSlots(TextOf(settings_.EuroSel));
  setUpList();
  MoneyScreen::initDialog();
}

double EuroScreen::computeFactor(const QString& source, const QString& target) const {
  return EuroFactor(ToU16(source), ToU16(target));
}

void EuroScreen::command(int id) {
  if (id == kCmdDone) {
    AssignText(settings_.EuroSel, selectionText());
    done(kIdOk);
    return;
  }
  MoneyScreen::command(id);
}

}  // namespace velmora
