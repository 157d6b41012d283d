#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kCareLabelsFile = "wLabels.dat";
inline constexpr std::string_view kCareLabelsLibrary = "wLabels.rcc";
inline constexpr int kCareLabelGroups = 5;
inline constexpr int kAllCareLabels = -1;  // the value of the "(All Labels)" entry

// One care symbol: its picture, an optional second picture and what it means.
struct CareLabel {
  std::uint16_t mainIcon = 0;
  std::uint16_t secondIcon = 0;  // 0 for none
  std::u16string text;

  bool operator==(const CareLabel&) const = default;
};

// One entry of the group spinner: its text and the group it shows.
struct CareLabelEntry {
  std::u16string text;
  int group = 0;  // 0 to 4, or kAllCareLabels

  bool operator==(const CareLabelEntry&) const = default;
};

struct CareLabelSet {
  std::array<std::vector<CareLabel>, kCareLabelGroups> groups;
  std::vector<CareLabelEntry> entries;  // the "(All Labels)" entry first
};

// The labels and spinner entries of the lines of wLabels.dat (long lines already cut). Characters
// 1 to 3 and 4 to 6 are the numbers A and B, the rest is the text. A line with A above 99 is a
// label of the current group; any other line starts group A and adds a spinner entry. Group lines
// numbered 5 to 99 name no group of the five: they and the labels after them, up to the next
// group line, are left out. `allLabels` is the first entry's text.
CareLabelSet ParseCareLabels(const std::vector<std::u16string_view>& lines,
                             std::u16string_view allLabels);
// The same read from a file; none when it is missing or unreadable.
std::optional<CareLabelSet> ReadCareLabels(const std::filesystem::path& file,
                                           std::u16string_view allLabels);

// The item values of the rows that spinner value `group` shows, in order: every group for
// kAllCareLabels, else that group alone. An item value holds the group in its low 16 bits and
// the label's position in its group in the high 16 bits.
std::vector<std::uint32_t> CareLabelRows(const CareLabelSet& labels, int group);
// The label a row's item value names; nullptr when there is none.
const CareLabel* CareLabelOfRow(const CareLabelSet& labels, std::uint32_t itemValue);

}  // namespace velmora
