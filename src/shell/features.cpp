#include "shell/features.h"

#include <array>
#include <utility>
#include <vector>

#include "calculators/calculator_list.h"
#include "calculators/ui/calculator_screens.h"
#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "numbertools/ui/number_base_dialog.h"
#include "numbertools/ui/price_comparison_dialog.h"
#include "numbertools/ui/sexagesimal_dialog.h"
#include "platform/full_screen_dialog.h"
#include "references/ui/reference_list.h"
#include "resources/shell_resources.h"
#include "shell/about_dialog.h"
#include "shell/options_dialog.h"

namespace velmora {

namespace {

// One line per screen but the calculators'.
constexpr auto kFeatures = std::to_array<FeatureEntry>({
    {ConverterCmd::kCurrency, &MakeScreen<CurrencyScreen>},
    {ConverterCmd::kEuroRates, &MakeScreen<EuroScreen>},
    {ConverterCmd::kReferences, &MakeScreen<ReferenceList>},
    {ConverterCmd::kNumberBase, &MakeScreen<NumberBaseDialog>},
    {ConverterCmd::kSexagesimal, &MakeScreen<SexagesimalDialog>},
    {ConverterCmd::kPrices, &MakeScreen<PriceComparisonDialog>},
    {ConverterCmd::kOptions, &MakeScreen<OptionsDialog>},
    {ConverterCmd::kAbout, &MakeScreen<AboutDialog>},
});

template <std::size_t I>
std::unique_ptr<FullScreenDialog> MakeListedCalculator(ScreenContext& context) {
  return MakeCalculatorScreen(context, *kCalculators[I]);
}

template <std::size_t... I>
std::vector<FeatureEntry> AllFeatures(std::index_sequence<I...>) {
  std::vector<FeatureEntry> all(kFeatures.begin(), kFeatures.end());
  all.insert(all.end(), {FeatureEntry{kCalculators[I]->menuCommand, &MakeListedCalculator<I>}...});
  return all;
}

}  // namespace

std::span<const FeatureEntry> Features() {
  static const std::vector<FeatureEntry> features =
      AllFeatures(std::make_index_sequence<kCalculators.size()>());
  return features;
}

const FeatureEntry* FindFeature(int command) {
  for (const FeatureEntry& entry : Features()) {
    if (entry.command == command) return &entry;
  }
  return nullptr;
}

std::span<const MenuItem> CalculationItems() {
  static const auto items = [] {
    std::array<MenuItem, kCalculators.size()> all;
    for (std::size_t i = 0; i < all.size(); ++i) {
      all[i] = {kCalculators[i]->menuCommand, kCalculators[i]->menuText, {}};
    }
    return all;
  }();
  return items;
}

}  // namespace velmora
