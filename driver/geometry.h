// Per-step shoreline geometry of a step with wave action: depth of closure of the reference
// wave (a value not above zero ends the run), profile slope TANB and ALPHA2, the shoreline
// orientation PSIB at every wall, and the states of structure ends and sources.
#pragma once
#include "common/model.h"

namespace tv {

// All four parts in order: DLTZCHK, PSIBCALC, STRSTATE.
void SHOREGEOM(Model& m);

// DLTZ, TANB and ALPHA2 of walls 1..NX+1 from each wall's HRF/TRF; a DLTZ of 0 or less writes
// the error block to the print-out and calls ERRSTOP ("ERROR. DLTZ is negative. Please check input wave parameters.").
void DLTZCHK(Model& m);

// PSIB(1..N+1) from Y, with the groin-wall mean and the boundary-groin rules.
void PSIBCALC(Model& m);

// Diffracting-groin tip codes, breakwater lee codes and SRCOFF of the sources.
void STRSTATE(Model& m);

}  // namespace tv
