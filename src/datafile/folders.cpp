#include "datafile/folders.h"

#include "datafile/data_file_path.h"

namespace velmora {

std::filesystem::path Folders::DataFile(std::string_view name) const {
  return data.empty() ? RefDataPath(name) : data / name;
}

}  // namespace velmora
