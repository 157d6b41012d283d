// What a translation adds to the start: loading the program's and Qt's translation, then the
// converter screen made, shown and painted once with every text looked up afresh, against the same
// in English. Reads the .qm files the build put in build/ (this program lives in build/bench/).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "datafile/folders.h"
#include "engine/locale_source.h"
#include "platform/page_stack.h"
#include "platform/program_translation.h"
#include "platform/screen_context.h"
#include "settings/app_settings.h"
#include "settings/file_registry.h"
#include "shell/converter_screen.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

Folders BuildData() {
  return {.data = (QApplication::applicationDirPath() + "/..").toStdString(), .documents = {}};
}

void BM_LoadTranslation(benchmark::State& state) {
  const Folders folders = BuildData();
  for (auto _ : state) {
    const ProgramTranslation translation({"de-DE"}, folders);
    if (translation.language().isEmpty()) state.SkipWithError("no velmora_de.qm in build/");
  }
}
BENCHMARK(BM_LoadTranslation)->Unit(benchmark::kMillisecond);

// Arg 0: English; 1: German, loaded for each start.
void BM_ConverterStart(benchmark::State& state) {
  const Folders folders = BuildData();
  FileRegistry store{std::filesystem::path{}};
  AppSettings settings;
  settings.store = &store;
  FixedLocale locale;
  PageStack stack;
  stack.resize(360, 640);
  stack.show();
  ScreenContext context{settings, locale, stack, folders, &LocalToday};
  stack.setPageStartedHook([](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdCancel);
  });
  const QStringList languages = state.range(0) == 0 ? QStringList{"en"} : QStringList{"de"};
  for (auto _ : state) {
    const ProgramTranslation translation(languages, folders);
    ConverterScreen screen(context);
    benchmark::DoNotOptimize(screen.exec(stack));
  }
}
BENCHMARK(BM_ConverterStart)->ArgName("german")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
