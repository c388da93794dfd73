// Maps the ways a run ends to exit codes, flushing and closing every file on each of them.
#include <cstdio>
#include <iostream>

#include "driver/torvale.h"

namespace tv {

int runProgram(int argc, char** argv, Model& m) {
  int rc = 0;
  try {
    runMain(argc, argv, m);
  } catch (const RunStop&) {
    rc = 0;
  } catch (const IoFailure& e) {
    m.io.flushAll();
    std::cerr << e.what() << std::endl;
    rc = 2;
  }
  m.io.closeAll();
  std::fflush(stdout);
  return rc;
}

}  // namespace tv
