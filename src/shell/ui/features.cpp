#include "shell/ui/features.h"

#include <array>

#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "numbertools/ui/number_base_dialog.h"
#include "numbertools/ui/price_comparison_dialog.h"
#include "numbertools/ui/sexagesimal_dialog.h"
#include "resources/shell_resources.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/options_dialog.h"

namespace velmora {

namespace {

// One line per screen.
constexpr std::array<FeatureEntry, 7> kFeatures = {{
    {ConverterCmd::kCurrency, &MakeScreen<CurrencyScreen>},
    {ConverterCmd::kEuroRates, &MakeScreen<EuroScreen>},
    {ConverterCmd::kNumberBase, &MakeScreen<NumberBaseDialog>},
    {ConverterCmd::kSexagesimal, &MakeScreen<SexagesimalDialog>},
    {ConverterCmd::kPrices, &MakeScreen<PriceComparisonDialog>},
    {ConverterCmd::kOptions, &MakeScreen<OptionsDialog>},
    {ConverterCmd::kAbout, &MakeScreen<AboutDialog>},
}};

}  // namespace

std::span<const FeatureEntry> Features() {
  return kFeatures;
}

const FeatureEntry* FindFeature(int command) {
  for (const FeatureEntry& entry : kFeatures) {
    if (entry.command == command) return &entry;
  }
  return nullptr;
}

}  // namespace velmora
