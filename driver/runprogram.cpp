// Maps the ways a run ends to exit codes, flushing and closing every file on each of them: 0 for
// a run that completes, 1 for every stop that ends it early, 2 for a failure of the text layer,
// 3 for an internal error, 4 for a run that completed over unstable steps. A run that completed
// has said "Model run completed" last; every other end closes the console with
// "Model run stopped: " and why.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "driver/torvale.h"

namespace tv {

namespace {

// One line on standard error, without allocating (the failure may be one of memory).
void errorLine(const char* a, const char* b = "") {
  std::fputs(a, stderr);
  std::fputs(b, stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

constexpr const char* kInternal = "Torvale internal error: ";

// The end of a program that cannot throw any more: the exception of a failed allocation needs
// memory itself, and when none is left for it the C++ library terminates. The run then ends as
// an internal error too, with its message, instead of by SIGABRT.
[[noreturn]] void onTerminate() {
  const char* what = "out of memory";
  if (std::exception_ptr e = std::current_exception()) {
    try {
      std::rethrow_exception(e);
    } catch (const std::exception& x) {
      what = x.what();
    } catch (...) {
      what = "unknown exception";
    }
  }
  errorLine(kInternal, what);
  std::_Exit(EXIT_INTERNAL);
}

}  // namespace

void endTerminatedRunsAsInternalErrors() { std::set_terminate(onTerminate); }

int runProgram(int argc, char** argv, Model& m) {
  int rc = EXIT_COMPLETED;
  std::string failure;  // the message of an I/O failure or an internal error
  std::string why;      // why a run that did not complete stopped
  try {
    try {
      runMain(argc, argv, m);
      if (m.lw.NUNSTAB > 0) rc = EXIT_UNSTABLE;
    } catch (const RunStop& e) {
      rc = EXIT_STOPPED;
      why = e.what();
    } catch (const IoFailure& e) {
      rc = EXIT_IOFAIL;
      failure = e.what();
    } catch (const std::exception& e) {
      // Anything else is a fault of the program itself: keep what was written, say so, and end
      // with a non-zero status rather than abort with files unflushed.
      rc = EXIT_INTERNAL;
      failure = std::string(kInternal) + e.what();
    }
  } catch (const std::bad_alloc& e) {
    // No memory left even for the message: it goes to standard error alone.
    errorLine(kInternal, e.what());
    failure.clear();
    why = e.what();  // short enough to need no memory
    rc = EXIT_INTERNAL;
  }
  if (!failure.empty()) errorLine(failure.c_str());
  // Every file is flushed and closed on every path; a failure there is an I/O failure unless
  // the run has already ended over one (one line on standard error per run). A stop before the
  // time loop leaves its console lines (its closing line with the failure's message too) in the
  // print-out.
  if (rc != EXIT_COMPLETED && rc != EXIT_UNSTABLE) {
    try {
      m.io.list(CONSOLE, {"Model run stopped: " + (failure.empty() ? why : failure)});
    } catch (const std::exception&) {
      // A console that takes no more lines (or no memory left for one): the status still says
      // the run stopped.
    }
  }
  try {
    m.io.writeKept();
    m.io.closeAll();
  } catch (const IoFailure& e) {
    if (rc != EXIT_IOFAIL && rc != EXIT_INTERNAL) {
      errorLine(e.what());
      rc = EXIT_IOFAIL;
      try {
        m.io.list(CONSOLE, {std::string("Model run stopped: ") + e.what()});
      } catch (const std::exception&) {
      }
    }
  } catch (const std::exception& e) {
    if (rc != EXIT_IOFAIL && rc != EXIT_INTERNAL) {
      errorLine(kInternal, e.what());
      rc = EXIT_INTERNAL;
    }
  }
  return rc;
}

int runNewModel(int argc, char** argv) {
  std::unique_ptr<Model> m;
  try {
    m = std::make_unique<Model>();
  } catch (const std::exception& e) {
    errorLine(kInternal, e.what());
    return EXIT_INTERNAL;
  }
  return runProgram(argc, argv, *m);
}

}  // namespace tv
