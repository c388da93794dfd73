// The sediment-budget report for the external budget tool KLEM: for every budget cell (a range of
// cells) its volume change and the fill, excavation and bypass volumes with their average yearly
// rates and how it stands to every tidal inlet; for every flux arrow (two cell walls) the
// transport volumes and mean annual rates at both walls and the exchange with adjacent inlets.
//
// When to call: once, in the end sequence, after FINOUT (which leaves DVCELL and MEANLEFT /
// MEANRIGHT) and before ENDRUN, and only when m.klem.NVKLEM > 0 or m.klem.NQKLEM > 0. Writes to
// the print-out file. Fills m.klem.KLDV .. KLBSNK and m.ifx.DVINLET.
#pragma once
#include "common/model.h"

namespace tv {

void KLEMOUT(Model& m);

// The run length in years of 365.0 days used by the average rates: NDAYS / 365.0 when the run
// is given by dates, else NTS / STEPDAY / 365.0 (a run given as a number of steps); 0.0 when
// neither gives a length.
float KLEMYEARS(const Model& m);

}  // namespace tv
