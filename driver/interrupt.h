// Interrupts of a run (SIGINT, SIGTERM): the first asks the time loop to stop at the end of the
// step it is in (one during start-up, before the result files are opened), where the run takes
// the error stop with whole rows in every file and its end-of-run output; a second ends the
// program at once by the signal's default action.
#pragma once
#include "common/model.h"

namespace tv {

// Installs the handler of SIGINT and SIGTERM (the program's entry point does, once).
void catchInterrupts();

// A console whose reader has gone (`torvale run.tor | head`) must not end the run by SIGPIPE:
// the signal is ignored, the write fails with EPIPE and the file table stops writing the
// console (the print-out carries everything).
void ignoreBrokenPipe();

// The signal that asked the run to stop, 0 when none has.
int interruptSignal();

// When an interrupt came: " RUN INTERRUPTED BY SIGNAL" and its number on the console and in
// the print-out, and the error flag IERR set, so that the run takes the error stop; true then.
// Tested at the end of every step, and once before the result files are opened.
bool interruptStop(Model& m);

}  // namespace tv
