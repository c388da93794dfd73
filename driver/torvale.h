// The whole run, from the command line to the last line of the print-out.
#pragma once
#include "common/model.h"

namespace tv {

// Runs the program on its command line; returns normally at the end of a run. Stops leave by
// RunStop or IoFailure, which main (or runProgram) turns into the documented exit status.
void runMain(int argc, char** argv, Model& m);

// runMain with the stops mapped to exit codes and every file flushed and closed: 0 for the
// orderly end and every documented stop, 2 for a failure of the text layer.
int runProgram(int argc, char** argv, Model& m);

}  // namespace tv
