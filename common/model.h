// The aggregate that owns every shared record of a run. Routines take it (or the records they
// use) by reference; there is no global state, so a test can build a small model and call one
// routine. Construct it on the heap: the per-wall arrays are sized at capacity here, once.
// Every record compares equal member by member, so that a test can tell which records a part
// of a step has changed.
#pragma once
#include "common/rec_clock.h"
#include "common/rec_cfgrd.h"
#include "common/rec_config.h"
#include "common/rec_events.h"
#include "common/rec_grid.h"
#include "common/rec_loop.h"
#include "common/rec_struct.h"
#include "common/rec_transport.h"
#include "common/rec_waves.h"
#include "common/textio.h"
#include "common/units.h"
#include "common/stops.h"

namespace tv {

struct Model {
  RUNCFG cfg;
  IOFILES iof;
  GRID grid;
  CELLPAR cell;
  STRUCTCFG scfg;
  BOUNDCFG bc;
  EVENTS ev;
  INLETS inl;
  WAVEREC wav;
  WLSERIES wl;
  TCSERIES tc;
  RUNLEN rl;
  KLEMCFG klem;
  SHORE sh;
  STRUCTST sst;
  WAVEPROP wp;
  WAVEBRK wb;
  DIFFSRC ds;
  DIFFWK dw;
  KDGWK kdw;  // KDGODA private storage
  TRANSP tr;
  INLFLUX ifx;
  RPTACC acc;
  PHYSCON pc;
  SIMCLK clk;
  CFGRD crd;  // configuration reader working storage
  LOOPWK lw;
  int IERR = 0;
  Files io;
};

// The water level of the record in use (see WLINUSE of the series).
inline float WLINUSE(const Model& m) { return WLINUSE(m.wl); }

}  // namespace tv
