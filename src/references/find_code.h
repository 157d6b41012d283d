#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace velmora {

// The remembered code before the first search.
inline constexpr std::int32_t kNoCode = -1;

// The row whose value is `code`, searched from the row after `selected` (the first row when
// `selected` is -1) to the last and then from the first up to and including `selected`.
std::optional<int> FindRowWithValue(std::span<const std::int32_t> values, int selected,
                                    std::int32_t code);

// The code as the Find box shows it: empty for kNoCode, otherwise the code's 32 bits as an
// unsigned decimal number.
std::u16string FindCodeText(std::int32_t code);

// The code the Find box returns for what the user typed: the typed text read as a number, or
// `previous` when nothing was typed.
std::int32_t ReadFindCode(std::u16string_view typed, std::int32_t previous);

// A not-found message: `format` with its %d replaced by `code` as a signed decimal number.
std::u16string FormatCodeMessage(std::u16string_view format, std::int32_t code);

}  // namespace velmora
