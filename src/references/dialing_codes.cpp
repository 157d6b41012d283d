#include "references/dialing_codes.h"

#include "datafile/data_file.h"
#include "engine/number_text.h"

namespace velmora {

std::vector<DialingCode> ReadDialingCodes(const std::filesystem::path& path) {
  const DataFileText file(path);
  const auto text = file.Text();
  std::vector<DialingCode> codes;
  if (!text) return codes;
  codes.reserve(kDialingCodeRowHint);
  DataLines lines(*text, {.cutLongLines = true, .stopAtShortLine = true});
  while (const auto line = lines.Next()) {
    if (line->size() <= kDialingNameWidth) break;
    const FixedColumnFields fields = FixedColumns(*line, kDialingNameWidth);
    codes.push_back({std::u16string(fields.name), std::u16string(fields.value),
                     ParseIntegerText(fields.value)});
  }
  return codes;
}

}  // namespace velmora
