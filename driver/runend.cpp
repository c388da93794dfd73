// Run end: the total volume change and the sign convention in the print-out, the closing
// console lines, and the closing of the print-out and the mean-annual-net result file.
#include "driver/runend.h"

namespace tv {

void ENDRUN(Model& m) {
  Files& io = m.io;
  const float uv3 = m.cfg.UNITV * m.cfg.UNITV * m.cfg.UNITV;
  io.list(IUPRT, {});
  if (m.cfg.IUNITS == 2)
    io.fmt(IUPRT, "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (YARDS3)')", {m.acc.DVSUM / uv3});
  else
    io.fmt(IUPRT, "(1X,SP,'CALCULATED TOTAL VOLUMETRIC CHANGE = ',1P,E14.4,' (M3)')", {m.acc.DVSUM / uv3});
  io.list(CONSOLE, {"<<<Simulation finished>>>"});
  io.list(IUPRT, {" SIGN CONVENTION:  EROSION (-), ACCRETION (+)"});
  io.close(IUPRT);
  io.close(IUMQN);  // nothing when it was never opened
  io.flushAll();     // a write that failed ends the run here, never as a completed run
  io.list(CONSOLE, {"Model run completed"});
}

}  // namespace tv
