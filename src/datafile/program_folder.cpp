#include "datafile/program_folder.h"

#include <unistd.h>

#include <string>

namespace velmora {

namespace {

std::filesystem::path ReadProgramFolder() {
  // readlink itself, without the lstat that read_symlink makes first: a call on /proc costs a
  // one-shot command more than its own work. The link is read again when the buffer was full.
  std::string target(256, '\0');
  for (;;) {
    const ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
    if (n < 0) return {};
    if (static_cast<std::size_t>(n) < target.size()) {
      target.resize(static_cast<std::size_t>(n));
      return std::filesystem::path(target).parent_path();
    }
    target.resize(2 * target.size());
  }
}

}  // namespace

std::filesystem::path ProgramFolder() {
  // Read once: every data file a topic names is looked up beside the program.
  static const std::filesystem::path folder = ReadProgramFolder();
  return folder;
}

}  // namespace velmora
