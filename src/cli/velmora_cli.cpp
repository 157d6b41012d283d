#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "cli/byte_source.h"
#include "cli/cli_commands.h"
#include "engine/system_locale.h"

namespace {

// A closed standard stream's number is taken by /dev/null opened the wrong way round, so no
// other file can get it and using the stream fails as it would have, and is reported.
void HoldClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    if (open("/dev/null", fd == STDIN_FILENO ? O_WRONLY : O_RDONLY) != fd) return;
  }
}

}  // namespace

int main(int argc, char** argv) {
  HoldClosedStandardStreams();
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  velmora::FileDescriptorSource in(STDIN_FILENO);
  const velmora::SystemLocale locale;
  return velmora::RunCli(args, in, std::cout, std::cerr, locale);
}
