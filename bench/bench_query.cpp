#include <benchmark/benchmark.h>

#include "datafile/folders.h"
#include "engine/locale_source.h"
#include "engine/unit_words.h"
#include "query/plain_query.h"
#include "query/query_answer.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

// A whole plain-words query: read, answered and worded, as velmora-cli and the desktop's search
// answer it. The currency list is not needed for these words and so never read.
void BM_Query(benchmark::State& state, std::u16string_view text) {
  QueryCurrencies currencies{std::filesystem::path()};
  const FixedLocale locale;
  const Folders folders;
  ReadPlainQuery(text, currencies);  // the word index is made once, on first use
  for (auto _ : state) {
    const QueryReading reading = ReadPlainQuery(text, currencies);
    const QueryAnswer answer =
        AnswerQuery(std::get<PlainQuery>(reading), ResultOptions{}, locale, folders);
    benchmark::DoNotOptimize(answer.rows.front().Text());
  }
}
BENCHMARK_CAPTURE(BM_Query, kmh_to_mph, u"100 km/h to mph");
BENCHMARK_CAPTURE(BM_Query, spelled_out, u"100 kilometers per hour in miles per hour");
BENCHMARK_CAPTURE(BM_Query, every_unit, u"100 km/h");

// The Find Unit list for one typed text.
void BM_FindUnits(benchmark::State& state, std::u16string_view text) {
  FindUnits(text);
  for (auto _ : state) benchmark::DoNotOptimize(FindUnits(text));
}
BENCHMARK_CAPTURE(BM_FindUnits, km, u"km");
BENCHMARK_CAPTURE(BM_FindUnits, hour, u"hour");

}  // namespace
}  // namespace velmora
