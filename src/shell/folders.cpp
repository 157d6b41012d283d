#include "shell/folders.h"

#include "references/ref_data_file.h"

namespace velmora {

std::filesystem::path Folders::DataFile(std::string_view name) const {
  return data.empty() ? RefDataPath(name) : data / name;
}

}  // namespace velmora
