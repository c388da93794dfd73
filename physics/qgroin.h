// Transport at a groin wall: the share of the longshore transport that bypasses around the tip
// of the groin (where the breaking zone reaches seaward of it) plus the share that passes through
// it by its permeability, the transport at the wall from the two-term breaking-wave formula, and
// the limit of the shoreline orientation at the wall to [-pi/4, pi/4].
#pragma once
#include "common/model.h"

namespace tv {

// One groin wall IGW (1..N+1).
//   AEQ        equilibrium-profile scale parameter (depth = AEQ y**0.667)
//   YGL, YGR   reach of the groin seaward of the shoreline on its left and right side (m, >= 0)
//   PERMK      permeability of the groin, 0..1
//   ILEFT, IRIGHT  first and last wall of the computed range (1 and N+1)
//   ALPHA1, ALPHA2 the transport coefficients at the wall
// Out: PASSK (fraction that passes the groin), QGK (transport at the wall, m3/s, positive toward
// increasing index), BYPG (fraction that bypasses around the tip).
// Reads m.wb THBF, HBF, CGBF; m.cfg GAMMA; m.pc PI; m.sst INLCELL; m.grid DX, N; the water level
// of the record in use WLEV(IWLREC - 1) when a water-level series is held (else 0).
// Writes m.sh.PSIB(IGW): limited in place to [-pi/4, pi/4].
void QGROIN(Model& m, int IGW, float AEQ, float YGL, float YGR, float PERMK, int ILEFT, int IRIGHT,
            float ALPHA1, float ALPHA2, float& PASSK, float& QGK, float& BYPG);

}  // namespace tv
