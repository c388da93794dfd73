// Entry point: catch interrupts, build the model, run it, map the stops to exit codes.
#include <memory>

#include "driver/interrupt.h"
#include "driver/torvale.h"

int main(int argc, char** argv) {
  tv::catchInterrupts();
  auto m = std::make_unique<tv::Model>();
  return tv::runProgram(argc, argv, *m);
}
