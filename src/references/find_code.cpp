#include "references/find_code.h"

#include "engine/number_text.h"

namespace velmora {

namespace {

std::u16string Decimal(std::int64_t value) {
  const std::string digits = std::to_string(value);
  return std::u16string(digits.begin(), digits.end());
}

}  // namespace

std::optional<int> FindRowWithValue(std::span<const std::int32_t> values, int selected,
                                    std::int32_t code) {
  const int count = static_cast<int>(values.size());
  if (selected < -1 || selected >= count) selected = -1;
  for (int step = 1; step <= count; ++step) {
    const int row = (selected + step) % count;
    if (values[static_cast<std::size_t>(row)] == code) return row;
  }
  return std::nullopt;
}

std::u16string FindCodeText(std::int32_t code) {
  if (code == kNoCode) return {};
  return Decimal(static_cast<std::uint32_t>(code));
}

std::int32_t ReadFindCode(std::u16string_view typed, std::int32_t previous) {
  return typed.empty() ? previous : ParseIntegerText(typed);
}

std::u16string FormatCodeMessage(std::u16string_view format, std::int32_t code) {
  std::u16string text(format);
  const std::size_t at = text.find(u"%d");
  if (at != std::u16string::npos) text.replace(at, 2, Decimal(code));
  return text;
}

}  // namespace velmora
