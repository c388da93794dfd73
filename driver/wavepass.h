// Wave pass and calm pass of a time step: wave record of the step (new read or held record),
// wave-event counter with its cycling warning, working shoreline straight across the inlets,
// representative offshore contour and its orientation, beach fills, and the choice between a
// calm step, a skipped step (waves from behind the last wall) and a step with wave action.
#pragma once
#include "common/model.h"

namespace tv {

// The whole pass; on a step with wave action it runs the physics half (transmission hook,
// SHOREGEOM, BRKPASS). Returns 1 to go on to the result rows, 0 when an IERR test ended the step.
int WAVEPASS(Model& m);

// Wave record of the step: WAVIN when ITS-1 is a multiple of NWSTEP (event counter, cycling
// warning, IERR test, steepness step line, held copy), else the held record restored.
// Returns 0 when IERR is set after the read.
int WAVESEL(Model& m);

// The working shoreline of the step: YWORK := Y (the first result rows on step 1), straight
// across the inlets (INLETLINE), smoothed (SMOOTH, unless IREG = 3), the contour orientation
// (THSCALC) and the beach fills of the step (FILLAPP).
void WORKSHORE(Model& m);

// The representative wave of a step with wave action: ANGRAD, OMEGA, OMEGA2G (WAVEPROP).
void STEPWAVE(Model& m);

// The cycling warning block (print-out) for the current IWEVT.
void CYCLEWARN(Model& m);

// YWORK straight across every inlet, from the cells beside it: each inlet cell takes the two
// edge values weighted by its distances to the centres of the beach cells beside the inlet.
void INLETLINE(Model& m);

// THS(1..N+1): orientation of the offshore contour YOFF.
void THSCALC(Model& m);

// Calm step: Y moved by QRATE and the boundary movements, dredging on the inlet reservoirs.
void CALMPASS(Model& m);

// Dredging of the inlet reservoirs at IDATE (shared by the calm pass).
void DREDGE(Model& m);

// True when the wave record of the step is calm at some wall 1..NX (TRF <= 0 or HRF = 0).
bool ISCALM(const Model& m);

// Keeps the step's wave as the held record (HRFH, ZRFH, T, HZ, ZZLAST); also used after a
// change of DT.
void HOLDWAVE(Model& m);

}  // namespace tv
