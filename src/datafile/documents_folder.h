#pragma once

#include <filesystem>

namespace velmora {

// The user's documents folder as the XDG user directories name it: XDG_DOCUMENTS_DIR in
// user-dirs.dirs of the configuration folder ($XDG_CONFIG_HOME, else ~/.config), else
// $HOME/Documents. The program and velmora-cli both ask here, so they read the same rate file.
std::filesystem::path UserDocumentsFolder();

}  // namespace velmora
