// The combination of a compartment's two diffraction coefficients at each wall it combines:
// the breaking height from both coefficients and the compartment's transmission (or the
// complements of the stored coefficients in a lee that computes none), then the shadow regions
// of the two sources from the rays to each wall.
#include "physics/kdgoda_combine.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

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

// How the walls of a call combine their coefficients, decided once for the call.
struct CombineRule {
  bool computed;    // the right call computed its coefficients: they are stored for the lees
  bool byValue;     // the coefficients as they stand (a lee: the left one may be a complement)
  bool leftComplement;  // the left coefficient is the complement of the left neighbour's
  bool lowKT;       // by value: the compartment transmits at most 0.99 (not above 0.99)
  bool transmits;   // else: the height is times the compartment's transmission value
};

CombineRule combineRule(const Model& m, const KDCOMB& c) {
  CombineRule r;
  r.computed = c.KTFLAG == 1;
  r.byValue = r.computed || c.gridEnd || c.WL < 1;
  r.lowKT = !(c.KTC > 0.99f);
  r.transmits = c.KTC <= 0.99f;
  if (r.byValue) {
    // A lee whose left call computed nothing takes the complement of the left neighbour's
    // coefficient beside a grid end, a groin, or another lee joined on its right.
    const int wr = m.ds.ISRC(c.J);
    const bool joinedLee = wr >= 1 && m.ds.IJOIN(wr) == 1 && c.KTFLAG1 != 1;
    r.leftComplement = c.gridEnd || c.groinSource || joinedLee;
  } else {
    // A joined left source keeps the lee's own coefficient where its left call computed one;
    // else, as on the right, the complement of the neighbour's stored coefficient.
    r.leftComplement = m.ds.IJOIN(c.WL) != 1 || c.KTFLAG1 != 1;
  }
  return r;
}

// The per-wall part of the combination, its rule and arrays taken once for the call, through
// plain pointers (wall i at [i - 1]; a source's stored coefficients are its column of KDSRC).
struct Combiner {
  CombineRule r;
  float* hbd;
  float* kds1;
  float* kds2;
  float* srcR;
  const float* srcL;
  float KTC;

  Combiner(Model& m, const KDCOMB& c)
      : r(combineRule(m, c)),
        hbd(m.dw.HBD.data()),
        kds1(m.kdw.KDS1.data()),
        kds2(m.kdw.KDS2.data()),
        srcR(&m.kdw.KDSRC(1, c.J)),
        srcL(c.JL >= 1 && c.JL <= m.kdw.KDSRC.jhi() ? &m.kdw.KDSRC(1, c.JL) : nullptr),
        KTC(c.KTC) {}

  // Wall i's combined height; the coefficients it uses are kept in KDS1 and KDS2, a computed one
  // stored for the lees.
  float height(int i) const {
    float K2 = kds2[i - 1], K1 = kds1[i - 1], H;
    if (r.byValue) {
      if (r.computed) srcR[i - 1] = K2;
      if (!r.lowKT) {
        H = K2 * K1 * hbd[i - 1];
      } else {
        if (r.leftComplement) {
          K1 = complement(srcL[i - 1]);
          kds1[i - 1] = K1;
        }
        H = K2 * K1 * hbd[i - 1] * KTC;
      }
    } else {
      K2 = complement(srcR[i - 1]);
      if (r.leftComplement) K1 = complement(srcL[i - 1]);
      kds2[i - 1] = K2;
      kds1[i - 1] = K1;
      H = K2 * K1 * hbd[i - 1];
      if (r.transmits) H = H * KTC;
    }
    return H;
  }
};

// Both coefficients of the walls WALLS(1..n) into the compartment's breaking height (the
// complements of the neighbours' stored coefficients in a lee that computes none, times its
// transmission); the walls whose height is then read (above 0.01, or every one when all is set)
// are listed in REGW, their count returned. A diffracting groin at the range end whose tip wave
// points into the compartment's shadow gets no height and is not listed (it takes no shadow
// region).
int combineWalls(Model& m, const KDCOMB& c, const Arr<int>& WALLS, int n, bool all) {
  const Combiner cb(m, c);
  const int* const cw = m.sst.CWTYPE.data();
  const float* const thtipw = m.dw.THTIPW.data();
  const int* const walls = WALLS.data();
  int* const reg = m.kdw.REGW.data();
  const int NW = m.grid.N + 1;
  int nr = 0;
  for (int k = 0; k < n; ++k) {
    const int i = walls[k];
    const float H = cb.height(i);
    if ((i == c.ILEFT || i == c.IRIGHT) && isGroinCode(cw[i - 1]) &&
        ((i == c.ILEFT && i != 1 && thtipw[i - 1] > 0.0f) || (i == c.IRIGHT && i != NW && thtipw[i - 1] <= 0.0f))) {
      cb.hbd[i - 1] = 0.0f;
      continue;
    }
    cb.hbd[i - 1] = H;
    if (all || !(H <= 0.01f)) reg[nr++] = i;
  }
  return nr;
}

// The walls lo..hi of a run into the compartment's breaking height as combineWalls gives it: no
// wall of a run is a groin's, so none loses its height at a range end. The walls above 0.01
// (every wall when all) are listed in REGW after nr.
void combineRun(Model& m, const KDCOMB& c, int lo, int hi, bool all, int& nr) {
  const Combiner cb(m, c);
  int* const reg = m.kdw.REGW.data();
  for (int i = lo; i <= hi; ++i) {
    const float H = cb.height(i);
    cb.hbd[i - 1] = H;
    if (all || !(H <= 0.01f)) reg[nr++] = i;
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
// compartment's left source (AL) against the tip directions of the two sides. xwR, xwL: the
// walls' distances from the two sources (wall i at [i - 1]), read only for a side with a tip.
void shadowRegions(Model& m, const KDCOMB& c, int k, const float* xwR, const float* xwL) {
  DIFFWK& dw = m.dw;
  const KDGWK& kw = m.kdw;
  const int i = kw.REGW(k);
  float ar = 0.0f;
  bool right = ar > c.THTIP;
  if (!c.gridEnd) {
    Ray rr(xwR[i - 1], kw.RDY(k), 2);
    right = rr.beyond(c.hp, c.cutR, c.THTIP, kw.RQ(k));
    if (right) ar = rr.angle(c.hp);
  }
  if (c.WL >= 1) {
    Ray rl(xwL[i - 1], kw.LDY(k), 1);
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
  // BRKANG reads a wall's shadow region only where its combined height is above 0.01; the
  // others keep the set-up's "no region".
  const bool all = (m.kdw.NOSKIP & kdSkipRegions) != 0;
  int nr = combineWalls(m, c, WALLS, n, all);
  for (int r = 0; r < 2; ++r) {
    if (c.RSET)
      for (int i = c.RLO[r]; i <= c.RHI[r]; ++i) m.kdw.KDS2(i) = c.RKD[r];
    if (c.RLO[r] <= c.RHI[r]) combineRun(m, c, c.RLO[r], c.RHI[r], all, nr);
  }
  shadowRays(m, c, nr);
  // The distances through plain pointers, so that the regions' stores do not reload them.
  const float* const xwR = c.gridEnd ? nullptr : &m.kdw.XW(1, c.J);
  const float* const xwL = c.WL >= 1 ? &m.kdw.XW(1, c.JL) : nullptr;
  for (int k = 1; k <= nr; ++k) shadowRegions(m, c, k, xwR, xwL);
}

}  // namespace tv
