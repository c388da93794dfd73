// The shadow-zone breaking direction of a compartment (BRKANG).
#pragma once
#include "common/model.h"

namespace tv {

// Refracts the diffracted directions of the compartment's walls ILEFT..IRIGHT to the breaking
// depth, of those in LO..HI alone (the walls outside LO..HI then have height 0 and are left to
// the diffraction pass); the walls outside ILEFT..IRIGHT, which the compartment's waves do not
// reach, are cleared when m.kdw.NOSKIP has kdSkipRange (else the diffraction pass clears them
// after its last compartment).
// Reads m.dw HBD, THBD, TDIF, IREGN, WGTL, WGTR; m.wb.KB; m.sh.PSIB; m.sst.CWTYPE; m.ds.NCOMP;
// m.scfg.KT (per compartment); m.cfg.GAMMA; m.wp.OMEGA2G; m.pc.DISPC. Updates HBD, THBD, TDIF.
void BRKANG(Model& m, float KTIP, float KTIP1, int KTSLOT, int ILEFT, int IRIGHT, float KTL, float KTR,
            int LO = 1, int HI = MAXWALL);

}  // namespace tv
