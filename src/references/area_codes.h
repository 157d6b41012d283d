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
  std::u16string city;  // at most kCityNameLength code units
  std::int32_t code;
};

inline constexpr std::string_view kAreaCodesFile = "CityArea.dat";
inline constexpr std::size_t kCityNameLength = 31;

// What a book is read for: the spinner and its lists, or a list of the countries alone.
enum class AreaCodeContent { kCountriesAndCities, kCountries };

// The contents of CityArea.dat: UTF-16 lines ended by CR LF, each city, country and area code
// between runs of tabs. The book holds the records with their names in one block, read once.
class AreaCodeBook {
 public:
  AreaCodeBook() = default;
  // Each line's country goes to the spinner entries unless one differing only in case is there;
  // a line with a code is a record of its country. Empty when the file can't be read.
  explicit AreaCodeBook(const std::filesystem::path& path,
                        AreaCodeContent content = AreaCodeContent::kCountriesAndCities);

  // The spinner's entries, sorted as it sorts them.
  std::vector<std::u16string> Countries() const;
  // The records whose country is exactly `country`, in file order sorted by city as the list
  // sorts them.
  std::vector<CityAreaCode> CitiesOf(std::u16string_view country) const;

 private:
  struct Record {
    std::uint32_t spelling;
    std::uint32_t cityBegin;  // in cities_
    std::uint32_t cityLength;
    std::int32_t code;
  };

  // The number of a spelling of a country, its entry added when it is new.
  std::uint32_t SpellingOf(std::u16string_view country);
  // A new entry unless one differing only in case is there.
  void AddEntry(std::u16string_view country);

  std::vector<std::u16string> countries_;                           // each entry's first spelling
  std::set<std::u16string> foldedCountries_;                        // the entries, case folded
  std::map<std::u16string, std::uint32_t, std::less<>> spellings_;  // each one's number
  std::u16string cities_;
  std::vector<Record> records_;
};

// Empty when the file can't be read.
AreaCodeBook ReadAreaCodes(const std::filesystem::path& path);

}  // namespace velmora
