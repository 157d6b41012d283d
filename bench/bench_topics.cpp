#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "engine/locale_source.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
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
#include "shell/app_settings.h"
#include "shell/ui/features.h"
#include "shell/ui/screen_context.h"

namespace velmora {
namespace {

class PlainLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// One window for every run, the size of the program's, with the shipped data.
struct Bench {
  Bench() {
    stack.resize(360, 640);
    stack.show();
  }
  static std::unique_ptr<QApplication> MakeApp(int& argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QApplication>(argc, argv);
  }
  int argc = 1;
  char name[8] = "bench";
  char* argv[2] = {name, nullptr};
  std::unique_ptr<QApplication> app = MakeApp(argc, argv);
  PageStack stack;
  AppSettings settings;
  PlainLocale locale;
  ScreenContext context{settings, locale, stack, Folders{VELMORA_DATA_DIR, {}}, &LocalToday};
};

Bench& World() {
  static Bench* bench = new Bench;
  return *bench;
}

// From making the topic's page to its first complete painting.
template <class Topic>
void OpenTopic(benchmark::State& state) {
  Bench& world = World();
  world.stack.setPageStartedHook([](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdOk);
  });
  for (auto _ : state) {
    std::unique_ptr<FullScreenDialog> page = MakeScreen<Topic>(world.context);
    page->exec(world.stack);
  }
  world.stack.setPageStartedHook({});
}

BENCHMARK(OpenTopic<DialingCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<AreaCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<EmergencyNumbersDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<CountryCodesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<SalesTaxDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<LargeNumbersDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<DisplayStandardsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<TvDvdDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<WireGaugesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<ClothingSizesDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenTopic<CookingUnitsDialog>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
