// The whole run, from the command line to the last line of the print-out.
#pragma once
#include "common/model.h"

namespace tv {

// Runs the program on its command line; returns normally at the end of a run. Stops leave by
// RunStop or IoFailure, which main (or runProgram) turns into the exit status of the stop (README).
void runMain(int argc, char** argv, Model& m);

// Exit statuses of the program.
constexpr int EXIT_COMPLETED = 0;  // the run completed
constexpr int EXIT_STOPPED = 1;    // a stop ended it early (ERRSTOP, a plain stop, the error stop)
constexpr int EXIT_IOFAIL = 2;     // the text layer failed (unreadable value, end of file, open)
constexpr int EXIT_INTERNAL = 3;   // a fault of the program itself
constexpr int EXIT_UNSTABLE = 4;   // completed, but with steps the explicit scheme took unstable

// runMain with the stops mapped to the exit statuses above and every file flushed and closed.
int runProgram(int argc, char** argv, Model& m);

// Makes a terminate of the C++ library (an exception with no memory left to raise it) end the
// program with EXIT_INTERNAL and its message on standard error (the entry point does, once).
void endTerminatedRunsAsInternalErrors();

// runProgram on a model made here, inside the error handling: a model that cannot be allocated
// ends with the internal error's message and EXIT_INTERNAL, as any later allocation failure.
int runNewModel(int argc, char** argv);

}  // namespace tv
