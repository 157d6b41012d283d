#include "references/area_codes.h"

#include <algorithm>
#include <array>
#include <cstring>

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

// Whether the second field of `line` (after the run of tabs that follows its first) is exactly
// `country`: the question asked of nearly every line, answered without splitting the line.
bool SecondFieldIs(std::u16string_view line, std::u16string_view country) {
  if (country.empty()) return false;
  std::size_t at = FindLowUnit(line, u'\t');
  if (at == 0 || at == std::u16string_view::npos) return false;
  while (at < line.size() && line[at] == u'\t') ++at;
  const std::size_t end = at + country.size();
  return end <= line.size() && (end == line.size() || line[end] == u'\t') &&
         std::memcmp(line.data() + at, country.data(), country.size() * sizeof(char16_t)) == 0;
}

}  // namespace

AreaCodeBook::AreaCodeBook(std::shared_ptr<RefDataFile> file)
    : file_(std::move(file)), units_(file_->Units()) {
  ScanUtf16Units(units_, [this](std::u16string_view line) { AddLine(line); });
}

std::size_t AreaCodeBook::SpellingOf(std::u16string_view country) {
  const auto [found, added] = spellings_.emplace(country, spellings_.size());
  // A spelling met before has its entry already.
  if (added && foldedCountries_.insert(Folded(country)).second) countries_.push_back(country);
  return found->second;
}

void AreaCodeBook::AddLine(std::u16string_view line) {
  const auto begin = static_cast<std::size_t>(line.data() - units_.data());
  const std::size_t end = begin + line.size();
  // The file holds a country's cities together, so most lines extend the run before them.
  if (!runs_.empty() && SecondFieldIs(line, lastSpelling_)) {
    runs_.back().end = end;
    return;
  }
  std::array<std::u16string_view, 2> tokens;
  if (FirstTabTokens(line, tokens) < 2) return;
  runs_.push_back({SpellingOf(tokens[1]), begin, end});
  lastSpelling_ = tokens[1];
}

std::vector<std::u16string> AreaCodeBook::Countries() const {
  std::vector<std::u16string> sorted(countries_.begin(), countries_.end());
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a, b); });
  return sorted;
}

std::vector<CityAreaCode> AreaCodeBook::CitiesOf(std::u16string_view country) const {
  const auto found = spellings_.find(country);
  if (found == spellings_.end()) return {};
  std::vector<CityAreaCode> cities;
  for (const Run& run : runs_) {
    if (run.spelling != found->second) continue;
    ScanUtf16Units(
        units_.substr(run.begin, run.end - run.begin + 1), [&cities](std::u16string_view line) {
          std::array<std::u16string_view, 3> tokens;
          if (FirstTabTokens(line, tokens) < 3) return;
          cities.push_back(CityAreaCode{std::u16string(CutName(tokens[0], kCityNameLength)),
                                        ParseIntegerText(tokens[2])});
        });
  }
  std::stable_sort(cities.begin(), cities.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a.city, b.city); });
  return cities;
}

AreaCodeBook ReadAreaCodes(const std::filesystem::path& path) {
  auto file = std::make_shared<RefDataFile>();
  file->Open(path);
  return AreaCodeBook(std::move(file));
}

}  // namespace velmora
