#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

inline constexpr std::string_view kEmergencyNumbersFile = "EmerNums.dat";

// One item of the emergency tree: a region, a country, or a service with its number.
struct EmergencyItem {
  std::u16string text;
  bool worldwide = false;  // one of the numbers that work everywhere, drawn in red
  std::vector<EmergencyItem> children;
};

// The tree of EmerNums.dat (UTF-16 lines ended by CR LF: region, country, service, number
// between runs of tabs), each level sorted, with the "Worldwide" branch first. A country
// stays under the region of its first line and collects the services of all its lines.
// Only the "Worldwide" branch when the file can't be read.
std::vector<EmergencyItem> ReadEmergencyTree(const std::filesystem::path& path);

}  // namespace velmora
