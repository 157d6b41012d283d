// The care labels' reader on any file: the spinner's entries and the rows each one shows.
#include <cstddef>
#include <cstdint>

#include "datafile/data_file.h"
#include "engine/char_class.h"
#include "fuzz_support.h"
#include "references/care_labels.h"

namespace {

using namespace velmora;
using velmora::fuzz::Require;

constexpr std::u16string_view kAllLabels = u"(All Labels)";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::filesystem::path file = fuzz::WriteInput(kCareLabelsFile, fuzz::AsText(data, size));

  const auto labels = ReadCareLabels(file, kAllLabels);
  Require(labels.has_value() == ReadDataText(file).has_value(), "a file reads when it decodes");
  if (!labels) return 0;
  Require(!labels->entries.empty() && labels->entries[0].text == kAllLabels &&
              labels->entries[0].group == kAllCareLabels,
          "the first entry shows all labels");
  std::size_t all = 0;
  for (const auto& group : labels->groups) all += group.size();
  for (const CareLabelEntry& entry : labels->entries) {
    Require(entry.group == kAllCareLabels || (entry.group >= 0 && entry.group < kCareLabelGroups),
            "an entry shows one of the five groups, or all");
    const auto rows = CareLabelRows(*labels, entry.group);
    Require(entry.group != kAllCareLabels || rows.size() == all, "all labels show every label");
    for (const std::uint32_t row : rows) {
      const CareLabel* label = CareLabelOfRow(*labels, row);
      Require(label != nullptr, "every row names its label");
      Require(label->mainIcon > 99, "a label's picture number is above 99");
      Require(
          label->text.size() <= 122 && (label->text.empty() || !IsWhiteSpace(label->text.back())),
          "a label's text is its cut line's rest, trimmed");
    }
  }
  return 0;
}
