// How long the two picture topics take to open with the data and picture libraries of the build
// tree (made, files read, libraries registered, painted once, closed), how long the care labels
// take to repaint after a scroll by one page, and how long they take to open and to scroll
// through with the costliest libraries the program accepts. Offscreen unless QT_QPA_PLATFORM says
// otherwise.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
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

// A care label library of the program's picture numbers, each picture drawn the costliest way
// the program still draws (long strokes across the whole picture), or one that only counting its
// cost takes long (a shape drawn by reference over a thousand times); beside the care labels of
// the build tree.
class CostlyLabels {
 public:
  explicit CostlyLabels(bool referenced) {
    const QDir data(QString::fromStdString(BuildData().string()));
    QFile::copy(data.filePath("wLabels.dat"), folder_.filePath("wLabels.dat"));
    const QDir sources(QStringLiteral(VELMORA_SOURCE_DIR "/data/labels"));
    QString qrc = "<RCC><qresource prefix=\"/\">";
    for (const QString& name : sources.entryList({"*.svg"})) {
      Write(name, referenced ? Referenced() : Strokes());
      qrc += "<file>" + name + "</file>";
    }
    Write("labels.qrc", qrc + "</qresource></RCC>");
    QProcess::execute(QStringLiteral(VELMORA_RCC),
                      {"--binary", "--no-compress", folder_.filePath("labels.qrc"), "-o",
                       folder_.filePath("wLabels.rcc")});
  }
  std::filesystem::path path() const { return folder_.path().toStdString(); }

 private:
  static QString Svg(const QString& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"32\" height=\"32\" viewBox=\"0 0 32 32\">" +
           body + "</svg>";
  }
  // Just under the cost the program draws.
  static QString Strokes() {
    QString path = "M0,0";
    for (int i = 1; i < 495; ++i) path += QString(" L%1,%2").arg(i * 13 % 32).arg(i * 7 % 32);
    return Svg("<path d=\"" + path + "\" fill=\"none\" stroke=\"#000\" stroke-width=\"3\"/>");
  }
  static QString Referenced() {
    QString body = "<path id=\"a0\" d=\"M0,0 L32,32\" stroke=\"#000\"/>";
    for (int level = 1; level <= 4; ++level) {
      body += QString("<g id=\"a%1\">").arg(level);
      for (int i = 0; i < 10; ++i) body += QString("<use xlink:href=\"#a%1\"/>").arg(level - 1);
      body += "</g>";
    }
    return Svg(body);
  }
  void Write(const QString& name, const QString& text) {
    QFile file(folder_.filePath(name));
    if (file.open(QIODevice::WriteOnly)) file.write(text.toUtf8());
  }

  QTemporaryDir folder_;
};

// Opened and painted once, then every page of the list scrolled into view and painted.
void BM_CostlyLibrary(benchmark::State& state, bool referenced) {
  const CostlyLabels labels(referenced);
  Bench bench;
  bench.context.folders.data = labels.path();
  double scrolledMs = 0;
  bench.stack.setPageStartedHook([&scrolledMs](FullScreenDialog& page) {
    benchmark::DoNotOptimize(page.grab());
    EdgeListView& list = *static_cast<TopicPage&>(page).list();
    QScrollBar& bar = *list.verticalScrollBar();
    QElapsedTimer clock;
    clock.start();
    while (bar.value() < bar.maximum()) {
      bar.setValue(bar.value() + bar.pageStep());
      benchmark::DoNotOptimize(list.viewport()->grab());
    }
    scrolledMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    page.done(kIdOk);
  });
  double worstScroll = 0;
  for (auto _ : state) {
    CareLabelsDialog topic(bench.context);
    topic.exec(bench.stack);
    worstScroll = std::max(worstScroll, scrolledMs);
  }
  state.counters["scroll_through_ms"] = worstScroll;
}

BENCHMARK(BM_Open<CareLabelsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Open<VoltagesSocketsDialog>)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CareLabelsScrollRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CostlyLibrary, strokes, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CostlyLibrary, referenced, true)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmora
