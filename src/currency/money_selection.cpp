#include "currency/money_selection.h"

namespace velmora {

namespace {

constexpr std::size_t kCodeLength = 3;

std::u16string Slice(std::u16string_view text, std::size_t pos) {
  if (pos >= text.size()) return {};
  return std::u16string(text.substr(pos, kCodeLength));
}

}  // namespace

MoneySelection SplitMoneySelection(std::u16string_view text) {
  MoneySelection selection{Slice(text, 0), {}};
  for (std::size_t i = 0; i < selection.targets.size(); ++i) {
    selection.targets[i] = Slice(text, kCodeLength * (i + 1));
  }
  return selection;
}

std::u16string JoinMoneySelection(const MoneySelection& selection) {
  std::u16string joined = selection.source;
  for (const std::u16string& code : selection.targets) joined += code;
  return joined;
}

}  // namespace velmora
