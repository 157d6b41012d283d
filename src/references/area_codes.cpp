#include "references/area_codes.h"

#include <algorithm>
#include <array>
#include <span>

#include "datafile/data_file.h"
#include "engine/number_text.h"
#include "references/list_text_order.h"

namespace velmora {

namespace {

// A name cut to `length` code units, without splitting a surrogate pair.
std::u16string_view CutName(std::u16string_view name, std::size_t length) {
  if (name.size() <= length) return name;
  const bool splitsPair = name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF;
  return name.substr(0, splitsPair ? length - 1 : length);
}

std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  std::ranges::transform(folded, folded.begin(), FoldCase);
  return folded;
}

}  // namespace

AreaCodeBook::AreaCodeBook(const std::filesystem::path& path, AreaCodeContent content) {
  const bool withCities = content == AreaCodeContent::kCountriesAndCities;
  // The file holds a country's cities together, so most lines name the country before them.
  std::u16string lastCountry;
  std::uint32_t lastSpelling = 0;
  ScanUtf16DataFileTokens<3>(path, [&](std::span<const std::u16string_view> tokens) {
    if (tokens.size() < 2) return;
    if (!std::ranges::equal(tokens[1], lastCountry)) {
      lastCountry.assign(tokens[1]);
      // A list of the countries needs no spellings: the entries alone.
      if (withCities) {
        lastSpelling = SpellingOf(tokens[1]);
      } else {
        AddEntry(tokens[1]);
      }
    }
    if (!withCities || tokens.size() < 3) return;
    const std::u16string_view city = CutName(tokens[0], kCityNameLength);
    records_.push_back({lastSpelling, static_cast<std::uint32_t>(cities_.size()),
                        static_cast<std::uint32_t>(city.size()), ParseIntegerText(tokens[2])});
    cities_.append(city);
  });
}

std::uint32_t AreaCodeBook::SpellingOf(std::u16string_view country) {
  const auto [found, added] =
      spellings_.emplace(country, static_cast<std::uint32_t>(spellings_.size()));
  // A spelling met before has its entry already.
  if (added) AddEntry(country);
  return found->second;
}

void AreaCodeBook::AddEntry(std::u16string_view country) {
  if (foldedCountries_.insert(Folded(country)).second) countries_.emplace_back(country);
}

std::vector<std::u16string> AreaCodeBook::Countries() const {
  std::vector<std::u16string> sorted = countries_;
  std::ranges::stable_sort(sorted, ListTextLess);
  return sorted;
}

std::vector<CityAreaCode> AreaCodeBook::CitiesOf(std::u16string_view country) const {
  const auto found = spellings_.find(country);
  if (found == spellings_.end()) return {};
  std::vector<CityAreaCode> cities;
  for (const Record& record : records_) {
    if (record.spelling != found->second) continue;
    cities.push_back(
        {std::u16string(std::u16string_view(cities_).substr(record.cityBegin, record.cityLength)),
         record.code});
  }
  std::stable_sort(cities.begin(), cities.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a.city, b.city); });
  return cities;
}

AreaCodeBook ReadAreaCodes(const std::filesystem::path& path) {
  return AreaCodeBook(path);
}

}  // namespace velmora
