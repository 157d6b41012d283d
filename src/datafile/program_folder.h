#pragma once

#include <filesystem>

namespace velmora {

// The folder that holds the running program; empty when the system does not say.
std::filesystem::path ProgramFolder();

}  // namespace velmora
