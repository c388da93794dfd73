// Transport at a groin wall: limits the shoreline orientation at the wall, works out the share of
// the longshore transport that bypasses around the tip of the groin (the part of the breaking
// zone that lies seaward of the tip) and the share that passes through it by its permeability,
// and gives the transport at the wall from the two-term breaking-wave formula.
#include "physics/qgroin.h"

#include <algorithm>
#include <cmath>


namespace tv {

void QGROIN(Model& m, int IGW, float AEQ, float YGL, float YGR, float PERMK, int ILEFT, int IRIGHT,
            float ALPHA1, float ALPHA2, float& PASSK, float& QGK, float& BYPG) {
  const int N = m.grid.N;
  const int i = IGW;
  const Arr<float>& HBF = m.wb.HBF;
  const Arr<float>& THBF = m.wb.THBF;
  const Arr<float>& CGBF = m.wb.CGBF;
  Arr<float>& PSIB = m.sh.PSIB;
  const float PI = m.pc.PI;
  const float GAMMA = m.cfg.GAMMA;

  // 1. The shoreline orientation at the groin wall stays within [-pi/4, pi/4].
  const float qpi = PI / 4.0f;
  if (PSIB(i) > qpi) PSIB(i) = qpi;
  else PSIB(i) = std::max(-qpi, PSIB(i));

  // 2. Angle of the breaking wave to the shoreline normal; depth at the seaward edge of the
  // breaking zone hb = 1.27 HBF / GAMMA.
  float a = THBF(i) - PSIB(i);
  const float hb = 1.27f * HBF(i) / GAMMA;

  // 3. Wave straight onto the shoreline: no transport, only the permeable share passes.
  if (a == 0.0f) {
    QGK = 0.0f;
    BYPG = 0.0f;
    PASSK = PERMK;
    return;
  }

  // 4. Updrift side: its groin length and the breaking-height difference across the wall.
  float L, G;
  if (a > 0.0f) {
    L = YGL;
    G = (i == ILEFT || i < 2) ? 0.0f : 2.0f * (HBF(i) - HBF(i - 1));
  } else {
    L = YGR;
    G = (i == IRIGHT || i > N) ? 0.0f : 2.0f * (HBF(i + 1) - HBF(i));
  }

  // 5. Depth at the groin tip: hg = AEQ L**0.667 + water level.
  const float hg = AEQ * std::pow(L, 0.667f) + WLINUSE(m);

  // 6. Bypass fraction F = 1 - hg/hb, none without breaking or with the tip beyond the zone.
  float F = hb > 0.01f ? 1.0f - hg / hb : 0.0f;
  if (hg > hb) F = 0.0f;
  const float B = std::min(F, 1.0f);
  BYPG = B;

  // 7. Pass fraction: PASSK = B + (1 - B) PERMK, the bypassed share plus the permeable rest.
  PASSK = B + (1.0f - B) * PERMK;

  // 8. Nothing passes a groin whose updrift cell lies inside an inlet.
  const Arr<int>& INLCELL = m.sst.INLCELL;
  const int up = a > 0.0f ? i - 1 : i;
  if (up >= 1 && up <= N && INLCELL(up) == 1) {
    PASSK = 0.0f;
    BYPG = 0.0f;
  }

  // 9. Transport at the wall, a limited to [-pi/2, pi/2]:
  // QGK = HBF**2 CGBF [ ALPHA1 sin 2a - (ALPHA2 / (2 D)) G cos a ], D the width of the updrift
  // cell the difference G spans (DX(i-1) on the left, DX(i) on the right; DX(N) at N+1).
  const bool fromLeft = a > 0.0f && i >= 2;
  const float hpi = 0.5f * PI;
  a = std::min(hpi, std::max(-hpi, a));
  const float D = fromLeft ? m.grid.DX(i - 1) : i <= N ? m.grid.DX(i) : m.grid.DX(N);
  QGK = HBF(i) * HBF(i) * CGBF(i) * (ALPHA1 * std::sin(2.0f * a) - (ALPHA2 / (2.0f * D)) * G * std::cos(a));
}

}  // namespace tv
