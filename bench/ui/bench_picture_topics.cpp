// How long the two picture topics take to open with the data and picture libraries of the build
// tree (made, files read, libraries registered, painted once, closed), and how long the care
// labels take to repaint after a scroll by one page. Offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QScrollBar>
#include <filesystem>

#include "datafile/program_folder.h"
#include "engine/locale_source.h"
#include "platform/edge_list_view.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "references/ui/care_labels_dialog.h"
#include "references/ui/voltages_sockets_dialog.h"
#include "settings/app_settings.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// The build tree's top folder (this program lies in its bench/), where the data files and the
// libraries lie beside the program.
std::filesystem::path BuildData() {
  return ProgramFolder().parent_path();
}

struct Bench {
  Bench() {
    stack.resize(360, 640);
    stack.show();
  }
  AppSettings settings;
  FixedLocale locale;
  PageStack stack;
  ScreenContext context{settings, locale, stack, Folders{BuildData(), {}}, &LocalToday};
};

template <class Topic>
void BM_Open(benchmark::State& state) {
  Bench bench;
  bench.stack.setPageStartedHook([](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdOk);
  });
  for (auto _ : state) {
    Topic topic(bench.context);
    benchmark::DoNotOptimize(topic.exec(bench.stack));
  }
}

void BM_CareLabelsScrollRepaint(benchmark::State& state) {
  Bench bench;
  bench.stack.setPageStartedHook([&state](FullScreenDialog& page) {
    EdgeListView& list = *static_cast<TopicPage&>(page).list();
    if (list.rowCount() < 30) state.SkipWithError("the care labels of the build tree are missing");
    QScrollBar& bar = *list.verticalScrollBar();
    for (auto _ : state) {
      bar.setValue(bar.value() >= bar.maximum() ? 0 : bar.value() + bar.pageStep());
      benchmark::DoNotOptimize(list.viewport()->grab());
    }
    page.done(kIdOk);
  });
  CareLabelsDialog topic(bench.context);
  topic.exec(bench.stack);
}

BENCHMARK(BM_Open<CareLabelsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<VoltagesSocketsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareLabelsScrollRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
