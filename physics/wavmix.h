// Shadow-zone breaking direction of a diffraction compartment (BRKANG) and the energy
// combination of the compartments into the final breaking waves (WAVMIX).
#pragma once
#include "common/model.h"

namespace tv {

// Refracts the diffracted directions of the compartment's walls 1..N+1 to the breaking depth.
// Reads m.dw HBD, THBD, TDIF, IREGN, WGTL, WGTR; m.wb.KB; m.sh.PSIB; m.sst.CWTYPE; m.ds.NCOMP;
// m.scfg.KT (per compartment); m.cfg.GAMMA; m.wp.OMEGA2G; m.pc.DISPC. Updates HBD, THBD, TDIF.
void BRKANG(Model& m, float KTIP, float KTIP1, int KTSLOT, int ILEFT, int IRIGHT, float KTL, float KTR);

// Adds the compartment's waves (m.dw HBD, THBD on walls ILEFT..IRIGHT) into m.wb HBF, THBF.
// ICOMP is the ordinal of the compartment among those treated in the pass (1..NACT): ICOMP = 1
// clears the sums, ICOMP = NACT turns them into heights and directions. Sum storage: m.dw.SS2.
void WAVMIX(Model& m, int ICOMP, int NACT, int ILEFT, int IRIGHT);

}  // namespace tv
