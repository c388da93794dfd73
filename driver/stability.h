// Stability check of the explicit shoreline scheme and the adaptive time step: warning blocks,
// halving of DT down to DTMIN, doubling up to DTMAX after NSTABDTMIN stable steps, and the
// re-derivation of everything that depends on DT.
#pragma once
#include "common/model.h"

namespace tv {

// Called once per step with wave action, before QSTEP (STABPAR on the step's final breaking
// waves; console and print-out messages; DT changed when DTADAPT = 1). A step whose parameter
// stays above 0.5 after the adaptive step is counted in m.lw.NUNSTAB.
void STABCHK(Model& m);

// At the end of a run with unstable steps (m.lw.NUNSTAB > 0): their number, the largest
// parameter and its date, and what to change, on the console and in the print-out.
void unstableSummary(Model& m);

// Re-derives every quantity that depends on DT after DT changed from dtOld to the current
// m.cfg.DT: YADD, NSTABDTMIN, STEPDAY, DAY/DTDAY and the elapsed hours, NTS, the step number ITS
// (from the elapsed hours over the new DT, at most NTS), DTV, NSAVE, NWSTEP, NDTWL, NDTTIDE (each
// at least 1), the held wave, YMOVL/YMOVR. Sets LDTCHG.
void DTREDERIVE(Model& m, float dtOld);

}  // namespace tv
