#include "references/area_codes.h"

#include <algorithm>

#include "datafile/data_file.h"
#include "engine/number_text.h"
#include "references/list_text_order.h"

namespace velmora {

namespace {

std::u16string Folded(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = FoldCase(c);
  return folded;
}

// A name cut to `length` units, without splitting a surrogate pair.
std::u16string_view CutName(std::u16string_view name, std::size_t length) {
  if (name.size() <= length) return name;
  const bool splitsPair = name[length - 1] >= 0xD800 && name[length - 1] <= 0xDBFF;
  return name.substr(0, splitsPair ? length - 1 : length);
}

}  // namespace

void AreaCodeBook::AddLine(std::u16string_view line) {
  const auto tokens = TabTokens(line);
  if (tokens.size() < 2) return;
  const std::u16string_view country = tokens[1];
  if (foldedCountries_.insert(Folded(country)).second) {
    countries_.emplace_back(country);
  }
  if (tokens.size() < 3) return;
  records_.emplace(std::u16string(country),
                   CityAreaCode{std::u16string(CutName(tokens[0], kCityNameLength)),
                                ParseIntegerText(tokens[2])});
}

std::vector<std::u16string> AreaCodeBook::Countries() const {
  std::vector<std::u16string> sorted = countries_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a, b); });
  return sorted;
}

std::vector<CityAreaCode> AreaCodeBook::CitiesOf(std::u16string_view country) const {
  std::vector<CityAreaCode> cities;
  const auto [first, last] = records_.equal_range(country);
  for (auto it = first; it != last; ++it) cities.push_back(it->second);
  std::stable_sort(cities.begin(), cities.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a.city, b.city); });
  return cities;
}

AreaCodeBook ReadAreaCodes(const std::filesystem::path& path) {
  AreaCodeBook book;
  ScanUtf16DataFile(path, [&book](std::u16string_view line) { book.AddLine(line); });
  return book;
}

}  // namespace velmora
