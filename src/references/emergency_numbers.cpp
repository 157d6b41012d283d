#include "references/emergency_numbers.h"

#include <algorithm>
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

struct CountryPlace {
  std::size_t region;
  std::size_t country;
};

// Branches are built in file order; sorting them at the end stably is the same as inserting
// each item sorted after its equals.
void SortTree(std::vector<EmergencyItem>& items) {
  std::stable_sort(items.begin(), items.end(),
                   [](const auto& a, const auto& b) { return ListTextLess(a.text, b.text); });
  for (EmergencyItem& item : items) SortTree(item.children);
}

}  // namespace

std::vector<EmergencyItem> ReadEmergencyTree(const std::filesystem::path& path) {
  std::vector<EmergencyItem> regions;
  std::map<std::u16string, std::size_t, std::less<>> regionIndex;
  std::map<std::u16string, CountryPlace, std::less<>> countryIndex;
  ScanUtf16DataFile(path, [&](std::u16string_view line) {
    std::array<std::u16string_view, 4> tokens;
    const std::size_t count = FirstTabTokens(line, tokens);
    if (count == 0) return;
    auto region = regionIndex.find(tokens[0]);
    if (region == regionIndex.end()) {
      region = regionIndex.emplace(std::u16string(tokens[0]), regions.size()).first;
      regions.push_back(Item(std::u16string(tokens[0])));
    }
    if (count < 2) return;
    auto country = countryIndex.find(tokens[1]);
    if (country == countryIndex.end()) {
      auto& countries = regions[region->second].children;
      country =
          countryIndex
              .emplace(std::u16string(tokens[1]), CountryPlace{region->second, countries.size()})
              .first;
      countries.push_back(Item(std::u16string(tokens[1])));
    }
    if (count < 4) return;
    std::u16string service(tokens[2]);
    service.append(u": ").append(tokens[3]);
    regions[country->second.region].children[country->second.country].children.push_back(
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
