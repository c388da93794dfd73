// Entry point: catch interrupts, keep a closed console from ending the run, end a terminate as an
// internal error, then build the model and run it with the stops mapped to exit codes.
#include "driver/interrupt.h"
#include "driver/torvale.h"

int main(int argc, char** argv) {
  tv::catchInterrupts();
  tv::ignoreBrokenPipe();
  tv::endTerminatedRunsAsInternalErrors();
  return tv::runNewModel(argc, argv);
}
