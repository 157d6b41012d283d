#include "engine/all_units.h"

#include "engine/unit_category.h"
#include "engine/unit_tables.h"

namespace velmora {

std::vector<UnitValueRow> AllUnitsRows(int category, double value, int from, int deciSize,
                                       bool groupDigits, const LocaleSource& locale,
                                       ResultForm form) {
  std::vector<UnitValueRow> rows;
  if (CategoryName(category).empty()) return rows;
  const auto units = CategoryTableOf(category).units;
  rows.reserve(units.size());
  for (std::size_t to = 0; to < units.size(); ++to) {
    const double result = ConvertUnits(category, value, from, static_cast<int>(to));
    rows.push_back({FormatResultText(result, deciSize, groupDigits, locale, form), units[to].name});
  }
  return rows;
}

}  // namespace velmora
