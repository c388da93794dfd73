// The check of a run's outputs before any of them is opened: the print-out, the result files
// and the inlet files are none of the files the run reads and none of each other, each can be
// opened for writing, and no other running program holds one (each output is locked, see
// Files::claim). Only then is the print-out (held since the configuration named it) written; a
// run that fails here leaves every earlier output untouched. The result and inlet files are
// created or emptied only after every start-up check has passed (openOutputs).
#pragma once
#include "common/model.h"

namespace tv {

// Runs after the input set-up. A clash stops with "Cannot not open prtfil file" or "Cannot
// not open result file" / "Cannot not open inlet file" and the file's name, and so does an
// output whose name is a symbolic link (after a console line naming it); an output another
// program holds stops with a console line naming it and "Output file in use by another run";
// a result or inlet file that cannot be opened ends the run as an I/O failure with the
// system's reason, as its open would.
void checkOutputs(Model& m);

// After the start-up checks: creates the result and inlet files still missing and takes their
// locks (with the stops of checkOutputs), then opens the result files and the inlet files with
// their title and header lines.
void openOutputs(Model& m);

}  // namespace tv
