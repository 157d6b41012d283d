#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// Where screens read and write files: the installed data files and the user's documents.
struct Folders {
  // Empty: the installed data files, wherever the program finds them.
  std::filesystem::path data;
  std::filesystem::path documents;

  std::filesystem::path DataFile(std::string_view name) const;
};

}  // namespace velmora
