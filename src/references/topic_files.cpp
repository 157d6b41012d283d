#include "references/topic_files.h"

#include <algorithm>

#include "datafile/data_file.h"
#include "engine/utf8.h"
#include "references/reference_topics.h"
#include "resources/references_resources.h"
#include "resources/string_table.h"

namespace velmora {

std::vector<std::string_view> TopicDataFiles(int topic) {
  const TopicDescription& description = TopicDescriptionOf(topic);
  std::vector<std::string_view> files;
  if (!description.file.empty()) files.push_back(description.file);
  for (const HeaderTableLayout& table : description.tables) {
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
