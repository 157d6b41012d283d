#include "references/country_codes.h"

#include "datafile/data_file.h"

namespace velmora {

std::vector<CountryCode> ReadCountryCodes(const std::filesystem::path& path) {
  std::vector<CountryCode> codes;
  codes.reserve(kCountryCodeRowHint);
  ReadFixedColumnLines(path, kCountryNameWidth, [&codes](const FixedColumnFields& fields) {
    codes.push_back({std::u16string(fields.name), std::u16string(fields.value)});
    return true;
  });
  return codes;
}

}  // namespace velmora
