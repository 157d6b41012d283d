#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kEmergencyNumbersFile = "EmerNums.dat";

// One item of the emergency tree: a region, a country, or a service with its number.
struct EmergencyNode {
  std::uint32_t textStart = 0;
  std::uint32_t textSize = 0;
  std::uint32_t firstChild = 0;
  std::uint32_t childCount = 0;
  bool worldwide = false;  // one of the numbers that work everywhere, drawn in red
};

// The tree in two blocks, the items and their texts. The children of an item lie side by side.
class EmergencyTree {
 public:
  EmergencyTree(std::u16string texts, std::vector<EmergencyNode> nodes, std::size_t topCount)
      : texts_(std::move(texts)), nodes_(std::move(nodes)), topCount_(topCount) {}

  std::span<const EmergencyNode> Top() const { return Nodes(0, topCount_); }
  std::span<const EmergencyNode> Children(const EmergencyNode& node) const {
    return Nodes(node.firstChild, node.childCount);
  }
  std::u16string_view Text(const EmergencyNode& node) const {
    return std::u16string_view(texts_).substr(node.textStart, node.textSize);
  }
  std::size_t NodeCount() const { return nodes_.size(); }

 private:
  std::span<const EmergencyNode> Nodes(std::size_t first, std::size_t count) const {
    return std::span(nodes_).subspan(first, count);
  }

  std::u16string texts_;
  std::vector<EmergencyNode> nodes_;
  std::size_t topCount_;
};

// The tree of EmerNums.dat (UTF-16 lines ended by CR LF: region, country, service, number
// between runs of tabs), each level sorted, with the "Worldwide" branch first. A country
// stays under the region of its first line and collects the services of all its lines.
// Only the "Worldwide" branch when the file can't be read.
EmergencyTree ReadEmergencyTree(const std::filesystem::path& path);

}  // namespace velmora
