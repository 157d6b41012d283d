#include "references/area_codes.h"

#include <algorithm>
#include <array>
#include <span>

#include "datafile/data_file.h"
#include "engine/number_text.h"
#include "references/list_text_order.h"

namespace velmora {

namespace {

// A name cut to `length` units, without splitting a surrogate pair.
std::u16string_view CutName(std::u16string_view name, std::size_t length) {
  if (name.size() <= length) return name;
  const bool splitsPair = name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF;
  return name.substr(0, splitsPair ? length - 1 : length);
}

}  // namespace

AreaCodeBook::AreaCodeBook(const std::filesystem::path& path, AreaCodeContent content) {
  const bool withCities = content == AreaCodeContent::kCountriesAndCities;
  // The file holds a country's cities together, so most lines name the country before them.
  std::u16string lastCountry;
  std::uint32_t lastSpelling = 0;
  // The list of the countries does not look for the codes.
  std::array<std::u16string_view, 3> found;
  const std::span<std::u16string_view> wanted(found.data(), withCities ? 3 : 2);
  Utf16LineReader(path).ForEachLine(wanted, [&](const Utf16Line& line) {
    const std::span<const std::u16string_view> tokens(found.data(), line.tokens);
    if (tokens.size() < 2) return;
    if (!SameUnits(tokens[1], lastCountry)) {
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
  if (2 * (countries_.size() + 1) > entrySlots_.size()) {
    std::vector<std::uint32_t> slots(2 * entrySlots_.size());
    for (std::size_t entry = 0; entry < countries_.size(); ++entry) {
      EntrySlot(slots, countries_[entry]) = static_cast<std::uint32_t>(entry + 1);
    }
    entrySlots_ = std::move(slots);
  }
  std::uint32_t& slot = EntrySlot(entrySlots_, country);
  if (slot != 0) return;
  countries_.emplace_back(country);
  slot = static_cast<std::uint32_t>(countries_.size());
}

std::uint32_t& AreaCodeBook::EntrySlot(std::vector<std::uint32_t>& slots,
                                       std::u16string_view country) const {
  std::uint32_t hash = 2166136261u;
  for (const char16_t unit : country) hash = (hash ^ FoldCase(unit)) * 16777619u;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    if (slots[i] == 0 || SameTextIgnoringCase(countries_[slots[i] - 1], country)) return slots[i];
  }
}

std::vector<std::u16string> AreaCodeBook::Countries() const {
  // The places sorted, not the texts: each text is then copied once, in its place.
  std::vector<std::uint32_t> order(countries_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
  std::stable_sort(order.begin(), order.end(), [this](std::uint32_t a, std::uint32_t b) {
    return ListTextLess(countries_[a], countries_[b]);
  });
  std::vector<std::u16string> sorted;
  sorted.reserve(order.size());
  for (const std::uint32_t entry : order) sorted.push_back(countries_[entry]);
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
