#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

#include "datafile/data_file.h"

namespace {

constexpr int kLines = 10000;

// A data file of kLines tab-separated lines in a fresh temporary folder, removed afterwards.
class SampleFile {
 public:
  explicit SampleFile(bool utf16) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    std::string text;
    for (int i = 0; i < kLines; ++i) {
      text += "Country " + std::to_string(i) + "\t+" + std::to_string(i % 1000) +
              "\t00\tCaf\xC3\xA9 line with some width\r\n";
    }
    std::string bytes;
    if (utf16) {
      bytes = "\xFF\xFE";
      for (const char c : text) {  // the text is ASCII but for one character
        bytes.push_back(c);
        bytes.push_back('\0');
      }
    } else {
      bytes = text;
    }
    path_ = folder_ / "Sample.dat";
    std::ofstream(path_, std::ios::binary).write(bytes.data(), std::ssize(bytes));
  }
  ~SampleFile() {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path folder_;
  std::filesystem::path path_;
};

// Open, decode and split, as every decoded reader does before it looks at the fields.
void ReadAndSplit(benchmark::State& state, bool utf16) {
  const SampleFile sample(utf16);
  for (auto _ : state) {
    const auto text = velmora::ReadDataText(sample.path());
    std::size_t lines = 0;
    velmora::DataLines reader(*text, {.cutLongLines = true, .stopAtShortLine = true});
    while (const auto line = reader.Next()) {
      benchmark::DoNotOptimize(line->data());
      ++lines;
    }
    if (lines != kLines) state.SkipWithError("wrong number of lines");
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

void BM_ReadAndSplitEightBit(benchmark::State& state) {
  ReadAndSplit(state, false);
}
void BM_ReadAndSplitUtf16(benchmark::State& state) {
  ReadAndSplit(state, true);
}

// A UTF-16 file read whole, each line split into its first three tokens, as the city and
// emergency readers read theirs.
void BM_ScanUtf16Tokens(benchmark::State& state) {
  const SampleFile sample(true);
  for (auto _ : state) {
    std::size_t lines = 0;
    velmora::ScanUtf16DataFileTokens<3>(sample.path(),
                                        [&](std::span<const std::u16string_view> tokens) {
                                          benchmark::DoNotOptimize(tokens.data());
                                          ++lines;
                                        });
    if (lines != kLines) state.SkipWithError("wrong number of lines");
  }
  state.SetItemsProcessed(state.iterations() * kLines);
}

BENCHMARK(BM_ReadAndSplitEightBit)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndSplitUtf16)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScanUtf16Tokens)->Unit(benchmark::kMillisecond);

}  // namespace
