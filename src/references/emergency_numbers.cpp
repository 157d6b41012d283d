#include "references/emergency_numbers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <string_view>

#include "datafile/data_file.h"
#include "references/list_text_order.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr int kWorldwideNumberCount = 2;

EmergencyItem Item(std::u16string text, bool worldwide = false) {
  return {std::move(text), worldwide, {}};
}

// Unit for unit, as memcmp compares: far quicker than the traits' loop on every line.
bool SameText(std::u16string_view a, std::u16string_view b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

struct CountryPlace {
  std::size_t region;
  std::size_t country;
};

// Branches are built in file order; sorting them at the end stably is the same as inserting
// each item sorted after its equals.
void SortBranch(std::vector<EmergencyItem>& items) {
  const auto less = [](const auto& a, const auto& b) { return ListTextLess(a.text, b.text); };
  // The file comes sorted, mostly.
  if (std::is_sorted(items.begin(), items.end(), less)) return;
  // Most branches hold a few items, which sorted by insertion need no buffer.
  constexpr std::size_t kFew = 16;
  if (items.size() > kFew) {
    std::stable_sort(items.begin(), items.end(), less);
    return;
  }
  for (auto next = items.begin(); next != items.end(); ++next) {
    std::rotate(std::upper_bound(items.begin(), next, *next, less), next, next + 1);
  }
}

void SortTree(std::vector<EmergencyItem>& items) {
  SortBranch(items);
  for (EmergencyItem& item : items) SortTree(item.children);
}

}  // namespace

std::vector<EmergencyItem> ReadEmergencyTree(const std::filesystem::path& path) {
  std::vector<EmergencyItem> regions;
  std::map<std::u16string, std::size_t, std::less<>> regionIndex;
  std::map<std::u16string, CountryPlace, std::less<>> countryIndex;
  // A country's lines come together, so most lines name the region and country before them.
  std::u16string_view lastRegionName;
  std::u16string_view lastCountryName;
  std::size_t lastRegion = 0;
  CountryPlace lastCountry{};
  ScanUtf16DataFile(path, [&](std::u16string_view line) {
    std::array<std::u16string_view, 4> tokens;
    const std::size_t count = FirstTabTokens(line, tokens);
    if (count == 0) return;
    if (!SameText(tokens[0], lastRegionName)) {
      auto region = regionIndex.find(tokens[0]);
      if (region == regionIndex.end()) {
        region = regionIndex.emplace(std::u16string(tokens[0]), regions.size()).first;
        regions.push_back(Item(std::u16string(tokens[0])));
      }
      lastRegionName = tokens[0];
      lastRegion = region->second;
      lastCountryName = {};
    }
    if (count < 2) return;
    if (!SameText(tokens[1], lastCountryName)) {
      auto country = countryIndex.find(tokens[1]);
      if (country == countryIndex.end()) {
        auto& countries = regions[lastRegion].children;
        country =
            countryIndex
                .emplace(std::u16string(tokens[1]), CountryPlace{lastRegion, countries.size()})
                .first;
        countries.push_back(Item(std::u16string(tokens[1])));
      }
      lastCountryName = tokens[1];
      lastCountry = country->second;
    }
    if (count < 4) return;
    std::u16string service;
    service.reserve(tokens[2].size() + 2 + tokens[3].size());
    service.append(tokens[2]).append(u": ").append(tokens[3]);
    regions[lastCountry.region].children[lastCountry.country].children.push_back(
        Item(std::move(service)));
  });
  SortTree(regions);
  EmergencyItem worldwide = Item(std::u16string(LoadResourceString(kStrWorldwide)));
  for (int number = 0; number < kWorldwideNumberCount; ++number) {
    worldwide.children.push_back(
        Item(std::u16string(LoadResourceString(kStrWorldwideNumberFirst + number)), true));
  }
  SortTree(worldwide.children);
  regions.insert(regions.begin(), std::move(worldwide));
  return regions;
}

}  // namespace velmora
