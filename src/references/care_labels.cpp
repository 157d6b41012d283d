#include "references/care_labels.h"

#include <limits>

#include "datafile/data_file.h"
#include "engine/char_class.h"
#include "engine/number_text.h"

namespace velmora {

namespace {

constexpr std::size_t kNumberWidth = 3;
constexpr std::size_t kTextStart = 6;
constexpr std::uint16_t kLastGroupNumber = 99;
// A row's item value keeps a label's position in 16 bits; later labels could not be told apart.
constexpr std::size_t kMaxLabelsPerGroup = std::numeric_limits<std::uint16_t>::max() + 1;

std::uint16_t NumberAt(std::u16string_view line, std::size_t start) {
  if (line.size() <= start) return 0;
  return static_cast<std::uint16_t>(ParseIntegerText(line.substr(start, kNumberWidth)));
}

std::u16string_view TextOf(std::u16string_view line) {
  std::u16string_view text = line.size() > kTextStart ? line.substr(kTextStart) : u"";
  while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

CareLabelSet ParseCareLabels(const std::vector<std::u16string_view>& lines,
                             std::u16string_view allLabels) {
  CareLabelSet labels;
  labels.entries.push_back({std::u16string(allLabels), kAllCareLabels});
  std::vector<CareLabel>* current = &labels.groups[0];
  for (const std::u16string_view line : lines) {
    const std::uint16_t a = NumberAt(line, 0);
    if (a > kLastGroupNumber) {
      if (current != nullptr && current->size() < kMaxLabelsPerGroup) {
        current->push_back({a, NumberAt(line, kNumberWidth), std::u16string(TextOf(line))});
      }
    } else if (a < kCareLabelGroups) {
      labels.entries.push_back({std::u16string(TextOf(line)), a});
      current = &labels.groups[a];
    } else {
      current = nullptr;
    }
  }
  return labels;
}

std::optional<CareLabelSet> ReadCareLabels(const std::filesystem::path& file,
                                           std::u16string_view allLabels) {
  const DataFileText data(file);
  const auto text = data.Text();
  if (!text) return std::nullopt;
  return ParseCareLabels(SplitDataLines(*text, {.cutLongLines = true}), allLabels);
}

std::vector<std::uint32_t> CareLabelRows(const CareLabelSet& labels, int group) {
  std::vector<std::uint32_t> rows;
  for (int g = 0; g < kCareLabelGroups; ++g) {
    if (group != kAllCareLabels && group != g) continue;
    const auto count = static_cast<std::uint32_t>(labels.groups[g].size());
    for (std::uint32_t position = 0; position < count; ++position) {
      rows.push_back(static_cast<std::uint32_t>(g) | (position << 16));
    }
  }
  return rows;
}

const CareLabel* CareLabelOfRow(const CareLabelSet& labels, std::uint32_t itemValue) {
  const std::uint32_t group = itemValue & 0xFFFF;
  const std::uint32_t position = itemValue >> 16;
  if (group >= kCareLabelGroups || position >= labels.groups[group].size()) return nullptr;
  return &labels.groups[group][position];
}

}  // namespace velmora
