#pragma once

#include <filesystem>
#include <string_view>

namespace velmora {

// Where a data file lies for a program in `programFolder`: beside it, else in `installFolder`
// (share/velmora) beside its bin folder, else in `installFolder` under `installPrefix`. When no
// folder holds the file, the path beside the program.
std::filesystem::path FindDataFile(std::string_view fileName,
                                   const std::filesystem::path& programFolder,
                                   const std::filesystem::path& installPrefix,
                                   std::string_view installFolder = "share/velmora");
// The same for the running program and the prefix it was built for.
std::filesystem::path RefDataPath(std::string_view fileName);
// A helper program of the running program, found the same way under libexec/velmora.
std::filesystem::path HelperProgramPath(std::string_view name);
// A module of the running program, found beside its helpers; in the build tree the
// modules lie beside the programs, one folder above the tests.
std::filesystem::path ModulePath(std::string_view name);

}  // namespace velmora
