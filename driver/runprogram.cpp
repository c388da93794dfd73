// Maps the ways a run ends to exit codes, flushing and closing every file on each of them: 0 for
// a run that completes, 1 for every stop that ends it early, 2 for a failure of the text layer,
// 3 for an internal error, 4 for a run that completed over unstable steps. A run that completed
// has said "Model run completed" last; every other end closes the console with
// "Model run stopped: " and why.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "driver/torvale.h"

namespace tv {

int runProgram(int argc, char** argv, Model& m) {
  int rc = EXIT_COMPLETED;
  std::string failure;  // the message of an I/O failure or an internal error
  std::string why;      // why a run that did not complete stopped
  try {
    runMain(argc, argv, m);
    if (m.lw.NUNSTAB > 0) rc = EXIT_UNSTABLE;
  } catch (const RunStop& e) {
    why = e.what();
    rc = EXIT_STOPPED;
  } catch (const IoFailure& e) {
    failure = e.what();
    rc = EXIT_IOFAIL;
  } catch (const std::exception& e) {
    // Anything else is a fault of the program itself: keep what was written, say so, and end
    // with a non-zero status rather than abort with files unflushed.
    failure = std::string("Torvale internal error: ") + e.what();
    rc = EXIT_INTERNAL;
  }
  if (!failure.empty()) std::cerr << failure << std::endl;
  if (!failure.empty()) why = failure;
  // Every file is flushed and closed on every path; a failure there is an I/O failure unless
  // the run has already ended over one (one line on standard error per run). A stop before the
  // time loop leaves its console lines (its closing line with the failure's message too) in the
  // print-out.
  if (rc != EXIT_COMPLETED && rc != EXIT_UNSTABLE) {
    try {
      m.io.list(CONSOLE, {"Model run stopped: " + why});
    } catch (const IoFailure&) {
      // A console that takes no more lines: the status still says the run stopped.
    }
  }
  try {
    m.io.writeKept();
    m.io.closeAll();
  } catch (const IoFailure& e) {
    if (rc != 2 && rc != 3) {
      std::cerr << e.what() << std::endl;
      rc = 2;
      try {
        m.io.list(CONSOLE, {std::string("Model run stopped: ") + e.what()});
      } catch (const IoFailure&) {
      }
    }
  }
  return rc;
}

}  // namespace tv
