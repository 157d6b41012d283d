#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

struct CityAreaCode {
  std::u16string city;  // at most kCityNameLength units
  std::int32_t code;
};

inline constexpr std::string_view kAreaCodesFile = "CityArea.dat";
inline constexpr std::size_t kCityNameLength = 31;

// The contents of CityArea.dat: UTF-16 lines ended by CR LF, each city, country and area code
// between runs of tabs.
class AreaCodeBook {
 public:
  // Adds the fields of one line: its country to the spinner entries unless one differing only
  // in case is there, and, with a code, the record after the country's others.
  void AddLine(std::u16string_view line);

  // The spinner's entries, sorted as it sorts them.
  std::vector<std::u16string> Countries() const;
  // The records whose country is exactly `country`, sorted by city as the list sorts them.
  std::vector<CityAreaCode> CitiesOf(std::u16string_view country) const;

 private:
  // The records of one exact spelling of a country, in file order.
  std::vector<CityAreaCode>& RecordsOf(std::u16string_view country);

  std::vector<std::u16string> countries_;
  std::set<std::u16string, std::less<>> foldedCountries_;         // the entries, case folded
  std::map<std::u16string, std::size_t, std::less<>> spellings_;  // each one's place in records_
  std::vector<std::vector<CityAreaCode>> records_;
  // The file holds a country's cities together, so most lines go where the one before went.
  std::u16string lastCountry_;
  std::size_t last_ = 0;
};

// Empty when the file can't be read.
AreaCodeBook ReadAreaCodes(const std::filesystem::path& path);

}  // namespace velmora
