// Start-up preparation of structures, boundaries and the shoreline: structure positions made
// relative to the regional contour, boundary groins, groin wall codes, the relative shoreline
// and its extremes, seawalls, inlet cells, the equilibrium-profile parameter, the transport
// coefficient ALPHA1, the no-diffraction flag and the structure states of the first step.
#pragma once
#include "common/model.h"

namespace tv {

// Breakwater cross-section areas ATDB (only when NDB > 0 and IKTMET = 1).
void DBAREA(Model& m);
// Breakwater depths DEPDB: mean of the two tip depths.
void DBDEPTH(Model& m);
// Copies YG, YNDG into YG0, YNDG0 and makes structure distances relative to YR.
void RELSTR(Model& m);
// Boundaries, groin codes, inlets, relative shoreline (YINIT, YMAX, YMIN), seawalls, inlet
// cells, AEQ, then SRCTAB.
void BCPREP(Model& m);
// Equilibrium-profile scale parameter from the grain size D50 (mm): depth = AEQ x^(2/3).
float AEQFROMD50(float d50);
// ALPHA1(i) = K1(i) / 37.79317 for the walls i = 1..NX+1; NODIFF = 1 when only the grid-end markers remain.
void ALPHANODIFF(Model& m);
// Structure states of the first step.
void STINIT(Model& m);

}  // namespace tv
