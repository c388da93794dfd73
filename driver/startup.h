// Start-up values of the run and the end sequence that both ends of the time loop share.
#pragma once
#include "common/model.h"

namespace tv {

// The start-up of a run from the initial values and the command line to "Time Simulation
// begins ..." and the opening of the result and inlet files: true when the model is then ready
// for the time loop (ITS = 0), false when the command line asked for --help or --version and was
// answered. A stop or a set error flag leaves by RunStop or IoFailure, as in runMain.
bool STARTRUN(int argc, char** argv, Model& m);
// Initial values of the shared state that are not zero (constants, sentinels, counters).
void INITVAL(Model& m);
// The error stop: writes " EXECUTION STOPPED DURING TIME STEP" and ITS to the print-out, then
// the end-of-run output (RUNENDSEQ), then ends the run with exit status 1 (RunStop).
[[noreturn]] void RUNERRSTOP(Model& m);
// End-of-run output: end tables, the budget report when configured, the summary of unstable
// steps of a run that completed, the run end.
void RUNENDSEQ(Model& m, bool completed);

}  // namespace tv
