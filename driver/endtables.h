// End-of-run tables: mean annual transports (with the closing rows of the mean-transport
// files), the closing rows of the other result files, the last step's wave and transport, the
// final, seawardmost, landwardmost and offshore-contour tables, the breakwater transmission
// statistics, the wave-direction warning and the volume change since the start; and the table
// of undiffracted breaking statistics.
//
// When to call: the end sequence of the run, on both the normal end and the error stop:
//   [error stop only: " EXECUTION STOPPED DURING TIME STEP" line, by MAIN]
//   FINOUT(m);
//   KLEMOUT (budget report) when NVKLEM > 0 or NQKLEM > 0;
//   ENDRUN(m) (runend.h); then return from the main program.
// FINOUT does not call the budget report or ENDRUN itself.
//
// BRKTAB(m) is the table of undiffracted breaking statistics: it turns the sums HBSUM, ABSUM,
// QBSUM (m.acc, summed by BRKSTAT) into means over NTS in place and prints them. BRKSTAT must
// call it after its accumulation when ITS == NTS. FINOUT calls BRKSTAT once more, after the
// last step's wave.
#pragma once
#include "common/model.h"

namespace tv {

// The stages in order: mean annual transports, their blocks with the closing rows of the
// mean-transport files, the closing rows of the other result files, the last step's wave, the
// breaking statistics (BRKSTAT), the last step's transport, the shoreline tables, the
// transmission statistics, the wave-direction warning and the volume-change tables.
void FINOUT(Model& m);
void BRKTAB(Model& m);

}  // namespace tv
