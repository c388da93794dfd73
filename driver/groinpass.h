// Groin step of the breaking pass: at every groin wall, the reach of the groin beyond the
// shoreline on each side, the re-coding of the groin's wall code, QGROIN and the pass factor
// PASSG of the groin (reduced by the bypass share for a groin joined to a detached breakwater).
#pragma once
#include "common/model.h"

namespace tv {

// Walks the groin list IXG(1..NGRO) after the final breaking group velocity CGBF is known and
// before the stability check. Writes m.sst.CWTYPE at groin walls, m.sst.PASSG(1..NGRO), and
// m.sh.PSIB at the groin walls QGROIN treats. Does nothing when NGRO = 0.
// Reads m.sst.IGDB (groin-breakwater connection per groin) and m.sst.SLIM for joined groins.
void GROINPASS(Model& m);

}  // namespace tv
