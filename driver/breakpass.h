// Breaking pass of a step with wave action: reference wave and undiffracted breaking at every
// wall, breaking statistics, the diffraction and transmission pass, final breaking group
// velocity, groin transport, stability check, QSTEP, inlet rows and the accumulation of the
// step's transport volumes.
#pragma once
#include "common/model.h"
#include "driver/diffpass.h"

namespace tv {

// The whole pass in its fixed order. Returns 1 to go on to the result rows, 0 when an IERR test
// ended the step.
int BRKPASS(Model& m);

// Its stages, in that order (BRKSTAT, DIFFPASS, GROINPASS and STABCHK between them):
// The reference wave (REFWAVE), a zero angle where the waves come from behind the offshore
// contour, and the undiffracted breaking wave at every wall (BRKDIR); WAVES marks a step with a
// wave at some wall. Returns 0 when BRKDIR set IERR.
int UNDIFFBRK(Model& m);
// The group velocity CGBF at the final breaking depth HBF / GAMMA, 0 where there is none.
void CGBFCALC(Model& m);
// The transport and shoreline step (QSTEP, with its cell counter IS0), and on a save step with
// inlets the inlet rows marked due (IRVDUE).
void SHORESTEP(Model& m);

// Reference wave of the step at every wall: KRF, CGRF (record WAVEPROP) and CNRF (LOOPWK) at
// the period TRF and depth DRF of the wall, computed once when every wall has the same ones.
void REFWAVE(Model& m);

// Undiffracted breaking statistics: adds the step's HB/UNITF, THB - PSIB and the undiffracted
// first transport term to HBSUM, ABSUM, QBSUM (record RPTACC), walls 1..N+1; when ITS == NTS it
// then prints their table (BRKTAB, endtables.h). Called by the breaking pass on steps before the
// last and once by the end-of-run output (FINOUT).
void BRKSTAT(Model& m);

// Adds the step's transport volumes (DTV x QNET, ...) to the period and run totals and sets
// QNETYR.
void ACCUMQ(Model& m);

}  // namespace tv
