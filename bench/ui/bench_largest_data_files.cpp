// How long a reference topic takes to open, and how much memory the program and velmora-cli
// reach, with the largest data file of each shape the readers accept: kMaxDataLines lines that
// fill kMaxDataFileBytes. A topic is made, its file read, shown and painted once, then closed;
// velmora-cli prints the same list. Offscreen unless QT_QPA_PLATFORM says otherwise.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "datafile/program_folder.h"
#include "engine/locale_source.h"
#include "platform/edge_list_view.h"
#include "platform/full_screen_dialog.h"
#include "platform/page_stack.h"
#include "platform/screen_context.h"
#include "platform/spin_list_box.h"
#include "references/reference_topics.h"
#include "references/ui/topic_page.h"
#include "references/ui/topic_screens.h"
#include "settings/app_settings.h"

extern char** environ;

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// One shape of data file: the topic that shows it, the file, the velmora-cli words that print
// the list the topic opens with, and line `i` of the largest accepted file, `width` characters
// long before its line end, with `lines` lines (0: kMaxDataLines) filling kMaxDataFileBytes.
struct Shape {
  int topic;
  const char* file;
  std::vector<std::string> cliWords;
  bool utf16;
  std::string (*line)(std::size_t i, std::size_t width);
  std::size_t lines = 0;
  int entry = 0;  // the spinner entry shown after the opening
};

std::string Padded(std::string text, std::size_t width, char fill = 'x') {
  if (text.size() < width) text.append(width - text.size(), fill);
  return text.substr(0, width);
}

const Shape kShapes[] = {
    {kTopicCookingUnits,
     "MetricCook.dat",
     {"12", "0"},
     false,
     [](std::size_t i, std::size_t width) {
       if (i == 0) return Padded("Unit\tEquals\tAmount", width);
       return Padded("unit " + std::to_string(i) + "\tsome other unit\t", width, '5');
     }},
    // Rows of five cells, each as long as a cell shows, in the second cooking table.
    {kTopicCookingUnits,
     "UsFluidCook.dat",
     {"12", "1"},
     false,
     [](std::size_t i, std::size_t width) {
       const std::string cell(width / 5, static_cast<char>('a' + i % 26));
       return Padded(cell + "\t" + cell + "\t" + cell + "\t" + cell + "\t" + cell, width);
     },
     kMaxDataFileBytes / (5 * (kMaxCellLength + 1)),
     1},
    {kTopicDialingCodes,
     "Countries.dat",
     {"0"},
     false,
     [](std::size_t i, std::size_t width) {
       return Padded(Padded("Country " + std::to_string(i), 41, ' ') + std::to_string(i), width,
                     '0');
     }},
    {kTopicCountryCodes,
     "CountryAbbr.dat",
     {"3"},
     false,
     [](std::size_t i, std::size_t width) {
       return Padded(Padded("Country " + std::to_string(i), 50, ' ') + "XY", width, 'Z');
     }},
    // Every line a country of its own: the spinner holds them all.
    {kTopicAreaCodes,
     "CityArea.dat",
     {"1"},
     true,
     [](std::size_t i, std::size_t width) {
       return Padded("City\tCountry " + std::to_string(i) + "\t", width, '7');
     }},
    // One country's cities: the list holds them all.
    {kTopicAreaCodes,
     "CityArea.dat",
     {"1", "0"},
     true,
     [](std::size_t i, std::size_t width) {
       return Padded("City " + std::to_string(i) + "\tCountry\t", width, '7');
     }},
    {kTopicEmergencyNumbers,
     "EmerNums.dat",
     {"2"},
     true,
     [](std::size_t i, std::size_t width) {
       return Padded("R" + std::to_string(i % 10) + "\tC" + std::to_string(i) + "\tS\t", width,
                     '1');
     }},
    // A screenful of regions with names that fill the file.
    {kTopicEmergencyNumbers,
     "EmerNums.dat",
     {"2"},
     true,
     [](std::size_t i, std::size_t width) {
       return Padded("Region " + std::to_string(i) + " ", width, 'r');
     },
     32},
    {kTopicCareLabels,
     "wLabels.dat",
     {"5", "0"},
     false,
     [](std::size_t i, std::size_t width) {
       if (i == 0) return Padded("000000Washing", width, ' ');
       return Padded("101110Machine wash, line " + std::to_string(i) + " ", width, 'w');
     }},
};

// The build tree's top folder (this program lies in its bench/): velmora-cli and the picture
// libraries lie there.
std::filesystem::path BuildFolder() {
  return ProgramFolder().parent_path();
}

