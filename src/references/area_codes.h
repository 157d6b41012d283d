#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "datafile/data_file.h"

namespace velmora {

struct CityAreaCode {
  std::u16string city;  // at most kCityNameLength units
  std::int32_t code;
};

inline constexpr std::string_view kAreaCodesFile = "CityArea.dat";
inline constexpr std::size_t kCityNameLength = 31;

// The contents of CityArea.dat: UTF-16 lines ended by CR LF, each city, country and area code
// between runs of tabs. The book keeps the file's text and reads a country's cities from it only
// when they are asked for: the spinner needs the countries alone.
class AreaCodeBook {
 public:
  AreaCodeBook() = default;
  // The book of an opened file. Each line's country goes to the spinner entries unless one
  // differing only in case is there; a line with a code is a record of its country.
  explicit AreaCodeBook(std::shared_ptr<RefDataFile> file);

  // The spinner's entries, sorted as it sorts them.
  std::vector<std::u16string> Countries() const;
  // The records whose country is exactly `country`, in file order sorted by city as the list
  // sorts them.
  std::vector<CityAreaCode> CitiesOf(std::u16string_view country) const;

 private:
  // Consecutive lines of one spelling of a country, as offsets into the text.
  struct Run {
    std::size_t spelling;
    std::size_t begin;
    std::size_t end;
  };

  void AddLine(std::u16string_view line);
  std::size_t SpellingOf(std::u16string_view country);

  // Shared, so that copies of the book read the one text.
  std::shared_ptr<RefDataFile> file_;
  std::u16string_view units_;
  std::vector<std::u16string_view> countries_;             // the first spelling of each entry
  std::set<std::u16string, std::less<>> foldedCountries_;  // the entries, case folded
  std::map<std::u16string_view, std::size_t> spellings_;   // each one's number
  std::vector<Run> runs_;
  std::u16string_view lastSpelling_;  // the last run's
};

// Empty when the file can't be read.
AreaCodeBook ReadAreaCodes(const std::filesystem::path& path);

}  // namespace velmora
