#include "datafile/data_file_path.h"

#include <system_error>

#include "datafile/program_folder.h"

namespace velmora {

std::filesystem::path FindDataFile(std::string_view fileName,
                                   const std::filesystem::path& programFolder,
                                   const std::filesystem::path& installPrefix,
                                   std::string_view installFolder) {
  const std::filesystem::path beside = programFolder / fileName;
  // Where the install rules put the data. A copy installed under another prefix, or moved since,
  // keeps it beside its bin folder, so the prefix built in is the last resort.
  const std::filesystem::path shared = installFolder;
  std::error_code error;
  for (const std::filesystem::path& file : {beside, programFolder.parent_path() / shared / fileName,
                                            installPrefix / shared / fileName}) {
    if (std::filesystem::exists(file, error)) return file;
  }
  return beside;
}

std::filesystem::path RefDataPath(std::string_view fileName) {
  return FindDataFile(fileName, ProgramFolder(), VELMORA_INSTALL_PREFIX);
}

std::filesystem::path HelperProgramPath(std::string_view name) {
  return FindDataFile(name, ProgramFolder(), VELMORA_INSTALL_PREFIX, "libexec/velmora");
}

std::filesystem::path ModulePath(std::string_view name) {
  const std::filesystem::path found = HelperProgramPath(name);
  std::error_code error;
  if (std::filesystem::exists(found, error)) return found;
  return ProgramFolder().parent_path() / name;
}

}  // namespace velmora
