// The emergency numbers' reader on any file: regions, countries and services, sorted, below the
// numbers that work everywhere.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

#include "datafile/data_file.h"
#include "fuzz_support.h"
#include "references/emergency_numbers.h"
#include "references/list_text_order.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

bool Sorted(const EmergencyTree& tree, std::span<const EmergencyNode> nodes) {
  return std::is_sorted(nodes.begin(), nodes.end(), [&tree](const auto& a, const auto& b) {
    return ListTextLess(tree.Text(a), tree.Text(b));
  });
}

// Items below the top: a region's countries (depth 1) and a country's services (depth 2).
std::size_t CheckBranch(const EmergencyTree& tree, const EmergencyNode& node, int depth) {
  Require(!node.worldwide, "only the numbers that work everywhere are red");
  const auto children = tree.Children(node);
  Require(depth < 3 || children.empty(), "a service has nothing below it");
  Require(Sorted(tree, children), "each branch is sorted");
  std::size_t items = 1;
  for (const EmergencyNode& child : children) items += CheckBranch(tree, child, depth + 1);
  return items;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file =
      fuzz::WriteInput(kEmergencyNumbersFile, fuzz::AsText(data, size));

  const EmergencyTree tree = ReadEmergencyTree(file);
  const auto top = tree.Top();
  Require(!top.empty() && tree.Text(top[0]) == u"Worldwide" && tree.Children(top[0]).size() == 2,
          "the numbers that work everywhere come first");
  for (const EmergencyNode& number : tree.Children(top[0])) {
    Require(number.worldwide && tree.Children(number).empty(), "they are red leaves");
  }
  Require(Sorted(tree, top.subspan(1)), "the regions are sorted");
  std::size_t items = 0;
  for (const EmergencyNode& region : top.subspan(1)) {
    Require(!tree.Text(region).empty(), "a region has a name");
    items += CheckBranch(tree, region, 1);
  }
  Require(items <= 3 * kMaxDataLines, "at most a region, a country and a service per line");
  Require(items + 3 == tree.NodeCount(), "every item is in the tree once");
  return 0;
}
