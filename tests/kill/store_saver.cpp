// Saves changing settings in a loop until it is killed, the way the program saves them, and
// writes the number of each finished save to standard output as 4 raw bytes.
#include <unistd.h>

#include <cstdint>
#include <cstdio>

#include "settings/file_registry.h"
#include "settings_generation.h"

int main(int argc, char** argv) {
  using namespace velmora;
  if (argc != 2) {
    std::fputs("usage: store_saver STORE\n", stderr);
    return 2;
  }
  FileRegistry store(argv[1]);
  AppSettings settings;
  settings.store = &store;
  settings.Load();
  for (std::uint32_t g = kill_test::GenerationOf(settings) + 1;; ++g) {
    kill_test::FillGeneration(settings, g);
    settings.Save();
    // Only a save that reached the file counts as finished.
    if (!store.Flush()) return 1;
    if (::write(STDOUT_FILENO, &g, sizeof g) != sizeof g) return 1;
  }
}
