// Start-up values of the run and the end sequence that both ends of the time loop share.
#pragma once
#include "common/model.h"

namespace tv {

// Initial values of the shared state that are not zero (constants, sentinels, counters).
void INITVAL(Model& m);
// The error stop: writes " EXECUTION STOPPED DURING TIME STEP" and ITS to the print-out, then
// the end-of-run output (RUNENDSEQ), then ends the run with exit status 1 (RunStop).
[[noreturn]] void RUNERRSTOP(Model& m);
// End-of-run output: end tables, the budget report when configured, the summary of unstable
// steps of a run that completed, the run end.
void RUNENDSEQ(Model& m, bool completed);

}  // namespace tv
