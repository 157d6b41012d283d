// How long a calculator dialog takes to open: made, initialised, shown and painted once, then
// closed. Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>

#include "calculators/circle.h"
#include "calculators/days_between.h"
#include "calculators/ui/calculator_screens.h"
#include "engine/locale_source.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "settings/app_settings.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// The screen the program opens for `Calculator`: its CalculatorPage, or its own dialog.
template <const CalculatorDefinition& Calculator>
void BM_Open(benchmark::State& state) {
  AppSettings settings;
  FixedLocale locale;
  PageStack stack;
  stack.resize(360, 640);
  stack.show();
  ScreenContext context{settings, locale, stack, {}, &LocalToday};
  // Paints the page once it runs, then ends it.
  stack.setPageStartedHook([](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdOk);
  });
  for (auto _ : state) {
    const std::unique_ptr<FullScreenDialog> dialog = MakeCalculatorScreen(context, Calculator);
    benchmark::DoNotOptimize(dialog->exec(stack));
  }
}
BENCHMARK(BM_Open<kCircleCalculator>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kDaysBetweenCalculator>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
