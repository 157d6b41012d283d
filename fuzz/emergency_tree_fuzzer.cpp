// The emergency numbers' reader on any file: regions, countries and services, sorted, below the
// numbers that work everywhere.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "datafile/data_file.h"
#include "fuzz_support.h"
#include "references/emergency_numbers.h"
#include "references/list_text_order.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

bool Sorted(const std::vector<EmergencyItem>& items, std::size_t from) {
  return std::is_sorted(items.begin() + static_cast<std::ptrdiff_t>(from), items.end(),
                        [](const auto& a, const auto& b) { return ListTextLess(a.text, b.text); });
}

// Items below the top: a region's countries (depth 1) and a country's services (depth 2).
std::size_t CheckBranch(const EmergencyItem& item, int depth) {
  Require(!item.worldwide, "only the numbers that work everywhere are red");
  Require(depth < 3 || item.children.empty(), "a service has nothing below it");
  Require(Sorted(item.children, 0), "each branch is sorted");
  std::size_t items = 1;
  for (const EmergencyItem& child : item.children) items += CheckBranch(child, depth + 1);
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file =
      fuzz::WriteInput(kEmergencyNumbersFile, fuzz::AsText(data, size));

  const auto tree = ReadEmergencyTree(file);
  Require(!tree.empty() && tree[0].text == u"Worldwide" && tree[0].children.size() == 2,
          "the numbers that work everywhere come first");
  for (const EmergencyItem& number : tree[0].children) {
    Require(number.worldwide && number.children.empty(), "they are red leaves");
  }
  Require(Sorted(tree, 1), "the regions are sorted");
  std::size_t items = 0;
  for (std::size_t i = 1; i < tree.size(); ++i) {
    Require(!tree[i].text.empty(), "a region has a name");
    items += CheckBranch(tree[i], 1);
  }
  Require(items <= 3 * kMaxDataLines, "at most a region, a country and a service per line");
  return 0;
}
