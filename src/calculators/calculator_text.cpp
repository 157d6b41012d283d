#include "calculators/calculator_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "resources/calculators_resources.h"
#include "resources/string_table.h"

namespace velmora {

std::u16string FillDirective(std::u16string_view format, std::u16string_view text) {
  const std::size_t start = format.find(u'%');
  if (start == std::u16string_view::npos) return std::u16string(format);
  std::size_t end = start + 1;
  while (end < format.size() && !((format[end] >= u'a' && format[end] <= u'z') ||
                                  (format[end] >= u'A' && format[end] <= u'Z'))) {
    ++end;
  }
  std::u16string filled(format.substr(0, start));
  filled += text;
  if (end < format.size()) filled += format.substr(end + 1);
  return filled;
}

CalculatorOutcome InvalidValue() {
  return {std::u16string(LoadResourceString(kStrInvalidValue)), true};
}

}  // namespace velmora
