#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One line of Countries.dat: the name in its first 41 characters, the code after them.
struct DialingCode {
  std::u16string name;  // trailing white space removed
  std::u16string code;  // shown as written, for example 1-242
  std::int32_t value;   // the code read as a number (1-242 reads 1); Find searches it
};

inline constexpr std::string_view kDialingCodesFile = "Countries.dat";
inline constexpr std::size_t kDialingNameWidth = 41;
// The list is prepared for this many rows.
inline constexpr int kDialingCodeRowHint = 232;

// The countries in file order. Long lines are cut; a line under 3 characters, or one with
// nothing after the name's columns, ends the reading. None when the file can't be read.
std::vector<DialingCode> ReadDialingCodes(const std::filesystem::path& path);

}  // namespace velmora
