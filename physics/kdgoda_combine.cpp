// The combination of a compartment's two diffraction coefficients at each wall it combines:
// the breaking height from both coefficients and the compartment's transmission (or the
// complements of the stored coefficients in a lee that computes none), then the shadow regions
// of the two sources from the rays to each wall.
#include "physics/kdgoda_combine.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {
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
      // A lee whose left call computed nothing takes the complement of the left neighbour's
      // coefficient beside a grid end, a groin, or another lee joined on its right.
      const int wr = m.ds.ISRC(c.J);
      const bool joinedLee = wr >= 1 && m.ds.IJOIN(wr) == 1 && c.KTFLAG1 != 1;
      if (c.gridEnd || c.groinSource || joinedLee) {
        K1 = complement(kw.KDSRC(i, c.JL));
        kw.KDS1(i) = K1;
      }
      H = K2 * K1 * HBD(i) * c.KTC;
    }
  };
  if (c.KTFLAG == 1) {
    kw.KDSRC(i, c.J) = K2;
    byValue();
  } else if (c.gridEnd || c.WL < 1) {
    byValue();
  } else {
    // A joined left source keeps the lee's own coefficient where its left call computed one;
    // else, as on the right, the complement of the neighbour's stored coefficient.
    K2 = complement(kw.KDSRC(i, c.J));
    if (m.ds.IJOIN(c.WL) != 1 || c.KTFLAG1 != 1) K1 = complement(kw.KDSRC(i, c.JL));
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

// The walls lo..hi of a run into the compartment's breaking height as combineWall gives it, its
// choices taken once for the run: no wall of a run is a groin's, so none loses its height at a
// range end. The walls above 0.01 (every wall when all) are listed in REGW after nr.
void combineRun(Model& m, const KDCOMB& c, int lo, int hi, bool all, int& nr) {
  KDGWK& kw = m.kdw;
  Arr<float>& HBD = m.dw.HBD;
  Arr<int>& reg = kw.REGW;
  const int wr = m.ds.ISRC(c.J);
  const bool joinedLee = wr >= 1 && m.ds.IJOIN(wr) == 1 && c.KTFLAG1 != 1;
  // byValue's complement of the left neighbour's stored coefficient
  const bool leftComplement = c.KTC <= 0.99f && (c.gridEnd || c.groinSource || joinedLee);
  const bool stored = c.KTFLAG != 1 && !(c.gridEnd || c.WL < 1);
  const bool storedLeft = stored && (m.ds.IJOIN(c.WL) != 1 || c.KTFLAG1 != 1);
  if ((leftComplement || storedLeft) && c.JL < 1) {
    for (int i = lo; i <= hi; ++i)
      if (combineWall(m, c, i) && (all || !(HBD(i) <= 0.01f))) reg(++nr) = i;
    return;
  }
  const float* s2 = &kw.KDSRC(1, c.J);
  const float* s1 = c.JL >= 1 ? &kw.KDSRC(1, c.JL) : s2;
  for (int i = lo; i <= hi; ++i) {
    float K2 = kw.KDS2(i), K1 = kw.KDS1(i), H;
    if (stored) {
      K2 = complement(s2[i - 1]);
      if (storedLeft) K1 = complement(s1[i - 1]);
      kw.KDS2(i) = K2;
      kw.KDS1(i) = K1;
      H = K2 * K1 * HBD(i);
      if (c.KTC <= 0.99f) H = H * c.KTC;
    } else {
      if (c.KTFLAG == 1) kw.KDSRC(i, c.J) = K2;
      if (c.KTC > 0.99f) {
        H = K2 * K1 * HBD(i);
      } else {
        if (leftComplement) {
          K1 = complement(s1[i - 1]);
          kw.KDS1(i) = K1;
        }
        H = K2 * K1 * HBD(i) * c.KTC;
      }
    }
    HBD(i) = H;
    if (all || !(H <= 0.01f)) reg(++nr) = i;
  }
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
      kw.RQ(k) = kw.XW(i, c.J) / kw.RDY(k);
    }
    if (c.WL >= 1) {
      kw.LDY(k) = clampDy(depthShare(HBD(i), c.GAMMA, c.DPREV) * (c.ysrcL - ys));
      kw.LQ(k) = kw.XW(i, c.JL) / kw.LDY(k);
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
    Ray rr(kw.XW(i, c.J), kw.RDY(k), 2);
    right = rr.beyond(c.hp, c.cutR, c.THTIP, kw.RQ(k));
    if (right) ar = rr.angle(c.hp);
  }
  if (c.WL >= 1) {
    Ray rl(kw.XW(i, c.JL), kw.LDY(k), 1);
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
  const Arr<float>& HBD = m.dw.HBD;
  // BRKANG reads a wall's shadow region only where its combined height is above 0.01; the
  // others keep the set-up's "no region".
  const bool all = (m.kdw.NOSKIP & kdSkipRegions) != 0;
  int nr = 0;
  for (int k = 1; k <= n; ++k) {
    const int i = WALLS(k);
    if (combineWall(m, c, i) && (all || !(HBD(i) <= 0.01f))) reg(++nr) = i;
  }
  for (int r = 0; r < 2; ++r) {
    if (c.RSET)
      for (int i = c.RLO[r]; i <= c.RHI[r]; ++i) m.kdw.KDS2(i) = c.RKD[r];
    if (c.RLO[r] <= c.RHI[r]) combineRun(m, c, c.RLO[r], c.RHI[r], all, nr);
  }
  shadowRays(m, c, nr);
  for (int k = 1; k <= nr; ++k) shadowRegions(m, c, k);
}

}  // namespace tv
