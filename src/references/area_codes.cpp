#include "references/area_codes.h"

#include <algorithm>
#include <array>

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

std::vector<CityAreaCode>& AreaCodeBook::RecordsOf(std::u16string_view country) {
  if (!records_.empty() && country == lastCountry_) return records_[last_];
  auto found = spellings_.find(country);
  if (found == spellings_.end()) {
    // A spelling met before has its entry already.
    if (foldedCountries_.insert(Folded(country)).second) countries_.emplace_back(country);
    found = spellings_.emplace(std::u16string(country), records_.size()).first;
    records_.emplace_back();
  }
  lastCountry_ = country;
  last_ = found->second;
  return records_[last_];
}

void AreaCodeBook::AddLine(std::u16string_view line) {
  std::array<std::u16string_view, 3> tokens;
  const std::size_t count = FirstTabTokens(line, tokens);
  if (count < 2) return;
  std::vector<CityAreaCode>& records = RecordsOf(tokens[1]);
  if (count < 3) return;
  records.push_back(CityAreaCode{std::u16string(CutName(tokens[0], kCityNameLength)),
                                 ParseIntegerText(tokens[2])});
}

std::vector<std::u16string> AreaCodeBook::Countries() const {
  std::vector<std::u16string> sorted = countries_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a, b); });
  return sorted;
}

std::vector<CityAreaCode> AreaCodeBook::CitiesOf(std::u16string_view country) const {
  const auto found = spellings_.find(country);
  if (found == spellings_.end()) return {};
  std::vector<CityAreaCode> cities = records_[found->second];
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
