#include <iostream>

#include "datafile/data_file_path.h"

// Prints where each named data file is found, one line each. Placed beside an installed program
// it finds what that program finds: velmora and velmora-cli look data up with the same code.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) std::cout << velmora::RefDataPath(argv[i]).string() << '\n';
  return 0;
}
