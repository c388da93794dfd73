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

inline float complement(float k) { return std::sqrt(std::max(0.0f, 1.0f - k * k)); }
inline bool isGroinCode(int c) { return c == 1 || c == 3; }

// The ray from a source to a wall (x, dy as in rayAngle), its angle formed only when it is
// needed: to compare it with the tip direction where the ratio does not settle the comparison,
// or to keep it as the wall's diffracted direction.
struct Ray {
  float x, dy;
  int side;
  float ang = 0.0f;
  bool known = false;
  Ray(float xx, float d, int s) : x(xx), dy(d), side(s) {}
  float angle(float hp) {
    if (!known) ang = rayAngle(x, dy, side, hp);
    known = true;
    return ang;
  }
  // Above T at side 2, below it at side 1 (q = x / dy).
  bool beyond(float hp, const TipCut& cut, float T, float q) {
    const int r = beyondTipOfRatio(cut, q, x, side, hp, ang, known);
    if (r >= 0) return r == 1;
    const float a = angle(hp);
    return side == 2 ? a > T : a < T;
  }
};

// Both coefficients of wall i into the compartment's breaking height (the complements of the
// neighbours' stored coefficients in a lee that computes none, times its transmission). A
// diffracting groin at the range end whose tip wave points into the compartment's shadow gets no
// height; returns false for it (it takes no shadow region).
bool combineWall(Model& m, const KDCOMB& c, int i) {
  KDGWK& kw = m.kdw;
  Arr<float>& HBD = m.dw.HBD;
  float K2 = kw.KDS2(i), K1 = kw.KDS1(i), H;
  auto byValue = [&]() {
    if (c.KTC > 0.99f) {
      H = K2 * K1 * HBD(i);
    } else {
      if (c.gridEnd || c.groinSource) {
        K1 = complement(kw.KDSRC(c.JL, i));
        kw.KDS1(i) = K1;
      }
      H = K2 * K1 * HBD(i) * c.KTC;
    }
  };
  if (c.KTFLAG == 1) {
    kw.KDSRC(c.J, i) = K2;
    byValue();
  } else if (c.gridEnd || c.WL < 1) {
    byValue();
  } else {
    K2 = complement(kw.KDSRC(c.J, i));
    if (m.ds.IJOIN(c.WL) != 1) K1 = complement(kw.KDSRC(c.JL, i));
    kw.KDS2(i) = K2;
    kw.KDS1(i) = K1;
    H = K2 * K1 * HBD(i);
    if (c.KTC <= 0.99f) H = H * c.KTC;
  }
  const int NW = m.grid.N + 1;
  if (isGroinCode(m.sst.CWTYPE(i)) && ((i == c.ILEFT && i != 1 && m.dw.THTIPW(i) > 0.0f) ||
                                      (i == c.IRIGHT && i != NW && m.dw.THTIPW(i) <= 0.0f))) {
    HBD(i) = 0.0f;
    return false;
  }
  HBD(i) = H;
  return true;
}

// The rays of the combined walls REGW(1..n): DY from the right source (RDY) and from the left
// one (LDY), by the breaking depth of the wall's combined height, and their ratios X / DY (RQ,
// LQ). One pass over the walls, so that the divisions of neighbouring walls overlap.
void shadowRays(Model& m, const KDCOMB& c, int n) {
  KDGWK& kw = m.kdw;
  const Arr<float>& HBD = m.dw.HBD;
  const Arr<double>& Y = m.sh.Y;
  const int N = m.grid.N;
  for (int k = 1; k <= n; ++k) {
    const int i = kw.REGW(k);
    const float ys = i == c.IS0 ? static_cast<float>(Y(c.IS0))
                     : i == N + 1 ? static_cast<float>(Y(N))
                                  : static_cast<float>((Y(i - 1) + Y(i)) / 2.0);
    if (!c.gridEnd) {
      kw.RDY(k) = clampDy(depthShare(HBD(i), c.GAMMA, c.DTIP) * (c.ysrc - ys));
      kw.RQ(k) = kw.XS(i) / kw.RDY(k);
    }
    if (c.WL >= 1) {
      kw.LDY(k) = clampDy(depthShare(HBD(i), c.GAMMA, c.DPREV) * (c.ysrcL - ys));
      kw.LQ(k) = kw.XLS(i) / kw.LDY(k);
    }
  }
}

