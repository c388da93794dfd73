// Run end: the total volume change and the sign convention in the print-out, the closing
// console lines, and the closing of the print-out and the mean-annual-net result file.
#include "driver/runend.h"

#include <string>

namespace tv {

namespace {

// One console summary of the wave reads whose height was reduced for steepness (the print-out
// holds a warning for each): many of them usually mean the height and period columns of the
// wave file are swapped.
void steepnessSummary(Model& m) {
  const WAVEREC& w = m.wav;
  if (w.NSTEEP == 0) return;
  m.io.list(CONSOLE, {"WARNING: " + std::to_string(w.NSTEEP) + " WAVE RECORDS WERE REDUCED TO THE DEEP-WATER"});
  m.io.list(CONSOLE, {"         STEEPNESS LIMIT HZ/LZ = 0.142, THE FIRST ON " + std::to_string(w.ISTEEPDATE) +
                          " (SEE THE PRINT-OUT);"});
  m.io.list(CONSOLE, {"         ARE THE HEIGHT AND PERIOD COLUMNS OF THE WAVE FILE IN THEIR ORDER?"});
}

}  // namespace

void ENDRUN(Model& m, bool completed) {
  Files& io = m.io;
  const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
  io.list(IUPRT, {});
  if (m.cfg.IUNITS == 2)
    io.fmt(IUPRT, "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (YARDS3)')", {m.acc.DVSUM / uv3});
  else
    io.fmt(IUPRT, "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (M3)')", {m.acc.DVSUM / uv3});
  steepnessSummary(m);
  io.list(CONSOLE, {"<<<Simulation finished>>>"});
  io.list(IUPRT, {" SIGN CONVENTION:  EROSION (-), ACCRETION (+)"});
  io.close(IUPRT);
  io.close(IUMQN);  // nothing when it was never opened
  io.flushAll();     // a write that failed ends the run here, never as a completed run
  // Only a run that reached its last step says it completed; a stopped one says why it
  // stopped when it ends (runProgram).
  if (completed) io.list(CONSOLE, {"Model run completed"});
}

}  // namespace tv
