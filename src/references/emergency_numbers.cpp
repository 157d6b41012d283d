#include "references/emergency_numbers.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "datafile/data_file.h"
#include "references/list_text_order.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr int kWorldwideNumberCount = 2;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();

// An item as the file gives it, its children in file order until the tree is laid out.
struct Entry {
  std::uint32_t textStart;
  std::uint32_t textSize;
  std::vector<std::uint32_t> children;
};

// The items of one level by name, compared by code unit, case and all.
struct NameIndex {
  std::map<std::u16string, std::uint32_t, std::less<>> entries;
  std::uint32_t last = kNone;  // the entry the line before named
};

class TreeBuilder {
 public:
  TreeBuilder() {
    entries_.push_back({0, 0, {}});
    worldwide_ = Add(Append(LoadResourceString(kStrWorldwide)), kNone);
    for (int number = 0; number < kWorldwideNumberCount; ++number) {
      Add(Append(LoadResourceString(kStrWorldwideNumberFirst + number)), worldwide_);
    }
  }

  // A line's region, country, service and number.
  void AddLine(std::span<const std::u16string_view> tokens) {
    if (tokens.empty()) return;
    const std::uint32_t region = Named(regions_, tokens[0], kRoot);
    if (tokens.size() < 2) return;
    const std::uint32_t country = Named(countries_, tokens[1], region);
    if (tokens.size() < 4) return;
    const std::size_t start = texts_.size();
    texts_.append(tokens[2]).append(u": ").append(tokens[3]);
    Add(start, country);
  }

  EmergencyTree Finish() {
    // Level by level, so that the children of each item lie side by side in the order of their
    // parents. The root is no item.
    std::vector<std::uint32_t> order;
    order.reserve(entries_.size() - 1);
    order.push_back(worldwide_);
    AppendChildren(order, entries_[kRoot]);
    const std::size_t topCount = order.size();
    std::vector<EmergencyNode> nodes(entries_.size() - 1);
    for (std::size_t i = 0; i < order.size(); ++i) {
      const Entry& entry = entries_[order[i]];
      EmergencyNode& node = nodes[i];
      node.textStart = entry.textStart;
      node.textSize = entry.textSize;
      node.firstChild = static_cast<std::uint32_t>(order.size());
      AppendChildren(order, entry);
      node.childCount = static_cast<std::uint32_t>(order.size()) - node.firstChild;
    }
    for (std::uint32_t i = 0; i < nodes[0].childCount; ++i) {
      nodes[nodes[0].firstChild + i].worldwide = true;
    }
    return EmergencyTree(std::move(texts_), std::move(nodes), topCount);
  }

 private:
  static constexpr std::uint32_t kRoot = 0;

  std::u16string_view TextOf(std::uint32_t entry) const {
    return std::u16string_view(texts_).substr(entries_[entry].textStart, entries_[entry].textSize);
  }

  std::size_t Append(std::u16string_view text) {
    const std::size_t start = texts_.size();
    texts_.append(text);
    return start;
  }

  // A new entry for the texts from `start` on, the last child of `parent` (none for Worldwide,
  // which is placed first by hand).
  std::uint32_t Add(std::size_t start, std::uint32_t parent) {
    const auto entry = static_cast<std::uint32_t>(entries_.size());
    entries_.push_back(
        {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(texts_.size() - start), {}});
    if (parent != kNone) entries_[parent].children.push_back(entry);
    return entry;
  }

  // The entry of the item named `name` in `index`, added below `parent` when there is none.
  std::uint32_t Named(NameIndex& index, std::u16string_view name, std::uint32_t parent) {
    // A country's lines come together, so most lines name what the line before named.
    if (index.last != kNone && std::ranges::equal(TextOf(index.last), name)) return index.last;
    const auto found = index.entries.find(name);
    index.last = found != index.entries.end() ? found->second : Add(Append(name), parent);
    if (found == index.entries.end()) index.entries.emplace(name, index.last);
    return index.last;
  }

  // The children of `entry`, sorted; sorting them stably is the same as inserting each item
  // sorted after its equals. The shipped file lists them sorted already.
  void AppendChildren(std::vector<std::uint32_t>& order, const Entry& entry) const {
    const auto start = static_cast<std::ptrdiff_t>(order.size());
    order.insert(order.end(), entry.children.begin(), entry.children.end());
    const auto first = order.begin() + start;
    const auto less = [this](std::uint32_t a, std::uint32_t b) {
      return ListTextLess(TextOf(a), TextOf(b));
    };
    if (!std::is_sorted(first, order.end(), less)) std::stable_sort(first, order.end(), less);
  }

  std::u16string texts_;
  std::vector<Entry> entries_;  // the root first
  std::uint32_t worldwide_;
  NameIndex regions_;
  NameIndex countries_;
};

}  // namespace

EmergencyTree ReadEmergencyTree(const std::filesystem::path& path) {
  TreeBuilder builder;
  ScanUtf16DataFileTokens<4>(
      path, [&builder](std::span<const std::u16string_view> tokens) { builder.AddLine(tokens); });
  return builder.Finish();
}

}  // namespace velmora
