// What a velmora-cli one-shot is measured against (bench/cli_vs_hello.sh): the C++ hello world,
// built with the program's own flags.
#include <iostream>

int main() {
  std::cout << "Hello, world!\n";
  return 0;
}
