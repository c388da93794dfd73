// Shadow-zone breaking direction and combination of the diffraction compartments. BRKANG
// blends, in a shadow, the diffracted direction with the undiffracted one by the near-shore
// weight of the source (and beside a permeable groin by its permeability) and refracts it to the
// breaking depth of the diffracted height. WAVMIX adds the compartments' wave energies into the
// final breaking waves: height sqrt(sum H**2), direction 0.5 asin(sum H**2 sin 2theta / sum H**2).
#include "physics/wavmix.h"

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

void BRKANG(Model& m, float KTIP, float KTIP1, int KTSLOT, int ILEFT, int IRIGHT, float KTL, float KTR) {
  const int N = m.grid.N;
  DIFFWK& dw = m.dw;
  const Arr<float>& KT = m.scfg.KT;
  const int NCOMP = m.ds.NCOMP;
  const float GAMMA = m.cfg.GAMMA, O2G = m.wp.OMEGA2G;
  const bool groinLeft = KTSLOT > 1 && KT(KTSLOT - 1) < 0.0f && KTR < 0.0f;
  const bool groinRight = KTSLOT < NCOMP && KT(KTSLOT + 1) < 0.0f && KTL < 0.0f;
  for (int i = 1; i <= N + 1; ++i) {
    const float H = dw.HBD(i);
    if (H <= 0.01f) {
      dw.HBD(i) = 0.0f;
      dw.THBD(i) = 0.0f;
      continue;
    }
    float S, K;
    const int reg = dw.IREGN(i);
    if (reg == 1 || reg == 2) {
      const float W = reg == 1 ? dw.WGTL(i) : dw.WGTR(i);
      const float kt = reg == 1 ? KTIP1 : KTIP;
      S = W * dw.TDIF(i) + (1.0f - W) * dw.THBD(i);
      dw.TDIF(i) = S;
      K = W * kt + (1.0f - W) * m.wb.KB(i);
      if (reg == 1 ? groinLeft : groinRight) {
        // Beside a permeable groin: w = permeability**0.2 of the undiffracted wave.
        const float w = std::pow(-(reg == 1 ? KTR : KTL), 0.2f);
        S = (1.0f - w) * S + w * dw.THBD(i);
        K = w * m.wb.KB(i) + (1.0f - w) * kt;
      }
    } else if (reg == 12) {
      S = dw.TDIF(i);
      K = (KTIP1 + KTIP) * 0.5f;
    } else {
      S = dw.THBD(i);
      K = m.wb.KB(i);
    }
    // Wave number at the breaking depth d = H/GAMMA: kb = sqrt(OMEGA2G (y + 1/P(y)) / d), y = OMEGA2G d.
    const float d = H / GAMMA;
    const float y = O2G * d;
    const float kb = std::sqrt(O2G * (y + 1.0f / dispPoly(m.pc, y)) / d);
    if (m.sst.CWTYPE(i) == 1 && ((i == ILEFT && reg == 1) || (i == IRIGHT && reg == 2))) continue;
    // Snell's law to the breaking depth: THBD = PSIB + asin(K sin(S - PSIB) / kb).
    if (kb >= K) dw.THBD(i) = m.sh.PSIB(i) + std::asin(clamp1(K * std::sin(S - m.sh.PSIB(i)) / kb));
  }
}

void WAVMIX(Model& m, int ICOMP, int NACT, int ILEFT, int IRIGHT) {
  const int N = m.grid.N;
  Arr<float>& HBF = m.wb.HBF;
  Arr<float>& THBF = m.wb.THBF;
  Arr<float>& SS2 = m.dw.SS2;
  if (ICOMP == 1) {
    for (int i = 1; i <= N + 1; ++i) {
      HBF(i) = 0.0f;
      THBF(i) = 0.0f;
      SS2(i) = 0.0f;
    }
  }
  const int i1 = std::max(ILEFT, 1), i2 = std::min(IRIGHT, N + 1);
  for (int i = i1; i <= i2; ++i) {
    const float h2 = m.dw.HBD(i) * m.dw.HBD(i);
    HBF(i) = HBF(i) + h2;
    SS2(i) = SS2(i) + h2 * std::sin(2.0f * m.dw.THBD(i));
  }
  if (ICOMP == NACT) {
    for (int i = 1; i <= N + 1; ++i) {
      THBF(i) = HBF(i) > 0.0f ? 0.5f * std::asin(clamp1(SS2(i) / HBF(i))) : 0.0f;
      HBF(i) = std::sqrt(HBF(i));
    }
  }
}

}  // namespace tv
