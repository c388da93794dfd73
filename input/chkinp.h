// The input set-up: reads the configuration (through CFGIN), converts it to metres and
// seconds, derives the run length, checks the set-up against its capacities and rules, builds
// the groin, breakwater-tip and diffraction-source lists and the boundary movements.
#pragma once
#include <string>

#include "common/model.h"

namespace tv {

// The whole input set-up. Returns 1 when the run may go on, 0 when CFGIN returned 0
// (diffracting groins without a tip depth). Every failed check ends the run through ERRSTOP
// after its console lines. NDAYS, YMOVL, YMOVR and IOVLP must be zero on entry.
// Fills m.rl (STEPDAY, IDATE0, IDATEN, IYEAR, IMONTH, DAY, NDAYS, NTS), m.cfg (UNITF, UNITV,
// DTMIN, DTMAX, NSTABDTMIN), m.grid (ISSTART, N, DX, ISWLO, ISWHI), m.clk.IS0, m.scfg (flags,
// merged groin list, tip list, expanded diffracting-groin sides, KT, ISWFLAG, IOVLP),
// m.ds (NSRC, ISRC, YSRC, DSRC, NCOMP), m.bc (YMOVL, YMOVR) and m.ev.IBFFLAG.
int CHKINP(Model& m, const std::string& cfgfile);

// Shoreline movement per time step (metres) of a moving-shoreline boundary from the movement
// movy (input length unit) per period movper: 1 per run (spread over runsteps steps), 2 per
// day, 3 per time step. The period must be 1, 2 or 3. Used again by the driver after a change
// of DT. runsteps is NDAYS x STEPDAY for a run given by dates, NTS for one given as steps.
float boundaryMovePerStep(const Model& m, float movy, int movper, float runsteps);

// The run length in steps over which a per-run boundary movement is spread: NDAYS x STEPDAY
// (unrounded) for a run given by dates, NTS for a run given as a number of steps.
float runStepsForMovement(const Model& m);

// Days from the date d1 to the date d2 (both yyyymmdd) on the program's calendar, every
// 29 February between them counted; negative when d2 lies before d1.
int daysBetween(const Model& m, int d1, int d2);

}  // namespace tv
