// The city area codes' reader on any file: the spinner's countries and each country's cities.
#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "datafile/data_file.h"
#include "fuzz_support.h"
#include "references/area_codes.h"
#include "references/list_text_order.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

// Countries whose cities are looked at: enough for every path, few enough to stay quick.
constexpr std::size_t kCountriesLookedAt = 16;

bool SameTextIgnoringCase(std::u16string_view a, std::u16string_view b) {
  return std::ranges::equal(a, b, {}, FoldCase, FoldCase);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput(kAreaCodesFile, fuzz::AsText(data, size));

  const AreaCodeBook book = ReadAreaCodes(file);
  const auto countries = book.Countries();
  Require(countries.size() <= kMaxDataLines, "a country per line at most");
  Require(std::is_sorted(countries.begin(), countries.end(),
                         [](const auto& a, const auto& b) { return ListTextLess(a, b); }),
          "the countries are sorted as the spinner sorts");
  for (std::size_t i = 0; i < countries.size(); ++i) {
    Require(!countries[i].empty(), "a country has a name");
    Require(i == 0 || !SameTextIgnoringCase(countries[i - 1], countries[i]),
            "a country differing only in case is listed once");
    if (i >= kCountriesLookedAt) continue;
    const auto cities = book.CitiesOf(countries[i]);
    Require(
        std::is_sorted(cities.begin(), cities.end(),
                       [](const auto& a, const auto& b) { return ListTextLess(a.city, b.city); }),
        "the cities are sorted as the list sorts");
    for (const CityAreaCode& city : cities) {
      Require(!city.city.empty() && city.city.size() <= kCityNameLength, "a city name is cut");
    }
  }
  return 0;
}
