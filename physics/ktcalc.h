// Transmission coefficient of a detached breakwater computed from the incident wave at the
// structure, by one of three methods: submerged-crest formula (1), crest freeboard and crest
// width (2), or transmission through plus over the structure (any other value).
#pragma once
#include "common/model.h"

namespace tv {

// Transforms the wave of the breakwater's wall (HRF, ZRF, THS) from the wave number KBW and
// group velocity CGBW to the depth at the structure, WLEV(IWLREC-1) + DEPDB, and writes the
// breakwater's lee coefficient into KT (0 <= KT <= 1.5, never exactly 1.0). Warnings go to the
// print-out only when (ITS - 1) is a multiple of NDTWL. Method 1 on a crest at or above the
// water (freeboard >= 0) writes its error lines, naming breakwater KDB, the date, the water
// level, the depth and the crest height, and ends the run through ERRSTOP.
void KTCALC(Model& m, int ITS, float DEPDB, float T, int KTMETDB, float HDB, float D50DB, float ATDB,
            float BDB, float SSDB, float KBW, float HRF, float ZRF, float CGBW, float THS, float& KT,
            int KDB = 0);

}  // namespace tv
