// The energy combination of the compartments into the final breaking waves (WAVMIX).
#pragma once
#include "common/model.h"

namespace tv {

// Adds the compartment's waves (m.dw HBD, THBD on walls ILEFT..IRIGHT) into m.wb HBF, THBF.
// ICOMP is the ordinal of the compartment among those treated in the pass (1..NACT): ICOMP = 1
// clears the sums, ICOMP = NACT turns them into heights and directions. Sum storage: m.dw SH2, SS2.
// diffracted: the compartment's waves come from BRKANG, which leaves direction 0 on every wall
// without a height.
void WAVMIX(Model& m, int ICOMP, int NACT, int ILEFT, int IRIGHT, bool diffracted);

}  // namespace tv
