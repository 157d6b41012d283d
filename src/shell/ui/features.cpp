#include "shell/ui/features.h"

#include <array>

#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "references/ui/reference_list.h"
#include "resources/shell_resources.h"
#include "shell/ui/about_dialog.h"
#include "shell/ui/options_dialog.h"

namespace velmora {

namespace {

// One line per screen.
constexpr std::array<FeatureEntry, 5> kFeatures = {{
    {ConverterCmd::kCurrency, &MakeScreen<CurrencyScreen>},
    {ConverterCmd::kEuroRates, &MakeScreen<EuroScreen>},
    {ConverterCmd::kReferences, &MakeScreen<ReferenceList>},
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
