#include <iostream>
#include <string_view>
#include <vector>

#include "cli/cli_commands.h"
#include "engine/system_locale.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  const velmora::SystemLocale locale;
  return velmora::RunCli(args, std::cout, std::cerr, locale);
}