// Shadow regions of the combined wall REGW(k): its rays from the right source (AR) and from the
// compartment's left source (AL) against the tip directions of the two sides.
void shadowRegions(Model& m, const KDCOMB& c, int k) {
  DIFFWK& dw = m.dw;
  const KDGWK& kw = m.kdw;
  const int i = kw.REGW(k);
  float ar = 0.0f;
  bool right = ar > c.THTIP;
  if (!c.gridEnd) {
    Ray rr(kw.XS(i), kw.RDY(k), 2);
    right = rr.beyond(c.hp, c.cutR, c.THTIP, kw.RQ(k));
    if (right) ar = rr.angle(c.hp);
  }
  if (c.WL >= 1) {
    Ray rl(kw.XLS(i), kw.LDY(k), 1);
    const bool left = rl.beyond(c.hp, c.cutL, c.THSV1, kw.LQ(k));
    const float al = left ? rl.angle(c.hp) : 0.0f;
    if (right && left) {
      dw.IREGN(i) = 12;
      dw.TDIF(i) = (ar + al) / 2.0f;
    } else if (right) {
      dw.IREGN(i) = 2;
      dw.TDIF(i) = ar;
    } else if (left) {
      dw.IREGN(i) = 1;
      dw.TDIF(i) = al;
    } else {
      dw.IREGN(i) = 0;
      dw.TDIF(i) = -99.0f;
    }
  } else {
    dw.IREGN(i) = right ? 2 : 0;
    dw.TDIF(i) = right ? ar : -99.0f;
  }
}
}  // namespace

void KDCOMBINE(Model& m, const KDCOMB& c, const Arr<int>& WALLS, int n) {
  Arr<int>& reg = m.kdw.REGW;
  int nr = 0;
  for (int k = 1; k <= n; ++k)
    if (combineWall(m, c, WALLS(k))) reg(++nr) = WALLS(k);
  shadowRays(m, c, nr);
  for (int k = 1; k <= nr; ++k) shadowRegions(m, c, k);
}

void BRKANG(Model& m, float KTIP, float KTIP1, int KTSLOT, int ILEFT, int IRIGHT, float KTL, float KTR) {
  const int NW = m.grid.N + 1;
  DIFFWK& dw = m.dw;
  const Arr<float>& KT = m.scfg.KT;
  const Arr<float>& KB = m.wb.KB;
  const Arr<float>& PSIB = m.sh.PSIB;
  const int NCOMP = m.ds.NCOMP;
  const float GAMMA = m.cfg.GAMMA, O2G = m.wp.OMEGA2G;
  const bool groinLeft = KTSLOT > 1 && KT(KTSLOT - 1) < 0.0f && KTR < 0.0f;
  const bool groinRight = KTSLOT < NCOMP && KT(KTSLOT + 1) < 0.0f && KTL < 0.0f;
  // Beside a permeable groin: w = permeability**0.2 of the undiffracted wave.
  const float wLeft = groinLeft ? std::pow(-KTR, 0.2f) : 0.0f;
  const float wRight = groinRight ? std::pow(-KTL, 0.2f) : 0.0f;
  const int lo = std::max(ILEFT, 1), hi = std::min(IRIGHT, NW);
  // The compartment's waves reach only its walls: no height or direction outside them.
  for (int i = 1; i <= NW; ++i) {
    if (i >= lo && i <= hi) continue;
    dw.HBD(i) = 0.0f;
    dw.THBD(i) = 0.0f;
  }
  // Pass 1: the walls that carry a wave, each with the direction S and wave number K it takes
  // (in a shadow region blended with the undiffracted wave by the source's near-shore weight,
  // and beside a permeable groin by its permeability).
  Arr<int>& W = dw.BRW;
  Arr<float>& SS = dw.BRS;
  Arr<float>& KK = dw.BRK;
  Arr<float>& KBD = dw.BRKB;
  int n = 0;
  for (int i = lo; i <= hi; ++i) {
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
