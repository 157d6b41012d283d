#pragma once

#include <span>
#include <string_view>

namespace velmora {

inline constexpr int kCategoryCount = 19;

enum class ConversionRule { Linear, Temperature, FuelConsumption };

// One unit as the lists show it. For a linear category `factor` is the size of one such unit in
// the category's base unit; the two non-linear categories leave it 0. `words` are the unit's
// search words besides its name, separated by "|" (word_index.h reads them).
struct UnitRow {
  std::u16string_view name;
  double factor;
  std::u16string_view words;
};

// The units of one category in list order: a unit's position here is its index in the lists and
// the selection word.
using UnitRows = std::span<const UnitRow>;

struct CategoryTable {
  std::u16string_view name;
  ConversionRule rule;
  UnitRows units;
};

// `category` must be 0 to 18.
const CategoryTable& CategoryTableOf(int category);

// The display name; empty for a number outside 0 to 18.
std::u16string_view CategoryName(int category);

}  // namespace velmora
