// How long a reference topic takes to open with the shipped data files: made, its files read,
// shown and painted once, then closed. Runs on the offscreen platform unless QT_QPA_PLATFORM
// says otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>

#include "engine/locale_source.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "references/reference_topics.h"
#include "references/ui/topic_screens.h"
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

template <int Topic>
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
    benchmark::DoNotOptimize(MakeTopicScreen(context, Topic)->exec(stack));
  }
}
BENCHMARK(BM_Open<kTopicDialingCodes>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicAreaCodes>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicEmergencyNumbers>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicCountryCodes>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicSalesTax>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicLargeNumbers>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicDisplayStandards>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicTvDvd>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicWireGauges>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicClothingSizes>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<kTopicCookingUnits>)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
