#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

// One line of a currency list file: its first three characters, and the name after its first
// tab (empty when the line has no tab).
struct CurrencyListEntry {
  std::u16string code;
  std::u16string name;
};

// The entries of CurrencyCode.dat or Euro.dat in file order (long lines cut, a short line ends
// the list); none when the file can't be read.
std::vector<CurrencyListEntry> ReadCurrencyList(const std::filesystem::path& path);

}  // namespace velmora
