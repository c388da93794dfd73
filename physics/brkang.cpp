// Shadow-zone breaking direction of a compartment: in a shadow the diffracted direction is
// blended with the undiffracted one by the near-shore weight of the source (and beside a
// permeable groin by its permeability) and refracted to the breaking depth of the diffracted
// height.
#include "physics/brkang.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {
// P(y) = 1 + DISPC(1) y + ... + DISPC(9) y**9 by Horner's rule.
inline float dispPoly(const PHYSCON& pc, float y) {
  float p = pc.DISPC[9];
  for (int k = 8; k >= 1; --k) p = p * y + pc.DISPC[k];
  return p * y + 1.0f;
}
inline float clamp1(float x) { return std::min(1.0f, std::max(-1.0f, x)); }
}  // namespace

void BRKANG(Model& m, float KTIP, float KTIP1, int KTSLOT, int ILEFT, int IRIGHT, float KTL, float KTR, int LO,
            int HI) {
  const int NW = m.grid.N + 1;
  DIFFWK& dw = m.dw;
  const Arr<float>& KT = m.scfg.KT;
  const Arr<float>& KB = m.wb.KB;
  const Arr<float>& PSIB = m.sh.PSIB;
  const int NCOMP = m.ds.NCOMP;
  const float GAMMA = m.cfg.GAMMA, O2G = m.wp.OMEGA2G;
  const bool groinLeft = KTSLOT > 1 && KT(KTSLOT - 1) < 0.0f && KTR < 0.0f;
  // The compartment beyond the right source in play: past the sources whose structures the
  // shoreline has passed, as the left source is always the compartment's own.
  int JR = KTSLOT + 1;
  while (JR < m.ds.NSRC && m.ds.SRCOFF(JR) == 1) ++JR;
  const bool groinRight = JR <= NCOMP && KT(JR) < 0.0f && KTL < 0.0f;
  // Beside a permeable groin: w = permeability**0.2 of the undiffracted wave.
  const float wLeft = groinLeft ? std::pow(-KTR, 0.2f) : 0.0f;
  const float wRight = groinRight ? std::pow(-KTL, 0.2f) : 0.0f;
  // The compartment's waves reach only its walls: no height or direction outside them (cleared
  // here, or by the diffraction pass after its last compartment, when only each compartment's
  // own walls are worked on).
  if ((m.kdw.NOSKIP & kdSkipRange) != 0) {
    const int clo = std::max(ILEFT, 1), chi = std::min(IRIGHT, NW);
    for (int i = 1; i <= NW; ++i) {
      if (i >= clo && i <= chi) continue;
      dw.HBD(i) = 0.0f;
      dw.THBD(i) = 0.0f;
    }
  }
  const int lo = std::max({ILEFT, LO, 1}), hi = std::min({IRIGHT, HI, NW});
  m.kdw.RGH.add(lo, hi);
  // Pass 1: the walls that carry a wave, each with the direction S and wave number K it takes
  // (in a shadow region blended with the undiffracted wave by the source's near-shore weight,
  // and beside a permeable groin by its permeability).
  Arr<int>& W = dw.BRW;
  Arr<float>& SS = dw.BRS;
  Arr<float>& KK = dw.BRK;
  Arr<float>& KBD = dw.BRKB;
  int n = 0;
  for (int i = lo; i <= hi; ++i) {
    // IREGN and TDIF are read only past this test: KDCOMBINE forms them for these walls alone.
    if (dw.HBD(i) <= 0.01f) {
      dw.HBD(i) = 0.0f;
      dw.THBD(i) = 0.0f;
      continue;
    }
    float S, K;
    const int reg = dw.IREGN(i);
    if (reg == 1 || reg == 2) {
      const float Wt = reg == 1 ? dw.WGTL(i) : dw.WGTR(i);
      const float kt = reg == 1 ? KTIP1 : KTIP;
      S = Wt * dw.TDIF(i) + (1.0f - Wt) * dw.THBD(i);
      dw.TDIF(i) = S;
      K = Wt * kt + (1.0f - Wt) * KB(i);
      if (reg == 1 ? groinLeft : groinRight) {
        const float w = reg == 1 ? wLeft : wRight;
        S = (1.0f - w) * S + w * dw.THBD(i);
        K = w * KB(i) + (1.0f - w) * kt;
      }
    } else if (reg == 12) {
      S = dw.TDIF(i);
      K = (KTIP1 + KTIP) * 0.5f;
    } else {
      S = dw.THBD(i);
      K = KB(i);
    }
    // A groin wall at the range end keeps its direction in the shadow of its own side.
    if (m.sst.CWTYPE(i) == 1 && ((i == ILEFT && reg == 1) || (i == IRIGHT && reg == 2))) continue;
    ++n;
    W(n) = i;
    SS(n) = S;
    KK(n) = K;
  }
  // Pass 2: the wave number at the breaking depth d = H/GAMMA: kb = sqrt(OMEGA2G (y + 1/P(y)) / d),
  // y = OMEGA2G d.
  for (int k = 1; k <= n; ++k) {
    const float d = dw.HBD(W(k)) / GAMMA;
    const float y = O2G * d;
    KBD(k) = std::sqrt(O2G * (y + 1.0f / dispPoly(m.pc, y)) / d);
  }
  // Pass 3: Snell's law to the breaking depth: THBD = PSIB + asin(K sin(S - PSIB) / kb).
  for (int k = 1; k <= n; ++k) {
    const int i = W(k);
    if (KBD(k) >= KK(k)) dw.THBD(i) = PSIB(i) + std::asin(clamp1(KK(k) * std::sin(SS(k) - PSIB(i)) / KBD(k)));
  }
}

}  // namespace tv
