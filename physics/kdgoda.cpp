// Random-wave diffraction coefficient behind a structure tip. For one source of a compartment
// the walls it can reach are swept away from the tip in both directions; at each wall the
// coefficient Kd = sqrt(0.5 (1 + tanh(R DELTA))) of the ray past the line of the tip's wave
// direction is iterated with the point where the diffracted wave breaks, blended towards 1 near
// the shoreline, and corrected for the gap between two structures. The left source's call keeps
// its coefficients; the right source's call combines both into the compartment's breaking
// heights and sorts the walls into the shadow regions of the two sources.
#include "physics/kdgoda.h"

#include <algorithm>
#include <cmath>

#include "physics/kdgoda_rays.h"

namespace tv {

void SMAXD(const Model& m, float DTIP, float& SMAX, float& CKD) {
  const float om = m.wp.OMEGA;
  // L0 = g T**2 / (2 pi), formed as ((g / omega) pi 2) / omega
  const float l0 = ((m.pc.GRAV / om) * m.pc.PI * 2.0f) / om;
  const float x = DTIP / l0;
  float s;
  if (!(x > 0.0f) || !std::isfinite(x)) {
    s = 100.0f;  // a tip at the shoreline (or no wave length): the shallow-water limit
  } else if (x > 0.2f) {
    // S = 9.609375 x**(-0.27181286)
    s = (0.997f * 9.6382904f) * std::pow(x, -0.512f * 0.53088444f);
  } else {
    // S = 2.923 x**(-1.027)
    s = 2.923f * std::pow(x, -1.0270001f);
  }
  if (!(s < 100.0f)) s = 100.0f;
  if (s <= 10.0f) s = 10.0f;
  SMAX = s;
  // CKD = (-0.000103 SMAX + 0.27) SMAX + 5.31
  CKD = (-0.000103f * SMAX + 0.27f) * SMAX + 5.31f;
}

void KDSIZE(Model& m) {
  const int nsrc = std::max(m.ds.NSRC, 2);
  const int nw = std::max(m.grid.N + 1, 2);
  m.kdw.KDSRC.resize(1, nsrc, 1, nw, 0.0f);
}

namespace {

inline bool isGroinCode(int c) { return c == 1 || c == 3; }

// The compartment beyond the source on the side of this call is the inside of a groin.
inline bool groinBeyond(const Model& m, int side, int slot) {
  const Arr<float>& KT = m.scfg.KT;
  if (side == 1) return slot > 1 && KT(slot - 1) < 0.0f;
  return slot < m.ds.NCOMP && KT(slot + 1) < 0.0f;
}

// Alongshore distance of every wall lo..hi from the wall o: DX(o) + ... + DX(i-1) beyond o,
// -(DX(i) + ... + DX(o-1)) before it. The forward sums are kept cumulatively (the same
// additions in the same order); the backward ones too when the spacing is uniform over the
// range (equal terms give the same partial sums in any order), else they are formed anew.
void distances(const Model& m, int o, int lo, int hi, Arr<float>& x) {
  const Arr<float>& DX = m.grid.DX;
  const int N = m.grid.N;
  lo = std::max(lo, 1);
  hi = std::min(hi, N + 1);
  if (lo > hi) return;
  if (o >= lo && o <= hi) x(o) = 0.0f;
  float s = 0.0f;
  for (int i = o + 1; i <= hi; ++i) {
    s = s + DX(i - 1);
    if (i >= lo) x(i) = s;
  }
  if (lo >= o) return;
  const int top = std::min(o - 1, N);
  bool uniform = true;
  for (int k = lo; k <= top; ++k) {
    if (DX(k) != DX(top)) {
      uniform = false;
      break;
    }
  }
  if (uniform) {
    s = 0.0f;
    for (int i = top; i >= lo; --i) {
      s = s + DX(i);
      if (i <= hi) x(i) = -s;
    }
  } else {
    for (int i = lo; i <= std::min(hi, o - 1); ++i) {
      float t = 0.0f;
      for (int k = i; k <= o - 1; ++k) t = t + DX(k);
      x(i) = -t;
    }
  }
}

inline float clampDy(float dy) { return std::fabs(dy) < 0.01f ? 0.01f : dy; }

// 1 - H / GAMMA / D, the share of the tip depth D seaward of the breaking depth of H (a tip at
// depth 0 has no such share to take off: the distance is left whole rather than made infinite).
inline float depthShare(float h, float gamma, float d) { return d != 0.0f ? 1.0f - h / gamma / d : 1.0f; }

inline float complement(float k) { return std::sqrt(std::max(0.0f, 1.0f - k * k)); }

// The walls of a pass whose coefficients are iterated side by side (see iterateAhead): for each,
// its distance from the source and its shoreline, the iteration's state between tries (the
// working coefficient, the previous and the last one, the last DY and ray angle) and the tries
// made; state 0 going on, 1 converged, -1 no convergence in 74 tries.
constexpr int kAhead = 8;
struct KdAhead {
  int count = 0;
  int wall[kAhead] = {}, n[kAhead] = {}, state[kAhead] = {};
  float X[kAhead] = {}, YS[kAhead] = {};
  float kdit[kAhead] = {}, kdp[kAhead] = {}, kd[kAhead] = {}, dy[kAhead] = {}, ang[kAhead] = {};
  float dyt[kAhead] = {}, angt[kAhead] = {}, ut[kAhead] = {}, et[kAhead] = {}, kdt[kAhead] = {};  // one try
};

// The state of one KDGODA call, shared by its stages.
struct KdCall {
  Model& m;
  KDARGS& a;
  const int N, NW, side, J, IS0, IW;
  const float GAMMA, hp;
  Arr<float>& KDS1;
  Arr<float>& KDS2;
  Arr<float>& HBD;
  Arr<float>& WGT;
  float R = 0.0f;       // SMAX / CKD
  float HT = 0.0f;      // breaking height at the source
  int lo = 1, hi = 1;   // the source's reach
  int start = 1;        // start wall of the sweep
  int WL = -1;          // wall of the compartment's left source (side 2), -1 when none
  bool gridEnd = false;     // the right grid end is the source (side 2)
  bool beyondGroin = false; // the compartment beyond the source is the inside of a groin
  bool markFar = false;     // every wall of the reach is marked with coefficient 1
  bool groinPass = false;   // the coefficient is raised by the groin's pass
  float T = 0.0f;       // bypassed plus permeable share at a groin source
  bool gapOn = false;   // the gap correction applies
  float B = 0.0f;       // length of the structure beyond the source
  float ysrc = 0.0f;    // YSRC(J)
  float THTIP = 0.0f;   // tip direction of the sweep (999 marks a side without tip)
  float tanTip = 0.0f;  // tan THTIP, for the gap correction
  TipCut cutR, cutL;    // side 2: THTIP and the left source's THSV1 as tests of the ray ratios
  KdAhead ahead;        // walls of the pass iterated ahead of the sweep

