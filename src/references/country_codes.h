#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

// One line of CountryAbbr.dat: the name in its first 50 characters, the code after them.
struct CountryCode {
  std::u16string name;  // trailing white space removed
  std::u16string code;  // as written; may be empty
};

inline constexpr std::string_view kCountryCodesFile = "CountryAbbr.dat";
inline constexpr std::size_t kCountryNameWidth = 50;
inline constexpr int kCountryCodeRowHint = 241;

// The entries in file order; long lines are cut, a line under 3 characters ends the reading.
// None when the file can't be read.
std::vector<CountryCode> ReadCountryCodes(const std::filesystem::path& path);

}  // namespace velmora
