// Shoreline update with seawalls: one explicit step of every cell from the transport at its two
// walls and its source/sink rate, holding each cell at its seawall line and cutting the outflow
// that leaves a held cell so that sand is conserved. Cells are visited in the direction of
// transport (rightward runs left to right, leftward runs right to left from their divergent cell).
#pragma once
#include "common/model.h"

namespace tv {

// Reads m.tr.DTDEP, QRATE, QNET (walls 1..N+1), m.sst.YSW (-9999 where no seawall), INLCELL,
// m.grid.DX, N, ISWLO, ISWHI; changes m.sh.Y and cuts m.tr.QNET in place. IS0 is 1.
void UPDSW(Model& m, int IS0);

}  // namespace tv
