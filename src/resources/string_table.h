#pragma once

#include <span>
#include <string_view>

namespace velmora {

struct StringEntry {
  int id;
  std::u16string_view text;
};

// The text of string `id`; empty when no table holds it.
std::u16string_view LoadResourceString(int id);

// One string table per area of the program, each in a file of its own (shell_strings.cpp and so
// on); LoadResourceString searches them all. An area adds its table here and in string_table.cpp.
std::span<const StringEntry> ShellStrings();
std::span<const StringEntry> CurrencyStrings();

// Well-known string numbers.
inline constexpr int kStrFrom = 3;
inline constexpr int kStrTo = 4;
inline constexpr int kStrDecimalPlacesFirst = 100;  // 100..104: "(Unlimited)", "2" .. "8"
inline constexpr int kStrTitle = 128;               // "Velmora Standard"

}  // namespace velmora
