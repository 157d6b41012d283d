#include <benchmark/benchmark.h>

#include <QApplication>

#include "engine/locale_source.h"
#include "numbertools/ui/number_base_dialog.h"
#include "numbertools/ui/price_comparison_dialog.h"
#include "numbertools/ui/sexagesimal_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "settings/app_settings.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// One opening as the menu command does it: the screen is made, run on the page stack until it
// has been initialised, shown and its first queued events have run, then ended and destroyed.
template <class Screen>
void BM_OpenScreen(benchmark::State& state) {
  AppSettings settings;
  const FixedLocale locale;
  PageStack stack;
  stack.resize(360, 640);
  stack.show();
  QApplication::processEvents();
  ScreenContext context{settings, locale, stack, {}, &LocalToday};
  stack.setPageStartedHook([](FullScreenDialog& page) { page.done(kIdOk); });
  for (auto _ : state) {
    Screen screen(context);
    benchmark::DoNotOptimize(screen.exec(stack));
  }
}
// The first opening of the run, before anything of the screens has been made once.
BENCHMARK(BM_OpenScreen<NumberBaseDialog>)
    ->Name("BM_FirstOpen<NumberBaseDialog>")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScreen<NumberBaseDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScreen<SexagesimalDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenScreen<PriceComparisonDialog>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
