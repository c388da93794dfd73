// Longshore transport step of a step with waves: net transport at every cell wall from the final
// breaking waves, groin pass factors, bypass at breakwater tips, waves from behind the shoreline,
// lateral boundaries and inlet edges, then the shoreline update (UPDSW) and the reported transport arrays QLEFT, QRIGHT, QGROSS.
#pragma once
#include "common/model.h"

namespace tv {

// One transport step. IS0 is set to 1. LMOVE (RMOVE) is 1 when no groin stands on wall 1
// (wall N+1): the boundary cell then moves by YMOVL (YMOVR) in the step.
//
// Set before the call:
//   m.grid: N, DX(1..N+1), ISWLO/ISWHI (1 and N);   m.cfg: DT, GAMMA;   m.pc: GRAV, PI
//   m.wb: HBF, THBF, CGBF (walls 1..N+1);   m.sh: Y (cells), PSIB (walls)
//   m.cell: K2 (walls), DCLOS, BERMHT (cells);   m.tr: ALPHA1 (walls), TANB (walls), AEQ, QRATE
//   m.sst: CWTYPE (walls), IDBZ, SLIM (99999 = none), YSW (-9999 = none), INLCELL (cells),
//          IDIFF (walls), PASSG (per groin of IXG)
//   m.scfg: NGRO, IXG (ascending), NDB;   m.bc: YMOVL, YMOVR (per step)
//   m.tc.VTIDE column 0 when tidal currents are given (an unsized table counts as no current)
// Written: m.tr QNET, QLEFT, QRIGHT, QGROSS (walls), DTDEP, UM, YOLD; m.sh.Y. Nothing allocates:
// the gradient differences live in m.tr.DU, the tip bypass the wall rules hand the lee update,
// the behind-the-shoreline factors and the lee shares in the pass's scratch m.lw.QST.
//
// The breakwater-lee update runs only when NDB > 0; the inlet edges, with the dredging of the
// step and the shoal reservoirs (INLRES), only when INLETF = 1.
void QSTEP(Model& m, int& IS0, int LMOVE, int RMOVE);

}  // namespace tv