  KdCall(Model& mm, KDARGS& aa)
      : m(mm), a(aa), N(mm.grid.N), NW(mm.grid.N + 1), side(aa.MSIDE), J(aa.JSRC), IS0(aa.IS0),
        IW(mm.ds.ISRC(aa.JSRC)), GAMMA(mm.cfg.GAMMA), hp(mm.pc.PI / 2.0f), KDS1(mm.kdw.KDS1),
        KDS2(mm.kdw.KDS2), HBD(mm.dw.HBD), WGT(aa.MSIDE == 1 ? mm.dw.WGTL : mm.dw.WGTR) {}

  int wallOf(int e) const { return e == -2 ? NW : e; }
  const Arr<int>& CW() const { return m.sst.CWTYPE; }
  // Shoreline at wall i: the end cells at the end walls, else the mean of the two cells.
  float shoreAt(int i) const {
    const Arr<double>& Y = m.sh.Y;
    if (i == IS0) return static_cast<float>(Y(IS0));
    if (i == NW) return static_cast<float>(Y(N));
    return static_cast<float>((Y(i - 1) + Y(i)) / 2.0);
  }
};

// Set-up: the spreading ratio, the clearing of side 1, the near-shore weights, the breaking
// height at the source (a tip inside the surf zone takes a fixed spreading), the source's reach
// and, at side 1, the compartment's wall range between the nearest diffracting groins.
void setUp(KdCall& c) {
  KDARGS& a = c.a;
  KDGWK& kw = c.m.kdw;
  DIFFWK& dw = c.m.dw;
  const DIFFSRC& ds = c.m.ds;
  const int NW = c.NW;
  c.R = a.SMAX / a.CKD;
  if (c.side == 1) {
    a.ILEFT = 0;
    a.IRIGHT = 0;
    for (int i = 1; i <= NW; ++i) c.KDS1(i) = 0.0f;
    for (int i = 1; i <= NW; ++i) c.KDS2(i) = 0.0f;
    kw.THSV1 = a.THTIP;
    a.KTR = a.KTL;
  } else {
    // Walls this call does not combine (a groin wall keeping its height past a stop) carry no
    // shadow region left by another compartment or step.
    for (int i = 1; i <= NW; ++i) dw.IREGN(i) = 0;
    for (int i = 1; i <= NW; ++i) dw.TDIF(i) = -99.0f;
  }
  if (c.J == 1) {
    for (int i = 1; i <= NW; ++i) kw.JGDONE(i) = 0;
  }
  for (int i = c.IS0; i <= c.N; ++i) c.WGT(i) = 1.0f;

  c.HT = 0.0f;
  if (c.IW > 0) {
    c.HT = c.HBD(c.IW);
    const float hd = c.HBD(c.IW) / c.GAMMA;
    if (hd >= a.DTIP) {
      a.SMAX = 15.0f;
      a.CKD = 9.3f;
      c.R = 1.6129032f;
      // HT = 0.9 GAMMA DTIP, formed as 0.9 DTIP / (HBD / GAMMA) HBD (directly when HBD is 0)
      c.HT = hd != 0.0f ? 0.9f * a.DTIP / hd * c.HBD(c.IW) : 0.9f * c.GAMMA * a.DTIP;
    }
  }

  if (c.side == 1) {
    c.lo = std::max(1, c.IW);
    c.hi = (c.J + 1 <= ds.NSRC) ? c.wallOf(ds.ISRC(c.J + 1)) : NW;
  } else {
    c.lo = (c.J > 1) ? std::max(1, ds.ISRC(c.J - 1)) : 1;
    c.hi = c.wallOf(c.IW);
  }
  c.lo = std::min(c.lo, NW);
  c.hi = std::max(1, std::min(c.hi, NW));

  if (c.side == 1) {
    int il = 0, ir = 0;
    for (int i = c.lo; i >= 1; --i) {
      if (isGroinCode(c.CW()(i))) {
        il = i;
        break;
      }
    }
    for (int i = c.hi; i <= NW; ++i) {
      if (isGroinCode(c.CW()(i))) {
        ir = i;
        break;
      }
    }
    a.ILEFT = il > 0 ? il : c.IS0;
    a.IRIGHT = ir > 0 ? ir : NW;
  }
}

// Grid-end markers. A side without a tip passes the waves undiffracted: the left grid end (and a
// right grid end met at side 1) ends the call with coefficient 1 on the walls up to IRIGHT; the
// right grid end at side 2 marks the walls from ILEFT on with 1 (the mirror of the left end, so
// that no wall keeps the left source's working coefficient as a second factor) and the sweep
// combines them without computing. Returns true when the call ends here.
bool gridEndMarkers(KdCall& c) {
  if (c.IW == -1 || (c.side == 1 && c.IW == -2)) {
    const int top = c.IW == -1 ? c.a.IRIGHT : c.NW;
    for (int i = 1; i <= top; ++i) c.KDS1(i) = 1.0f;
    c.m.kdw.THSV1 = -999.0f;
    return true;
  }
  c.gridEnd = c.IW == -2;
  if (c.gridEnd) {
    for (int i = std::max(1, std::min(c.a.ILEFT, c.lo)); i <= c.NW; ++i) c.KDS2(i) = 1.0f;
    c.a.THTIP = 999.0f;
  }
  return false;
}

// A breakwater end attached to the shoreline (its cell in a lee, the shoreline within 0.02 m of
// the line): with the tip wave pointing along the attached side, side 1 passes its walls with
// coefficient 1 and ends the call, side 2 marks its walls to take 1 in the sweep. Returns true
// when the call ends here.
bool attachedEndMarkers(KdCall& c) {
  if (c.IW <= 0) return false;
  const STRUCTST& st = c.m.sst;
  const int mc = c.side == 1 ? c.IW - 1 : c.IW;
  if (!(mc >= 1 && mc <= c.N && (st.IDBZ(mc) == 1 || st.IDBZ(mc) == -1) && st.SLIM(mc) - c.m.sh.Y(mc) < 0.02))
    return false;
  if (c.side == 1) {
    if (c.a.THTIP <= 0.0f) {
      for (int i = c.IW; i <= c.a.IRIGHT; ++i) c.KDS1(i) = 1.0f;
      c.m.kdw.THSV1 = -999.0f;
      return true;
    }
  } else if (c.a.THTIP >= 0.0f) {
    for (int i = c.lo; i <= std::min(c.IW, c.NW); ++i) c.KDS2(i) = -1.0f;
    c.a.THTIP = 999.0f;
  }
  return false;
}

// The sweep's start wall, the distances of the walls from the source (and from the left source
// at side 2), the groin rules of the source and the length of the structure beyond the source
// for the gap correction.
void sweepSetUp(KdCall& c) {
  const KDARGS& a = c.a;
  const DIFFSRC& ds = c.m.ds;
  KDGWK& kw = c.m.kdw;
  const int NW = c.NW;
  int start = c.IW;
  if (c.IW == c.IS0) start = c.IS0 + 1;
  if (c.IW == NW || c.IW == -2) start = c.N;
  if (start >= 1 && start <= NW && isGroinCode(c.CW()(start))) start = c.side == 1 ? c.IW + 1 : c.IW - 1;
  c.start = std::max(1, std::min(start, NW));

  c.WL = c.J > 1 ? ds.ISRC(c.J - 1) : -1;
  const int rlo = std::min(a.ILEFT, c.start), rhi = std::max(a.IRIGHT, c.start);
  if (c.IW >= 1) distances(c.m, c.IW, rlo, rhi, kw.XS);
  if (c.side == 2 && c.WL >= 1) distances(c.m, c.WL, rlo, rhi, kw.XLS);

  c.THTIP = a.THTIP;
  c.ysrc = ds.YSRC(c.J);
  const bool srcGroin = c.IW >= 1 && isGroinCode(c.CW()(c.IW));
  c.beyondGroin = groinBeyond(c.m, c.side, a.KTSLOT);
  const float th = c.THTIP;
  const bool tipInto = c.side == 1 ? (th > -180.0f && th <= 0.0f) : (th >= 0.0f && th < 180.0f);
  c.markFar = srcGroin && c.beyondGroin && tipInto;
  c.groinPass = c.IW >= 1 && c.CW()(c.IW) == 1 && c.beyondGroin;
  // T = KTL BYPG - KTL + BYPG: the bypassed share plus the permeable share of the rest
  c.T = a.KTL * a.BYPG - a.KTL + a.BYPG;

  c.gapOn = a.KTC == 1.0f && c.IW >= 1 && ds.IJOIN(c.IW) != 1 && !c.beyondGroin;
  c.B = 0.0f;
  c.tanTip = c.gapOn ? std::tan(c.THTIP) : 0.0f;
  if (c.side == 2) {
    c.cutR = tipCut(c.THTIP);
    c.cutL = tipCut(kw.THSV1);
  }
  if (c.gapOn) {
    int w2 = -1;
    if (c.side == 1 && c.J > 1) w2 = ds.ISRC(c.J - 1);
    if (c.side == 2 && c.J < ds.NSRC) w2 = ds.ISRC(c.J + 1);
    if (w2 < 1 || w2 > NW || ds.IJOIN(w2) == 1) {
      c.gapOn = false;
    } else if (c.side == 1) {
      for (int k = w2; k <= c.IW - 1; ++k) c.B = c.B + c.m.grid.DX(k);
    } else {
      for (int k = c.IW; k <= w2 - 1; ++k) c.B = c.B + c.m.grid.DX(k);
    }
  }
}

// The ray from a source to a wall (x, dy as in rayAngle), its angle formed only when it is
// needed: to compare it with the tip direction where the ratio does not settle the comparison,
// or to keep it as the wall's diffracted direction.
struct Ray {
  float x, dy;
  int side;
  float ang = 0.0f;
  bool known = false;
  Ray(float xx, float d, int s) : x(xx), dy(d), side(s) {}
  float angle(const KdCall& c) {
    if (!known) ang = rayAngle(x, dy, side, c.hp);
    known = true;
    return ang;
  }
  // Above T at side 2, below it at side 1.
  bool beyond(const KdCall& c, const TipCut& cut, float T) {
    const int r = beyondTip(cut, x, dy, side, c.hp, ang, known);
    if (r >= 0) return r == 1;
    const float a = angle(c);
    return side == 2 ? a > T : a < T;
  }
};

// Shadow regions of a combined wall: the rays to it from the right source (AR) and from the
// compartment's left source (AL) against the tip directions of the two sides.
void shadowRegions(KdCall& c, int i) {
  DIFFWK& dw = c.m.dw;
  const KDGWK& kw = c.m.kdw;
  const DIFFSRC& ds = c.m.ds;
  const float ys = c.shoreAt(i);
  float ar = 0.0f;
  bool right = ar > c.THTIP;
  Ray rr(kw.XS(i), 0.0f, 2);
  if (!c.gridEnd) {
    rr.dy = clampDy(depthShare(c.HBD(i), c.GAMMA, c.a.DTIP) * (c.ysrc - ys));
    right = rr.beyond(c, c.cutR, c.THTIP);
    if (right) ar = rr.angle(c);
  }
  if (c.WL >= 1) {
    const float dyl = clampDy(depthShare(c.HBD(i), c.GAMMA, c.a.DPREV) * (ds.YSRC(c.J - 1) - ys));
    Ray rl(kw.XLS(i), dyl, 1);
    const bool left = rl.beyond(c, c.cutL, kw.THSV1);
    const float al = left ? rl.angle(c) : 0.0f;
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

// Side 2: both coefficients of wall i into the compartment's breaking height (the complements
// of the neighbours' stored coefficients in a lee that computes none, times its transmission),
// then the wall's shadow regions. A diffracting groin at the range end whose tip wave points
// into the compartment's shadow gets no height.
void combine(KdCall& c, int i) {
  const KDARGS& a = c.a;
  KDGWK& kw = c.m.kdw;
  const DIFFSRC& ds = c.m.ds;
  float K2 = c.KDS2(i), K1 = c.KDS1(i), H;
  auto byValue = [&]() {
    if (a.KTC > 0.99f) {
      H = K2 * K1 * c.HBD(i);
    } else {
      if (c.gridEnd || (c.IW >= 1 && c.CW()(c.IW) == 1)) {
        K1 = complement(kw.KDSRC(c.J - 1, i));
        c.KDS1(i) = K1;
      }
      H = K2 * K1 * c.HBD(i) * a.KTC;
    }
  };
  if (a.KTFLAG == 1) {
    kw.KDSRC(c.J, i) = K2;
    byValue();
  } else if (c.gridEnd || c.WL < 1) {
    byValue();
  } else {
    K2 = complement(kw.KDSRC(c.J, i));
    if (ds.IJOIN(c.WL) != 1) K1 = complement(kw.KDSRC(c.J - 1, i));
    c.KDS2(i) = K2;
    c.KDS1(i) = K1;
    H = K2 * K1 * c.HBD(i);
    if (a.KTC <= 0.99f) H = H * a.KTC;
  }
  if (isGroinCode(c.CW()(i)) && ((i == a.ILEFT && i != 1 && c.m.dw.THTIPW(i) > 0.0f) ||
                                 (i == a.IRIGHT && i != c.NW && c.m.dw.THTIPW(i) <= 0.0f))) {
    c.HBD(i) = 0.0f;
    return;
  }
  c.HBD(i) = H;
  shadowRegions(c, i);
}

// Side 1 keeps the wall's coefficient (and stores it for the lees that take its complement).
void store(KdCall& c, int i, float kd) {
  c.KDS1(i) = kd;
  if (c.a.KTFLAG == 1) c.m.kdw.KDSRC(c.J, i) = kd;
}

void finish(KdCall& c, int i, float kd) {
  if (c.side == 1) store(c, i, kd);
  else combine(c, i);
}

// Breakwater lines stop a pass: beyond the reach in pass 1 a wall whose left cell is on a line,
// at or before it in pass 2 a wall whose right cell is.
bool onLineStop(const KdCall& c, int i, int pass) {
  const Arr<int>& IDBZ = c.m.sst.IDBZ;
  const bool beyond = pass == 1 && i >= 2 && i >= c.hi;
  return (beyond && IDBZ(i - 1) == -1) || (pass == 2 && i <= c.lo && IDBZ(i) == -1);
}

// Whether the sweep will iterate wall i in this pass, as far as that is known before the walls
// before it are done: walls it certainly treats otherwise are left out. (Only what is computed
// ahead depends on this; a wall found wanting is iterated when the sweep reaches it.)
bool mayIterate(const KdCall& c, int i, int pass) {
  const Arr<int>& IC = c.m.sst.INLCELL;
  const bool beyond = pass == 1 && i >= 2 && i >= c.hi;
  if (onLineStop(c, i, pass)) return false;
  if (!beyond) {
    if (c.side == 2 && c.KDS2(i) == -1.0f) return false;
    const bool pastLeftEnd = c.side == 2 && pass == 2 && i <= c.lo && i != c.start;
    if (c.markFar && !pastLeftEnd) return false;
  }
  if (i > 1 && IC(i - 1) != 0 && IC(i) != 0) return false;
  if (isGroinCode(c.CW()(i)) && i == c.IW && c.beyondGroin) return false;
  return !c.gridEnd && c.a.KTFLAG != 0;
}

// A wall after which the pass may stop: a breakwater-line stop or a diffracting groin.
bool mayStop(const KdCall& c, int i, int pass) { return onLineStop(c, i, pass) || isGroinCode(c.CW()(i)); }

// One try of every wall still going: DY from the working coefficient, the ray angle, then
// Kd = sqrt(0.5 (1 + tanh(R min(6, DELTA)))) with tanh u = (e - 1/e) / (e + 1/e), e = exp(u),
// raised beside a groin to sqrt(T + (1 - T) Kd**2); converged when the change times the height
// at the source is at most 0.025, else the working coefficient moves towards Kd. The plain
// arithmetic runs over all walls of the batch (the walls already done keep their state); the
// library calls only for the walls going on.
void tryAll(const KdCall& c, KdAhead& ah) {
  const int cnt = ah.count;
  const float ysrc = c.ysrc, HT = c.HT, GAMMA = c.GAMMA, dtip = c.a.DTIP, R = c.R, T = c.T, THTIP = c.THTIP;
  for (int k = 0; k < cnt; ++k) ah.dyt[k] = clampDy((ysrc - ah.YS[k]) * depthShare(HT * ah.kdit[k], GAMMA, dtip));
  for (int k = 0; k < cnt; ++k)
    if (ah.state[k] == 0) ah.angt[k] = rayAngle(ah.X[k], ah.dyt[k], c.side, c.hp);
  for (int k = 0; k < cnt; ++k) {
    const float delta = c.side == 1 ? ah.angt[k] - THTIP : THTIP - ah.angt[k];
    ah.ut[k] = std::min(std::max(R * std::min(6.0f, delta), -40.0f), 40.0f);  // tanh is +-1 beyond
  }
  for (int k = 0; k < cnt; ++k)
    if (ah.state[k] == 0) ah.et[k] = std::exp(ah.ut[k]);
  for (int k = 0; k < cnt; ++k) {
    const float e = ah.et[k];
    const float th = (e - 1.0f / e) / (e + 1.0f / e);
    ah.kdt[k] = std::sqrt(0.5f * (1.0f + th));
  }
  if (c.groinPass)
    for (int k = 0; k < cnt; ++k) ah.kdt[k] = std::sqrt(std::max(0.0f, T + (1.0f - T) * ah.kdt[k] * ah.kdt[k]));
  for (int k = 0; k < cnt; ++k) {
    if (ah.state[k] != 0) continue;
    const float kd = ah.kdt[k];
    const int n = ah.n[k];
    ah.dy[k] = ah.dyt[k];
    ah.ang[k] = ah.angt[k];
    ah.kd[k] = kd;
    if (std::fabs(ah.kdp[k] - kd) * HT <= 0.025f) {
      ah.state[k] = 1;
      continue;
    }
    if (n <= 4) {
      ah.kdit[k] = kd;
    } else if (n <= 9) {
      ah.kdit[k] = (3.0f * ah.kdit[k] + kd) / 4.0f;
    } else {
      const float w = static_cast<float>(n / 10 + 3);
      ah.kdit[k] = (w * ah.kdit[k] + kd) / (w + 1.0f);
    }
    ah.kdp[k] = kd;
  }
}

// Iterates wall i and the next walls of the pass that the sweep may iterate, up to kAhead of
// them and up to the first wall where the pass may stop, side by side: a wall's tries form one
// long chain of divisions and library calls, and the chains of neighbouring walls overlap when
// their tries alternate. A wall's iteration depends only on the call's set-up, its distance
// from the source and its shoreline, so iterating it ahead of the sweep gives the same numbers.
void iterateAhead(KdCall& c, int i, int pass) {
  KdAhead& ah = c.ahead;
  const int step = pass == 1 ? 1 : -1;
  const int last = pass == 1 ? c.a.IRIGHT : c.a.ILEFT;
  auto add = [&](int w) {
    const int k = ah.count++;
    ah.wall[k] = w;
    ah.X[k] = c.m.kdw.XS(w);
    ah.YS[k] = c.shoreAt(w);
    ah.kdit[k] = ah.kdp[k] = ah.kd[k] = 1.0f;
    ah.dy[k] = 0.01f;
    ah.ang[k] = 0.0f;
    ah.n[k] = 0;
    ah.state[k] = 0;
  };
  ah.count = 0;
  add(i);
  if (!mayStop(c, i, pass)) {
    for (int w = i + step; ah.count < kAhead && w >= 1 && w <= c.NW && (pass == 1 ? w <= last : w >= last);
         w += step) {
      if (mayIterate(c, w, pass)) add(w);
      if (mayStop(c, w, pass)) break;
    }
  }
  for (;;) {
    int going = 0;
    for (int k = 0; k < ah.count; ++k) {
      if (ah.state[k] != 0) continue;
      if (++ah.n[k] == 75) ah.state[k] = -1;
      else going = 1;
    }
    if (going == 0) return;
    tryAll(c, ah);
  }
}

// The coefficient of wall i iterated with the breaking point of the diffracted wave (taken from
// the walls iterated ahead when it is among them). Leaves the last DY and ray angle for the gap
// correction; returns false when 74 tries do not converge.
bool iterate(KdCall& c, int i, int pass, float& kd, float& dy, float& ang) {
  const KdAhead& ah = c.ahead;
  int k = 0;
  while (k < ah.count && ah.wall[k] != i) ++k;
  if (k == ah.count) {
    iterateAhead(c, i, pass);
    k = 0;
  }
  c.KDS2(i) = ah.kd[k];
  kd = ah.kd[k];
  dy = ah.dy[k];
  ang = ah.ang[k];
  return ah.state[k] == 1;
}

// Near-shore blend over the source's reach: within half a wave length of the tip's distance,
// Kd = W Kd + (1 - W) with W = D / L2. The reach is the pass that runs into the compartment
// (pass 1 for side 1, pass 2 for side 2) and, at side 2, the start wall as well, which both sides
// sweep in pass 1. D is the tip's distance from the cell beyond the wall as seen from the source
// (right of the wall at side 1, left of it at side 2), so that a coast numbered from the other
// end is blended alike.
void nearShoreBlend(KdCall& c, int i, int pass, float& kd) {
  const bool reach = c.side == 1 ? pass == 1 : pass == 2 || (i == c.start && i <= c.hi);
  if (!reach) return;
  const int cell = c.side == 1 ? std::min(i, c.N) : std::max(i - 1, 1);
  const double dd = std::max(0.0, static_cast<double>(c.ysrc) - c.m.sh.Y(cell));
  const float D = static_cast<float>(dd);
  const float L2 = 0.5f * c.m.dw.LTIP(c.J);
  if (L2 > 0.0f && D <= L2) {
    const float W = D / L2;
    kd = W * kd + (1.0f - W);
    c.KDS2(i) = kd;
    c.WGT(i) = W;
  }
}

// Gap correction between the source and the far end of its structure, from the last DY and ray
// angle of the iteration; the tangent of the angle is formed only where the ratio X / DY leaves
// the clamped gap, or whether it changes the coefficient, open.
void gapCorrection(KdCall& c, int i, float dy, float ang, float& kd) {
  if (!(c.gapOn && dy > 0.0f)) return;
  float G = 0.0f;
  if (c.B > 0.0f && gapSettled(c.m.kdw.XS(i), dy, ang, c.tanTip, c.B, c.side, kd, G) < 0)
    G = gapOf(dy, ang, c.tanTip, c.B, c.side);
  kd = gapCorrected(G, kd);
  c.KDS2(i) = kd;
}

// A wall that takes the coefficient kd without computing: side 1 keeps it, side 2 combines with
// it.
void takeCoefficient(KdCall& c, int i, float kd) {
  if (c.side == 1) {
    c.KDS1(i) = kd;
  } else {
    c.KDS2(i) = kd;
    combine(c, i);
  }
}

// Past a stop only a groin holding the end of a breakwater on the side the pass comes from takes
// waves (once per step), and the pass resumes there; every other wall gets none from this
// compartment, a diffracting groin beyond the stop included (left at its undiffracted height it
// would add this compartment's full wave to those its own compartments give it). Returns true
// when the pass resumes.
bool pastStop(KdCall& c, int i, int pass) {
  const STRUCTCFG& sc = c.m.scfg;
  KDGWK& kw = c.m.kdw;
  int k = 0;
  if (c.CW()(i) == 1) {
    for (int g = 1; g <= sc.NGRO; ++g) {
      if (sc.IXG(g) == i) {
        k = g;
        break;
      }
    }
  }
  if (k == 0) {
    c.HBD(i) = 0.0f;
    return false;
  }
  const int gd = c.m.sst.IGDB(k);
  if ((gd == 2 && pass == 1) || (gd == 1 && pass == 2)) {
    if (kw.JGDONE(i) == 0) {
      c.KDS2(i) = 1.0f;
      if (c.side == 2) kw.JGDONE(i) = 1;
      finish(c, i, c.KDS2(i));
      return true;
    }
    c.HBD(i) = 0.0f;
    c.KDS2(i) = 0.0f;
  } else if (gd == 3) {
    c.HBD(i) = 0.0f;
    c.KDS2(i) = 0.0f;
  } else {
    c.HBD(i) = 0.0f;
  }
  return false;
}

// A wall where a breakwater line stops the pass (onLineStop) gets no height.
bool breakwaterStop(KdCall& c, int i, int pass) {
  if (onLineStop(c, i, pass)) {
    c.HBD(i) = 0.0f;
    return true;
  }
  return false;
}

// One wall of a pass that is not past a stop. Returns -1 when the iteration failed, 1 when the
// pass stops after this wall, else 0.
int sweepWall(KdCall& c, int i, int pass) {
  const int side = c.side;
  const bool beyond = pass == 1 && i >= 2 && i >= c.hi;
  if (breakwaterStop(c, i, pass)) return 1;
  bool marked = false;
  if (!beyond) {
    if (side == 2 && c.KDS2(i) == -1.0f) {
      c.KDS2(i) = 1.0f;
      combine(c, i);
      return 0;
    }
    // The marks of a groin source end where the compartment does, on either side: past its far
    // end (beyond the left source in the pass of side 2 that runs into the compartment, the
    // mirror of the walls beyond hi) the coefficient is computed.
    const bool pastLeftEnd = side == 2 && pass == 2 && i <= c.lo && i != c.start;
    if (c.markFar && !pastLeftEnd) {
      if (side == 1) c.KDS1(i) = 1.0f;
      else c.KDS2(i) = 1.0f;
      marked = true;
    }
  }
  // Walls between two inlet cells receive no waves.
  const Arr<int>& IC = c.m.sst.INLCELL;
  if (i > 1 && IC(i - 1) != 0 && IC(i) != 0) {
    takeCoefficient(c, i, 0.0f);
    return 0;
  }
  // A diffracting-groin wall ends the pass after itself.
  const bool stopAfter = isGroinCode(c.CW()(i));
  if (stopAfter && i == c.IW && c.beyondGroin) {
    takeCoefficient(c, i, 1.0f);
    return 1;
  }
  if (marked && side == 1) {
    c.KDS1(i) = 1.0f;
  } else if (c.gridEnd || marked || c.a.KTFLAG == 0) {
    if (side == 1) c.KDS1(i) = c.KDS2(i);
    else combine(c, i);
  } else {
    float kd = 0.0f, dy = 0.0f, ang = 0.0f;
    if (!iterate(c, i, pass, kd, dy, ang)) return -1;
    nearShoreBlend(c, i, pass, kd);
    gapCorrection(c, i, dy, ang, kd);
    finish(c, i, kd);
  }
  return stopAfter ? 1 : 0;
}

// The sweep: pass 1 from the start wall up to IRIGHT, pass 2 down to ILEFT (the start wall
// skipped). Returns false when the iteration failed.
bool sweep(KdCall& c) {
  for (int pass = 1; pass <= 2; ++pass) {
    c.ahead.count = 0;
    const int step = pass == 1 ? 1 : -1;
    const int last = pass == 1 ? c.a.IRIGHT : c.a.ILEFT;
    bool stopped = false;
    for (int i = c.start; pass == 1 ? i <= last : i >= last; i += step) {
      if (i < 1 || i > c.NW) break;
      if (pass == 2 && i == c.start) continue;
      if (stopped) {
        if (pastStop(c, i, pass)) stopped = false;  // the pass resumes as an ordinary sweep
        continue;
      }
      const int r = sweepWall(c, i, pass);
      if (r < 0) return false;
      if (r > 0) stopped = true;
    }
  }
  return true;
}

}  // namespace

void KDGODA(Model& m, KDARGS& a) {
  if (m.kdw.KDSRC.ihi() < m.ds.NSRC || m.kdw.KDSRC.jhi() < m.grid.N + 1) KDSIZE(m);
  KdCall c(m, a);
  setUp(c);
  if (gridEndMarkers(c)) return;
  if (attachedEndMarkers(c)) return;
  sweepSetUp(c);
  if (!sweep(c)) {
    m.io.list(IUPRT, {" ERROR IN \"KDGODA\"."});
    m.io.list(IUPRT, {" KD CALCULATION DID NOT CONVERGE"});
    m.IERR = 1;
    return;
  }
  // The compartment's waves reach only the walls between the nearest diffracting groins.
  if (c.side == 2) {
    for (int i = 1; i <= a.ILEFT - 1; ++i) c.HBD(i) = 0.0f;
    for (int i = a.IRIGHT + 1; i <= c.NW; ++i) c.HBD(i) = 0.0f;
  }
}

}  // namespace tv