// A data folder of the shipped files and libraries with one file replaced by the largest of its
// shape; removed afterwards.
class LargestData {
 public:
  explicit LargestData(const Shape& shape) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const auto shipped = (std::filesystem::path(__FILE__).parent_path() / "../../data");
    for (const auto& entry : std::filesystem::directory_iterator(shipped)) {
      if (entry.path().extension() == ".dat") {
        std::filesystem::copy_file(entry.path(), folder_ / entry.path().filename());
      }
    }
    for (const char* library : {"wLabels.rcc", "wPlugs.rcc"}) {
      std::filesystem::copy_file(BuildFolder() / library, folder_ / library);
    }
    Write(shape);
  }
  ~LargestData() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& folder() const { return folder_; }

 private:
  void Write(const Shape& shape) {
    const std::size_t unit = shape.utf16 ? 2 : 1;
    const std::size_t ending = shape.utf16 ? 2 : 1;  // CR LF, LF
    const std::size_t mark = shape.utf16 ? 2 : 0;
    const std::size_t lines = shape.lines ? shape.lines : kMaxDataLines;
    const std::size_t width = (kMaxDataFileBytes - mark) / unit / lines - ending;
    std::string text;
    for (std::size_t i = 0; i < lines; ++i) {
      text += shape.line(i, width) + (shape.utf16 ? "\r\n" : "\n");
    }
    std::string bytes = shape.utf16 ? "\xFF\xFE" : "";
    for (const char c : text) {
      bytes.push_back(c);
      if (shape.utf16) bytes.push_back('\0');
    }
    std::ofstream(folder_ / shape.file, std::ios::binary).write(bytes.data(), std::ssize(bytes));
  }

  std::filesystem::path folder_;
};

// The process's peak resident size in MB since the last reset.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == "VmHWM:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
  }
  return 0;
}

void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void BM_Open(benchmark::State& state, const Shape& shape) {
  const LargestData data(shape);
  AppSettings settings;
  FixedLocale locale;
  PageStack stack;
  stack.resize(360, 640);
  stack.show();
  ScreenContext context{settings, locale, stack, Folders{data.folder(), {}}, &LocalToday};
  stack.setPageStartedHook([&shape](FullScreenDialog& page) {
    if (shape.entry) static_cast<TopicPage&>(page).spinner()->step(shape.entry);
    benchmark::DoNotOptimize(page.grab());
    page.done(kIdOk);
  });
  double peak = 0;
  for (auto _ : state) {
    ResetPeak();
    benchmark::DoNotOptimize(MakeTopicScreen(context, shape.topic)->exec(stack));
    peak = std::max(peak, PeakMegabytes());
  }
  state.counters["peak_MB"] = peak;
}

// velmora-cli printing the list, its output thrown away, started through peak_rss.
void BM_Cli(benchmark::State& state, const Shape& shape) {
  const LargestData data(shape);
  const std::string helper = (ProgramFolder() / "peak_rss").string();
  std::vector<std::string> words = {helper, (BuildFolder() / "velmora-cli").string(), "reference",
                                    "--data", data.folder().string()};
  words.insert(words.end(), shape.cliWords.begin(), shape.cliWords.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  long peakKib = 0;
  for (auto _ : state) {
    int report[2];
    if (::pipe(report) != 0) break;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, report[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, report[0]);
    pid_t pid = 0;
    const bool started =
        posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(report[1]);
    std::string text;
    char chunk[256];
    for (ssize_t n; (n = ::read(report[0], chunk, sizeof chunk)) > 0;) text.append(chunk, n);
    ::close(report[0]);
    int status = 1;
    if (started) ::waitpid(pid, &status, 0);
    long kib = 0;
    if (!started || status != 0 || std::sscanf(text.c_str(), "peak_kib %ld", &kib) != 1) {
      state.SkipWithError("velmora-cli failed");
      break;
    }
    peakKib = std::max(peakKib, kib);
  }
  state.counters["peak_MB"] = static_cast<double>(peakKib) / 1024;
}

const bool kRegistered = [] {
  for (const Shape& shape : kShapes) {
    std::string name = shape.file;
    if (shape.lines) name += "-" + std::to_string(shape.lines) + "-lines";
    for (std::size_t w = 1; w < shape.cliWords.size(); ++w) name += "/" + shape.cliWords[w];
    benchmark::RegisterBenchmark(("Open/" + name).c_str(), BM_Open, shape)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("Cli/" + name).c_str(), BM_Cli, shape)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}();

}  // namespace
}  // namespace velmora
