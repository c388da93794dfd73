// Generates the benchmark cases in the folder named on the command line (bench/benchcases.h):
//   torvale_gencase <folder>                      the plain beach and the structure case
//   torvale_gencase <folder> groins|breakwaters K  also the beach with K such structures for a month
#include <cstdio>
#include <cstdlib>
#include <string>

#include "benchcases.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fprintf(stderr, "usage: torvale_gencase <folder> [groins|breakwaters COUNT]\n");
    return 1;
  }
  if (argc == 2) {
    tvbench::writeBenchCases(argv[1]);
    return 0;
  }
  const std::string name = tvbench::writeManyCase(argv[1], argv[2], std::atoi(argv[3]));
  if (name.empty()) {
    std::fprintf(stderr, "torvale_gencase: no case of %s %s\n", argv[2], argv[3]);
    return 1;
  }
  std::printf("%s\n", name.c_str());
  return 0;
}
