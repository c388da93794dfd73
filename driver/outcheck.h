// The check of a run's outputs before any of them is opened: the print-out, the result files
// and the inlet files are none of the files the run reads and none of each other, and each can
// be opened for writing. Only then is the print-out (held since the configuration named it)
// written; a run that fails here leaves every earlier output untouched.
#pragma once
#include "common/model.h"

namespace tv {

// Runs after the input set-up. A clash stops with "Cannot not open prtfil file" or "Cannot
// not open result file" / "Cannot not open inlet file" and the file's name; an output that
// cannot be opened ends the run as an I/O failure, as its open would.
void checkOutputs(Model& m);

}  // namespace tv
