// How long a reference topic takes to open with the shipped data files: made, its files read,
// shown and painted once, then closed. Runs on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "engine/locale_source.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "references/ui/area_codes_dialog.h"
#include "references/ui/clothing_sizes_dialog.h"
#include "references/ui/cooking_units_dialog.h"
#include "references/ui/country_codes_dialog.h"
#include "references/ui/dialing_codes_dialog.h"
#include "references/ui/display_standards_dialog.h"
#include "references/ui/emergency_numbers_dialog.h"
#include "references/ui/large_numbers_dialog.h"
#include "references/ui/sales_tax_dialog.h"
#include "references/ui/tv_dvd_dialog.h"
#include "references/ui/wire_gauges_dialog.h"
#include "settings/app_settings.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// The data files of the source tree, which are the ones installed.
std::filesystem::path ShippedData() {
  return (std::filesystem::path(__FILE__).parent_path() / "../../data").lexically_normal();
}

template <class Topic>
void BM_Open(benchmark::State& state) {
  AppSettings settings;
  FixedLocale locale;
  PageStack stack;
  stack.resize(360, 640);
  stack.show();
  ScreenContext context{settings, locale, stack, Folders{ShippedData(), {}}, &LocalToday};
  // Paints the page once it runs, then ends it.
  stack.setPageStartedHook([](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdOk);
  });
  for (auto _ : state) {
    Topic topic(context);
    benchmark::DoNotOptimize(topic.exec(stack));
  }
}
BENCHMARK(BM_Open<DialingCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<AreaCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<EmergencyNumbersDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CountryCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<SalesTaxDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<LargeNumbersDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<DisplayStandardsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<TvDvdDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<WireGaugesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<ClothingSizesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<CookingUnitsDialog>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
