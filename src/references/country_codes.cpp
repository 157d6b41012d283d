#include "references/country_codes.h"

#include "datafile/data_file.h"

namespace velmora {

std::vector<CountryCode> ReadCountryCodes(const std::filesystem::path& path) {
  const DataFileText file(path);
  const auto text = file.Text();
  std::vector<CountryCode> codes;
  if (!text) return codes;
  codes.reserve(kCountryCodeRowHint);
  DataLines lines(*text, {.cutLongLines = true, .stopAtShortLine = true});
  while (const auto line = lines.Next()) {
    const FixedColumnFields fields = FixedColumns(*line, kCountryNameWidth);
    codes.push_back({std::u16string(fields.name), std::u16string(fields.value)});
  }
  return codes;
}

}  // namespace velmora
