#include "shell/ui/feature_dialogs.h"

#include <array>

#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "resources/shell_resources.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/options_dialog.h"

namespace velmora {

namespace {

template <class Dialog>
std::unique_ptr<FullScreenDialog> Make(FeatureContext& context) {
  return std::make_unique<Dialog>(context.settings);
}

template <class Dialog>
std::unique_ptr<FullScreenDialog> MakePlain(FeatureContext&) {
  return std::make_unique<Dialog>();
}

// The currency screen is not made when its rate file can't be read; it has said why.
std::unique_ptr<FullScreenDialog> MakeCurrency(FeatureContext& context) {
  return CurrencyScreen::Open(context.settings, context.locale);
}

std::unique_ptr<FullScreenDialog> MakeEuro(FeatureContext& context) {
  return std::make_unique<EuroScreen>(context.settings, context.locale);
}

constexpr std::array<FeatureEntry, 4> kFeatures = {{
    {ConverterCmd::kCurrency, &MakeCurrency},
    {ConverterCmd::kEuroRates, &MakeEuro},
    {ConverterCmd::kOptions, &Make<OptionsDialog>},
    {ConverterCmd::kAbout, &MakePlain<AboutDialog>},
}};

}  // namespace

std::span<const FeatureEntry> FeatureDialogs() {
  return kFeatures;
}

const FeatureEntry* FindFeature(int command) {
  for (const FeatureEntry& entry : kFeatures) {
    if (entry.command == command) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
