#include "references/dialing_codes.h"

#include "datafile/data_file.h"
#include "engine/number_text.h"

namespace velmora {

std::vector<DialingCode> ReadDialingCodes(const std::filesystem::path& path) {
  std::vector<DialingCode> codes;
  codes.reserve(kDialingCodeRowHint);
  ReadFixedColumnLines(path, kDialingNameWidth, [&codes](const FixedColumnFields& fields) {
    if (fields.value.empty()) return false;
    codes.push_back({std::u16string(fields.name), std::u16string(fields.value),
                     ParseIntegerText(fields.value)});
    return true;
  });
  return codes;
}

}  // namespace velmora
