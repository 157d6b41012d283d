#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/locale_source.h"
#include "engine/number_text.h"
#include "engine/system_locale.h"
#include "engine/unit_category.h"
#include "settings/app_settings.h"
#include "settings/settings_selection.h"

namespace velmora {
namespace {

class FixedLocale : public LocaleSource {
 public:
  LocaleNumberFields NumberFields() const override { return {}; }
};

constexpr int kSpeed = 6;
constexpr int kKmPerHour = 3;
constexpr int kMph = 6;

void BM_Convert(benchmark::State& state) {
  AppSettings settings;
  SettingsSelection selection(settings);
  auto speed = CreateUnitCategory(kSpeed, selection);
  double value = 100.0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(speed->Convert(value, kKmPerHour, kMph));
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Convert);

// One "To:" box update: the conversion plus its display text.
void BM_ConvertAndFormat(benchmark::State& state) {
  const bool group = state.range(0) != 0;
  const int deciSize = static_cast<int>(state.range(1));
  AppSettings settings;
  SettingsSelection selection(settings);
  auto speed = CreateUnitCategory(kSpeed, selection);
  const FixedLocale locale;
  double value = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FormatResultText(speed->Convert(value, kKmPerHour, kMph), deciSize, group, locale));
  }
}
BENCHMARK(BM_ConvertAndFormat)
    ->ArgNames({"group", "decisize"})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Args({0, 0})
    ->Args({1, 0});

// Unlimited places, grouped, for a result of about ten to the power of the argument.
template <typename Locale>
void ConvertAndFormatGrouped(benchmark::State& state) {
  AppSettings settings;
  SettingsSelection selection(settings);
  auto speed = CreateUnitCategory(kSpeed, selection);
  const Locale locale;
  double value = 1.2345678 * std::pow(10.0, static_cast<double>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FormatResultText(speed->Convert(value, kKmPerHour, kMph), 0, true, locale));
  }
}

void BM_ConvertAndFormatGroupedMagnitude(benchmark::State& state) {
  ConvertAndFormatGrouped<FixedLocale>(state);
}
BENCHMARK(BM_ConvertAndFormatGroupedMagnitude)->ArgName("e")->Arg(3)->Arg(15)->Arg(100)->Arg(300);

// The user's real locale, which grouping looks up afresh for every text.
void BM_ConvertAndFormatSystemLocale(benchmark::State& state) {
  ConvertAndFormatGrouped<SystemLocale>(state);
}
BENCHMARK(BM_ConvertAndFormatSystemLocale)->ArgName("e")->Arg(3)->Arg(6)->Arg(15)->Arg(300);

// The screens' plain result, four places: the real locale is looked up for its decimal comma.
void BM_ConvertAndFormatScreenLocale(benchmark::State& state) {
  AppSettings settings;
  SettingsSelection selection(settings);
  auto speed = CreateUnitCategory(kSpeed, selection);
  const SystemLocale locale(SystemLocale::Point::LocaleComma);
  double value = 1234.5678;
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        FormatResultText(speed->Convert(value, kKmPerHour, kMph), 2, false, locale));
  }
}
BENCHMARK(BM_ConvertAndFormatScreenLocale);

}  // namespace
}  // namespace velmora
