// The readers of the dialing codes and the country codes on any file: a name in fixed columns,
// the code after it.
#include <cstddef>
#include <cstdint>

#include "datafile/data_file.h"
#include "engine/char_class.h"
#include "engine/number_text.h"
#include "fuzz_support.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

// A record's name is its line's first `width` characters, trimmed, and its code the rest.
template <class Record>
void CheckRecord(const Record& record, std::u16string_view line, std::size_t width) {
  Require(record.name.size() <= width && (record.name.empty() || !IsWhiteSpace(record.name.back())),
          "a name is trimmed and fits its columns");
  Require(line.starts_with(record.name), "a name starts its line");
  Require(record.code == (line.size() > width ? line.substr(width) : std::u16string_view()),
          "a code is the rest of its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput("codes.dat", fuzz::AsText(data, size));

  const auto text = ReadDataText(file);
  const auto lines = text ? SplitDataLines(*text, {.cutLongLines = true, .stopAtShortLine = true})
                          : std::vector<std::u16string_view>();
  const auto countries = ReadCountryCodes(file);
  Require(countries.size() == lines.size(), "a country per line, up to the short-line stop");
  for (std::size_t i = 0; i < countries.size(); ++i) {
    CheckRecord(countries[i], lines[i], kCountryNameWidth);
  }
  const auto dialing = ReadDialingCodes(file);
  Require(dialing.size() <= lines.size(), "a dialing code per line at most");
  for (std::size_t i = 0; i < dialing.size(); ++i) {
    CheckRecord(dialing[i], lines[i], kDialingNameWidth);
    Require(!dialing[i].code.empty(), "a dialing code line holds a code");
    Require(dialing[i].value == ParseIntegerText(dialing[i].code), "Find searches the code read");
  }
  Require(dialing.size() == lines.size() || lines[dialing.size()].size() <= kDialingNameWidth,
          "only a line without a code ends the dialing codes early");
  return 0;
}
