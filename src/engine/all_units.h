#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/number_text.h"

namespace velmora {

class LocaleSource;

// One unit of a category with a value in it, as the "To:" box would show the value.
struct UnitValueRow {
  std::u16string value;
  std::u16string_view unit;  // the list name
};

// `value` in unit `from` of `category` converted to every unit of the category, in list order,
// each shown as FormatResultText writes it in `form` (`deciSize` and `groupDigits` as the options
// have them). No rows for a number outside 0 to 18.
std::vector<UnitValueRow> AllUnitsRows(int category, double value, int from, int deciSize,
                                       bool groupDigits, const LocaleSource& locale,
                                       ResultForm form);

}  // namespace velmora
