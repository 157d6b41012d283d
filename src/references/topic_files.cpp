#include "references/topic_files.h"

#include <algorithm>
#include <array>

#include "datafile/data_file.h"
#include "engine/utf8.h"
#include "references/area_codes.h"
#include "references/care_labels.h"
#include "references/country_codes.h"
#include "references/dialing_codes.h"
#include "references/emergency_numbers.h"
#include "references/reference_topics.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

namespace {

struct OwnFile {
  int topic;
  std::string_view file;
};

// The files read by readers of their own rather than as header tables.
constexpr std::array<OwnFile, 5> kOwnFiles = {{
    {kTopicDialingCodes, kDialingCodesFile},
    {kTopicAreaCodes, kAreaCodesFile},
    {kTopicEmergencyNumbers, kEmergencyNumbersFile},
    {kTopicCountryCodes, kCountryCodesFile},
    {kTopicCareLabels, kCareLabelsFile},
}};

}  // namespace

std::vector<std::string_view> TopicDataFiles(int topic) {
  std::vector<std::string_view> files;
  for (const OwnFile& own : kOwnFiles) {
    if (own.topic == topic) files.push_back(own.file);
  }
  for (const HeaderTableLayout& table : TopicDescriptionOf(topic).tables) {
    if (std::ranges::find(files, table.file) == files.end()) files.push_back(table.file);
  }
  return files;
}

std::u16string OversizedFilesMessage(int topic, const Folders& folders) {
  const std::u16string_view text = LoadResourceString(kStrDataFileTooLarge);
  std::u16string message;
  for (const std::string_view name : TopicDataFiles(topic)) {
    const std::filesystem::path path = folders.DataFile(name);
    if (!IsOversizedDataFile(path)) continue;
    if (!message.empty()) message += u'\n';
    std::u16string line(text);
    const std::size_t at = line.find(u"%1");
    if (at != std::u16string::npos) line.replace(at, 2, FromUtf8(path.native()));
    message += line;
  }
  return message;
}

}  // namespace velmora
