// Entry point: build the model, run it, map the stops to exit codes.
#include <memory>

#include "driver/torvale.h"

int main(int argc, char** argv) {
  auto m = std::make_unique<tv::Model>();
  return tv::runProgram(argc, argv, *m);
}
