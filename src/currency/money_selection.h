#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velmora {

// A money screen's codes as the settings keep them: the source and four targets, three
// characters each, joined.
inline constexpr int kMoneyTargetCount = 4;

struct MoneySelection {
  std::u16string source;
  std::array<std::u16string, kMoneyTargetCount> targets;
};

// Slices the text in threes; a code past the end of a short text is empty (or short).
MoneySelection SplitMoneySelection(std::u16string_view text);
std::u16string JoinMoneySelection(const MoneySelection& selection);

}  // namespace velmora
