#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "currency/rate_line_problem.h"
#include "currency/rate_table.h"

namespace velmora {

// What a rate file's decoded text holds, read as the rate table reads it.
struct RateFileContent {
  std::optional<std::u16string_view> dateLine;  // none for a text without lines
  RateTable::Rates rates;
  RateTable::RateTexts texts;
  // The first rate line that can't stand; the lines after it are not read.
  std::optional<RateLineProblem> problem;
};
RateFileContent ReadRateFileContent(std::u16string_view text);

// The fault of a rate text, read as ReadRateText reads it; none for a usable or unknown rate.
std::optional<RateLineFault> RateTextFault(std::u16string_view text);

}  // namespace velmora
