// Interrupts of a run (SIGINT, SIGTERM): the first asks the time loop to stop at the end of the
// step it is in, where the run takes the error stop with whole rows in every file and its
// end-of-run output; a second ends the program at once by the signal's default action.
#pragma once

namespace tv {

// Installs the handler of SIGINT and SIGTERM (the program's entry point does, once).
void catchInterrupts();

// The signal that asked the run to stop, 0 when none has.
int interruptSignal();

}  // namespace tv
