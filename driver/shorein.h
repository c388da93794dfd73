// Readers of the coast along the baseline: the variable cell spacing, the cell-wall positions,
// the initial shoreline with the regional (or fixed offshore) contour, and the regional
// orientation at every cell wall.
#pragma once
#include "common/model.h"

namespace tv {

// Reads DX(1..N) from DXFILE on unit IUDXDAT (metres after reading), DX(N+1) = DX(N).
// Stops through ERRSTOP when the file holds too few values or a spacing not above zero.
void DXIN(Model& m);

// Cell-wall positions: XCELL(i) = XCELL(i-1) + DX(i), XCELL(1) = X0 + DX(1), i = 1..NX, and
// XCELL(NX+1) = XCELL(NX) + DX(NX) so that the last wall has a position too.
void XCELLPOS(Model& m);

// Reads the initial shoreline Y and, when IREG is 1 or 3, the second shoreline file into YR
// (IREG 1) or YOFF (IREG 3, YR then zero); all in metres afterwards.
void SHOIN(Model& m);

// Regional orientation ANGREG(1..N+1) from YR, smoothed by WAVREGANG.
void REGANG(Model& m);

}  // namespace tv
