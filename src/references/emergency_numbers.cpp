#include "references/emergency_numbers.h"

#include <algorithm>
#include <limits>
#include <span>
#include <system_error>

#include "datafile/data_file.h"
#include "references/list_text_order.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

constexpr int kWorldwideNumberCount = 2;
constexpr std::uint32_t kNone = std::numeric_limits<std::uint32_t>::max();
// Enough for the countries of the world without growing.
constexpr std::size_t kFirstCountrySlots = 512;
constexpr std::size_t kFirstRegionSlots = 16;
// A line of some thirty units gives a service and now and then a country: a guess at the items of
// a file of its size. The root and the "Worldwide" branch come first.
constexpr std::size_t kUnitsPerItem = 16;
constexpr std::size_t kFirstEntries = 1 + 1 + kWorldwideNumberCount;

std::uint32_t HashOf(std::u16string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const char16_t unit : text) hash = (hash ^ unit) * 16777619u;
  return hash;
}

// An item as the file gives it, its children linked in file order until the tree is laid out.
struct Entry {
  std::uint32_t textStart;
  std::uint32_t textSize;
  std::uint32_t firstChild = kNone;
  std::uint32_t lastChild = kNone;
  std::uint32_t next = kNone;
};

// The items of one level by name, found by open addressing; the names are compared by code unit,
// case and all. A slot holds its entry plus one, 0 when it is free.
struct NameIndex {
  explicit NameIndex(std::size_t slots) : slots(slots) {}
  std::vector<std::uint32_t> slots;
  std::size_t count = 0;
  std::uint32_t last = kNone;  // the entry the line before named
};

class TreeBuilder {
 public:
  // `fileUnits`, the size of the file in units, sizes the blocks once: the texts never take more
  // units than the lines they come from.
  explicit TreeBuilder(std::size_t fileUnits) {
    entries_.reserve(kFirstEntries + fileUnits / kUnitsPerItem);
    entries_.push_back({0, 0});
    worldwide_ = Add(Append(LoadResourceString(kStrWorldwide)), kNone);
    for (int number = 0; number < kWorldwideNumberCount; ++number) {
      Add(Append(LoadResourceString(kStrWorldwideNumberFirst + number)), worldwide_);
    }
    texts_.reserve(texts_.size() + fileUnits);
  }

  // A line's region, country, service and number.
  void AddLine(std::span<const std::u16string_view> tokens) {
    const std::size_t count = tokens.size();
    if (count == 0) return;
    const std::uint32_t region = Named(regions_, tokens[0], kRoot);
    if (count < 2) return;
    const std::uint32_t country = Named(countries_, tokens[1], region);
    if (count < 4) return;
    const std::size_t start = texts_.size();
    // One copy of each part into the block, where appending each would check its room thrice.
    texts_.resize(start + tokens[2].size() + 2 + tokens[3].size());
    char16_t* const text = texts_.data() + start;
    std::copy(tokens[2].begin(), tokens[2].end(), text);
    std::copy_n(u": ", 2, text + tokens[2].size());
    std::copy(tokens[3].begin(), tokens[3].end(), text + tokens[2].size() + 2);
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
    return {texts_.data() + entries_[entry].textStart, entries_[entry].textSize};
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
        {static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(texts_.size() - start)});
    if (parent != kNone) {
      Entry& above = entries_[parent];
      (above.lastChild == kNone ? above.firstChild : entries_[above.lastChild].next) = entry;
      above.lastChild = entry;
    }
    return entry;
  }

  // The slot of `name`: the one that holds its entry, or the free one where it goes.
  std::uint32_t& Slot(std::vector<std::uint32_t>& slots, std::u16string_view name) {
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = HashOf(name) & mask;; i = (i + 1) & mask) {
      if (slots[i] == 0 || SameUnits(TextOf(slots[i] - 1), name)) return slots[i];
    }
  }

  // The entry of the item named `name` in `index`, added below `parent` when there is none.
  std::uint32_t Named(NameIndex& index, std::u16string_view name, std::uint32_t parent) {
    // A country's lines come together, so most lines name what the line before named: that
    // test is made in place, the search only when it fails.
    if (index.last != kNone && SameUnits(TextOf(index.last), name)) return index.last;
    return Find(index, name, parent);
  }

  [[gnu::noinline]] std::uint32_t Find(NameIndex& index, std::u16string_view name,
                                       std::uint32_t parent) {
    std::uint32_t& slot = Slot(index.slots, name);
    if (slot != 0) return index.last = slot - 1;
    index.last = Add(Append(name), parent);
    slot = index.last + 1;
    if (2 * ++index.count > index.slots.size()) Grow(index);
    return index.last;
  }

  void Grow(NameIndex& index) {
    std::vector<std::uint32_t> slots(2 * index.slots.size());
    for (const std::uint32_t slot : index.slots) {
      if (slot != 0) Slot(slots, TextOf(slot - 1)) = slot;
    }
    index.slots = std::move(slots);
  }

  // The children of `entry`, sorted; sorting them stably is the same as inserting each item
  // sorted after its equals.
  void AppendChildren(std::vector<std::uint32_t>& order, const Entry& entry) const {
    const auto first = static_cast<std::ptrdiff_t>(order.size());
    for (std::uint32_t child = entry.firstChild; child != kNone; child = entries_[child].next) {
      order.push_back(child);
    }
    const auto less = [this](std::uint32_t a, std::uint32_t b) {
      return ListTextLess(TextOf(a), TextOf(b));
    };
    const auto begin = order.begin() + first;
    // The file comes sorted, mostly.
    if (std::is_sorted(begin, order.end(), less)) return;
    // Most branches hold a few items, which sorted by insertion need no buffer.
    constexpr std::ptrdiff_t kFew = 16;
    if (order.end() - begin > kFew) {
      std::stable_sort(begin, order.end(), less);
      return;
    }
    for (auto next = begin; next != order.end(); ++next) {
      std::rotate(std::upper_bound(begin, next, *next, less), next, next + 1);
    }
  }

  std::u16string texts_;
  std::vector<Entry> entries_;  // the root first
  std::uint32_t worldwide_;
  NameIndex regions_{kFirstRegionSlots};
  NameIndex countries_{kFirstCountrySlots};
};

}  // namespace

EmergencyTree ReadEmergencyTree(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(path, error);
  TreeBuilder builder(error || bytes > kMaxDataFileBytes ? 0 : bytes / sizeof(char16_t));
  ScanUtf16DataFileTokens<4>(
      path, [&builder](std::span<const std::u16string_view> tokens) { builder.AddLine(tokens); });
  return builder.Finish();
}

}  // namespace velmora
