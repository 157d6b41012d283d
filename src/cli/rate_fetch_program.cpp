#include "cli/rate_fetch_program.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>

#include "datafile/data_file_path.h"

extern char** environ;

namespace velmora {

bool RunRateFetchProgram(std::string_view url, const std::filesystem::path& documents) {
  const std::string program = HelperProgramPath("velmora-rate-fetch").string();
  std::string address(url);
  std::string folder = documents.string();
  // No shell: the address reaches the program as one argument, whatever it holds.
  std::string name = program;
  char* argv[] = {name.data(), address.data(), folder.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return false;
  }
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace velmora
