#include "shell/features.h"

#include <array>

#include "calculators/ui/area_volume_dialog.h"
#include "calculators/ui/bmi_dialog.h"
#include "calculators/ui/circle_dialog.h"
#include "calculators/ui/days_between_dialog.h"
#include "calculators/ui/electrical_dialog.h"
#include "calculators/ui/tip_dialog.h"
#include "calculators/ui/windchill_dialog.h"
#include "currency/ui/currency_screen.h"
#include "currency/ui/euro_screen.h"
#include "numbertools/ui/number_base_dialog.h"
#include "numbertools/ui/price_comparison_dialog.h"
#include "numbertools/ui/sexagesimal_dialog.h"
#include "references/ui/reference_list.h"
#include "resources/shell_resources.h"
#include "shell/about_dialog.h"
#include "shell/options_dialog.h"

namespace velmora {

namespace {

// One line per screen.
constexpr auto kFeatures = std::to_array<FeatureEntry>({
    {ConverterCmd::kCurrency, &MakeScreen<CurrencyScreen>},
    {ConverterCmd::kEuroRates, &MakeScreen<EuroScreen>},
    {ConverterCmd::kReferences, &MakeScreen<ReferenceList>},
    {ConverterCmd::kNumberBase, &MakeScreen<NumberBaseDialog>},
    {ConverterCmd::kSexagesimal, &MakeScreen<SexagesimalDialog>},
    {ConverterCmd::kPrices, &MakeScreen<PriceComparisonDialog>},
    {ConverterCmd::kOptions, &MakeScreen<OptionsDialog>},
    {ConverterCmd::kAbout, &MakeScreen<AboutDialog>},
    {ConverterCmd::kCircle, &MakeScreen<CircleDialog>},
    {ConverterCmd::kAreaVolume, &MakeScreen<AreaVolumeDialog>},
    {ConverterCmd::kElectrical, &MakeScreen<ElectricalDialog>},
    {ConverterCmd::kDays, &MakeScreen<DaysBetweenDialog>},
    {ConverterCmd::kWindchill, &MakeScreen<WindchillDialog>},
    {ConverterCmd::kBodyMass, &MakeScreen<BmiDialog>},
    {ConverterCmd::kTip, &MakeScreen<TipDialog>},
});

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
