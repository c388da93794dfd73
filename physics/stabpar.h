// Stability parameters of the explicit shoreline scheme for the current breaking waves: RS1 for
// the breaking-angle term of the transport and RS2 for the breaking-height-gradient term.
#pragma once
#include "common/model.h"

namespace tv {

// Reads m.wb HBF, THBF, CGBF (walls), m.tr ALPHA1, ALPHA2 (walls), m.cell DCLOS,
// BERMHT, m.grid DX, N and m.cfg.DT; writes RS1 and RS2 only.
void STABPAR(Model& m, float& RS1, float& RS2);

}  // namespace tv
