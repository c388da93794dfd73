// The diffraction sweep of one source: the call's set-up, the markers of the grid ends and of an
// attached breakwater end, and the walk. From the start wall pass 1 runs up to IRIGHT and pass 2
// down to ILEFT; a breakwater line or a diffracting groin stops a pass, and past a stop only a
// groin holding the end of a breakwater on the side the pass comes from takes waves again. The
// walk decides what every wall takes from the set-up and the static structure codes alone, so
// it is one pass over the walls before any coefficient is computed.
#include "physics/kdgoda_sweep.h"

#include "physics/kdgoda_plan.h"
#include "physics/kdgoda_tail.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace tv {

namespace {

// The compartment beyond source J on the side of this call is the inside of a groin: the one
// left of J at side 1, the one right of J at side 2 (compartment k lies between sources k and
// k+1). A right source that takes the role of passed structures lies beyond them, so the
// compartment beyond it is not the one next to the compartment treated.
inline bool groinBeyond(const Model& m, int side, int J) {
  const Arr<float>& KT = m.scfg.KT;
  if (side == 1) return J > 1 && KT(J - 1) < 0.0f;
  return J >= 1 && J <= m.ds.NCOMP && KT(J) < 0.0f;
}

// Alongshore distance of every wall lo..hi from the wall o: DX(o) + ... + DX(i-1) beyond o,
// -(DX(i) + ... + DX(o-1)) before it. Both are summed outward from o, cell by cell, so that the
// coast numbered from the other end adds the same lengths in the same order.
void distances(const Model& m, int o, int lo, int hi, Arr2<float>& XW, int J) {
  auto x = [&XW, J](int i) -> float& { return XW(i, J); };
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
  s = 0.0f;
  for (int i = std::min(o - 1, N); i >= lo; --i) {
    s = s + DX(i);
    if (i <= hi) x(i) = -s;
  }
}

// The distances of the walls lo..hi from source J's wall, formed where they are not yet. Each is
// a sum of the cells between the two walls, added outward from the source's wall from nothing,
// so it depends on the two walls alone and not on the range it was formed in; the cells are set
// at start-up, so only a source moved to another wall forms its distances anew.
void sourceDistances(Model& m, int J, int lo, int hi) {
  KDGWK& kw = m.kdw;
  const int o = m.ds.ISRC(J);
  lo = std::max(lo, 1);
  hi = std::min(hi, m.grid.N + 1);
  if (lo > hi) return;
  if (kw.XWO(J) != o || kw.XWLO(J) > kw.XWHI(J)) {
    distances(m, o, lo, hi, kw.XW, J);
    kw.XWO(J) = o;
    kw.XWLO(J) = lo;
    kw.XWHI(J) = hi;
    return;
  }
  const int clo = kw.XWLO(J), chi = kw.XWHI(J);
  if (lo < clo) distances(m, o, lo, clo - 1, kw.XW, J);
  if (hi > chi) distances(m, o, chi + 1, hi, kw.XW, J);
  kw.XWLO(J) = std::min(lo, clo);
  kw.XWHI(J) = std::max(hi, chi);
}

// Breakwater lines stop a pass: beyond the reach lo..hi in pass 1 a wall whose left cell is on
// a line, at or before it in pass 2 a wall whose right cell is.
bool onLineStop(const Arr<int>& IDBZ, int lo, int hi, int i, int pass) {
  const bool beyond = pass == 1 && i >= 2 && i >= hi;
  return (beyond && IDBZ(i - 1) == -1) || (pass == 2 && i <= lo && IDBZ(i) == -1);
}

// Past a stop only a groin holding the end of a breakwater on the side the pass comes from takes
// waves (once per step: JGDONE), and the pass resumes there; every other wall gets none from this
// compartment, a diffracting groin beyond the stop included (left at its undiffracted height it
// would add this compartment's full wave to those its own compartments give it).
KdTake pastStop(Model& m, KdPlanUse& u, int i, int pass, int slot) {
  const STRUCTCFG& sc = m.scfg;
  int k = 0;
  if (m.sst.CWTYPE(i) == 1) {
    for (int g = 1; g <= sc.NGRO; ++g) {
      if (sc.IXG(g) == i) {
        k = g;
        break;
      }
    }
  }
  if (k == 0) return kdZero;
  const int gd = m.sst.IGDB(k);
  if ((gd == 2 && pass == 1) || (gd == 1 && pass == 2)) {
    const int jg = kdJoinedDone(m.kdw, i, slot);
    kdPlanLook(m, u, i, k, gd, jg);
    return jg == 0 ? kdResume : kdZeroBoth;
  }
  kdPlanLook(m, u, i, k, gd, -1);
  return gd == 3 ? kdZeroBoth : kdZero;
}

// One wall of a pass that is not past a stop; stop is set when the pass stops after it.
KdTake sweepWall(const Model& m, const KDARGS& a, const KdCall& c, int i, int pass, bool& stop) {
  const int side = c.side;
  const bool beyond = pass == 1 && i >= 2 && i >= c.hi;
  stop = false;
  if (onLineStop(m.sst.IDBZ, c.lo, c.hi, i, pass)) {
    stop = true;
    return kdZero;
  }
  // The marks of an attached end reach the tip's own wall, which both sides sweep in pass 1.
  if (side == 2 && (!beyond || c.attached) && m.kdw.KDMARK(i) == 1) return kdMarkedCombine;
  bool marked = false;
  if (!beyond) {
    // The marks of a groin source end where the compartment does, on either side: past its far
    // end (beyond the left source in the pass of side 2 that runs into the compartment, the
    // mirror of the walls beyond hi) the coefficient is computed.
    const bool pastLeftEnd = side == 2 && pass == 2 && i <= c.lo && i != c.start;
    marked = c.markFar && !pastLeftEnd;
  }
  // Walls between two inlet cells receive no waves.
  const Arr<int>& IC = m.sst.INLCELL;
  if (i > 1 && IC(i - 1) != 0 && IC(i) != 0) return kdTake0;
  // A diffracting-groin wall ends the pass after itself.
  stop = isGroinCode(m.sst.CWTYPE(i));
  if (stop && i == c.IW && c.beyondGroin) return kdTake1;
  if (marked && side == 1) return kdMark1;
  if (c.gridEnd || marked || a.KTFLAG == 0) return side == 1 ? kdCopy : marked ? kdMarkedCombine : kdCombine;
  return kdIterated;
}

}  // namespace

void kdReach(const Model& m, int side, int J, int JO, int& lo, int& hi) {
  const DIFFSRC& ds = m.ds;
  const int NW = m.grid.N + 1;
  const int IW = ds.ISRC(J);
  auto wallOf = [NW](int e) { return e == -2 ? NW : e; };
  if (side == 1) {
    lo = std::max(1, IW);
    hi = (JO <= ds.NSRC) ? wallOf(ds.ISRC(JO)) : NW;
  } else {
    lo = (JO >= 1) ? std::max(1, ds.ISRC(JO)) : 1;
    hi = wallOf(IW);
  }
  lo = std::min(lo, NW);
  hi = std::max(1, std::min(hi, NW));
}

void kdCompartmentRange(const Model& m, int J, int JO, int& ILEFT, int& IRIGHT) {
  const Arr<int>& CW = m.sst.CWTYPE;
  const int NW = m.grid.N + 1;
  int lo = 1, hi = 1;
  kdReach(m, 1, J, JO, lo, hi);
  int il = 0, ir = 0;
  if (m.kdw.LISTED) {
    // The listed groin walls are in order: the last at or before lo, the first at or beyond hi.
    const KDGWK& kw = m.kdw;
    const int* g = kw.GRW.data();
    const int* e = g + kw.NGRW;
    const int* p = std::upper_bound(g, e, lo);
    if (p != g && *(p - 1) >= 1) il = *(p - 1);
    const int* q = std::lower_bound(g, e, hi);
    if (q != e) ir = *q;
  } else {
    for (int i = lo; i >= 1; --i) {
      if (isGroinCode(CW(i))) {
        il = i;
        break;
      }
    }
    for (int i = hi; i <= NW; ++i) {
      if (isGroinCode(CW(i))) {
        ir = i;
        break;
      }
    }
  }
  ILEFT = il > 0 ? il : 1;
  IRIGHT = ir > 0 ? ir : NW;
}

namespace {

// The walls of a hull within lo..hi (the whole of lo..hi when the compartment's range skip is
// off), then the hull emptied of them.
void hullRange(const Model& m, WALLHULL& h, int lo, int hi, int& a, int& b) {
  a = lo;
  b = hi;
  if ((m.kdw.NOSKIP & kdSkipRange) == 0) {
    a = std::max(lo, h.lo);
    b = std::min(hi, h.hi);
  }
  if (lo <= h.lo) h.reset();
  else h.hi = std::min(h.hi, lo - 1);
}

}  // namespace

void kdSetUp(Model& m, KDARGS& a, KdCall& c) {
  KDGWK& kw = m.kdw;
  DIFFWK& dw = m.dw;
  const int NW = c.NW;
  c.R = a.SMAX / a.CKD;
  int i1 = 1, i2 = 0;
  if (c.side == 1) {
    a.S1.ILEFT = 0;
    a.S1.IRIGHT = 0;
    // Every wall is 0 (and unmarked) but those of the hull.
    hullRange(m, kw.KDH, 1, NW, i1, i2);
    for (int i = i1; i <= i2; ++i) kw.KDS1(i) = 0.0f;
    for (int i = i1; i <= i2; ++i) kw.KDS2(i) = 0.0f;
    for (int i = i1; i <= i2; ++i) kw.KDMARK(i) = 0;
    kw.MKLO = 1;
    kw.MKHI = 0;
    kw.MKEXACT = true;
    a.S1.THSV1 = a.THTIP;
    a.S1.KTR = a.KTL;
    // The right source's tip height, read before this side's walk can clear its wall.
    const int wo = c.JO >= 1 && c.JO <= m.ds.NSRC ? m.ds.ISRC(c.JO) : -1;
    a.S1.HOTHER = wo >= 1 && wo <= NW ? dw.HBD(wo) : -1.0f;
  } else {
    // Walls this call does not combine (a groin wall keeping its height past a stop) carry no
    // shadow region left by another compartment or step.
    hullRange(m, kw.RGH, 1, NW, i1, i2);
    for (int i = i1; i <= i2; ++i) dw.IREGN(i) = 0;
    for (int i = i1; i <= i2; ++i) dw.TDIF(i) = -99.0f;
  }
  if (c.J == 1) {
    for (int i = 1; i <= NW; ++i) kw.JGDONE(i) = 0;
  }
  // Every wall the source can reach starts unblended, the end walls alike.
  Arr<float>& WGT = c.side == 1 ? dw.WGTL : dw.WGTR;
  hullRange(m, c.side == 1 ? kw.WLH : kw.WRH, c.IS0, NW, i1, i2);
  for (int i = i1; i <= i2; ++i) WGT(i) = 1.0f;

  c.HT = 0.0f;
  if (c.IW > 0) {
    // Both tips take the working wave as the compartment began (side 2's as side 1 found it).
    const float hiw = c.side == 2 && a.S1.HOTHER >= 0.0f ? a.S1.HOTHER : dw.HBD(c.IW);
    c.HT = hiw;
    const float hd = hiw / c.GAMMA;
    if (hd >= a.DTIP) {
      a.SMAX = 15.0f;
      a.CKD = 9.3f;
      c.R = 1.6129032f;
      // HT = 0.9 GAMMA DTIP, formed as 0.9 DTIP / (HBD / GAMMA) HBD (directly when HBD is 0)
      c.HT = hd != 0.0f ? 0.9f * a.DTIP / hd * hiw : 0.9f * c.GAMMA * a.DTIP;
    }
  }

  kdReach(m, c.side, c.J, c.JO, c.lo, c.hi);
  if (c.side == 1) kdCompartmentRange(m, c.J, c.JO, a.S1.ILEFT, a.S1.IRIGHT);
}

// A side without a tip passes the waves undiffracted: the left grid end (and a right grid end
// met at side 1) ends the call with coefficient 1 on the walls up to IRIGHT; the right grid end
// at side 2 marks the walls from ILEFT on with 1 (the mirror of the left end, so that no wall
// keeps the left source's working coefficient as a second factor) and the sweep combines them
// without computing.
bool kdGridEndMarkers(Model& m, KDARGS& a, KdCall& c) {
  KDGWK& kw = m.kdw;
  if (c.IW == -1 || (c.side == 1 && c.IW == -2)) {
    const int top = c.IW == -1 ? a.S1.IRIGHT : c.NW;
    kw.KDH.add(1, top);
    for (int i = 1; i <= top; ++i) kw.KDS1(i) = 1.0f;
    a.S1.THSV1 = -999.0f;
    return true;
  }
  c.gridEnd = c.IW == -2;
  if (c.gridEnd) {
    kw.KDH.add(std::max(1, std::min(a.S1.ILEFT, c.lo)), c.NW);
    for (int i = std::max(1, std::min(a.S1.ILEFT, c.lo)); i <= c.NW; ++i) kw.KDS2(i) = 1.0f;
    a.THTIP = 999.0f;
  }
  return false;
}

// A breakwater end attached to the shoreline (its cell in a lee, the shoreline within 0.02 m of
// the line): with the tip wave pointing along the attached side, side 1 passes its walls with
// coefficient 1 and ends the call, side 2 marks its walls to take 1 in the sweep.
bool kdAttachedEndMarkers(Model& m, KDARGS& a, KdCall& c) {
  if (c.IW <= 0) return false;
  const STRUCTST& st = m.sst;
  const int mc = c.side == 1 ? c.IW - 1 : c.IW;
  if (!(mc >= 1 && mc <= c.N && (st.IDBZ(mc) == 1 || st.IDBZ(mc) == -1) && st.SLIM(mc) - m.sh.Y(mc) < 0.02))
    return false;
  KDGWK& kw = m.kdw;
  if (c.side == 1) {
    if (a.THTIP <= 0.0f) {
      // Stored as the right source's marked walls are, for the lees that take the complement.
      kw.KDH.add(c.IW, a.S1.IRIGHT);
      for (int i = c.IW; i <= a.S1.IRIGHT; ++i) kw.KDS1(i) = 1.0f;
      if (a.KTFLAG == 1)
        for (int i = c.IW; i <= a.S1.IRIGHT; ++i) kw.KDSRC(i, c.J) = 1.0f;
      a.S1.THSV1 = -999.0f;
      return true;
    }
  } else if (a.THTIP >= 0.0f) {
    const int e = std::min(c.IW, c.NW);
    kw.KDH.add(c.lo, e);
    for (int i = c.lo; i <= e; ++i) kw.KDMARK(i) = 1;
    if (c.lo <= e) {
      if (kw.MKLO > kw.MKHI) {
        kw.MKLO = c.lo;
        kw.MKHI = e;
      } else if (kw.MKLO != c.lo || kw.MKHI != e) {
        kw.MKEXACT = false;
      }
    }
    a.THTIP = 999.0f;
    c.attached = true;
  }
  return false;
}

namespace {

// The start wall of the sweep of the source on wall IW.
int startWall(const Model& m, int side, int IW, int IS0) {
  const int N = m.grid.N, NW = N + 1;
  int start = IW;
  if (IW == IS0) start = IS0 + 1;
  if (IW == NW || IW == -2) start = N;
  if (start >= 1 && start <= NW && isGroinCode(m.sst.CWTYPE(start))) start = side == 1 ? IW + 1 : IW - 1;
  return std::max(1, std::min(start, NW));
}

// A groin joined to a breakwater (a diffracting groin listed with a tip) stands on a wall of
// lo..hi.
inline bool isJoinedGroin(const Model& m, int g) {
  const int w = m.scfg.IXG(g);
  return m.sst.IGDB(g) != 0 && w >= 1 && w <= m.grid.N + 1 && m.sst.CWTYPE(w) == 1;
}
bool joinedGroinIn(const Model& m, int lo, int hi) {
  const KDGWK& kw = m.kdw;
  if (kw.LISTED) {
    for (int k = 1; k <= kw.NJG; ++k)
      if (kw.JGW(k) >= lo && kw.JGW(k) <= hi) return true;
    return false;
  }
  for (int g = 1; g <= m.scfg.NGRO; ++g)
    if (isJoinedGroin(m, g) && m.scfg.IXG(g) >= lo && m.scfg.IXG(g) <= hi) return true;
  return false;
}

// The walls e2..e1 of the sweep of source J (side, the other source JO, first wall IS0, the
// compartment's range ILEFT..IRIGHT) past which every wall of a pass takes height 0 and nothing else: pass 1 past
// its first breakwater-line stop, pass 2 below its first, when no joined groin lies beyond the
// stop in that pass (past a stop only such a groin can take waves again). Whatever stopped the
// pass earlier (a groin, an attached end), it stays stopped past the line. The start wall is
// kept.
void sweepEnds(const Model& m, int side, int J, int JO, int IS0, int ILEFT, int IRIGHT, int& e2, int& e1) {
  const int NW = m.grid.N + 1;
  const Arr<int>& IDBZ = m.sst.IDBZ;
  int lo = 1, hi = 1;
  kdReach(m, side, J, JO, lo, hi);
  const int start = startWall(m, side, m.ds.ISRC(J), IS0);
  const int last1 = std::min(IRIGHT, NW), last2 = std::max(ILEFT, 1);
  const KDGWK& kw = m.kdw;
  // The first stop of each pass: pass 1 at the first wall i >= hi (and >= 2) whose left cell is
  // on a line, pass 2 at the last wall i <= lo whose right cell is.
  int s1 = 0, s2 = 0;
  if (kw.LISTED) {
    const int* w = kw.LNW.data();
    const int* e = w + kw.NLNW;
    const int* p = std::lower_bound(w, e, std::max({start, hi, 2}) - 1);
    if (p != e && *p + 1 <= last1) s1 = *p + 1;
    const int* q = std::upper_bound(w, e, std::min(start - 1, lo));
    if (q != w && *(q - 1) >= last2) s2 = *(q - 1);
  } else {
    for (int i = start; i <= last1 && s1 == 0; ++i)
      if (onLineStop(IDBZ, lo, hi, i, 1)) s1 = i;
    for (int i = start - 1; i >= last2 && s2 == 0; --i)
      if (onLineStop(IDBZ, lo, hi, i, 2)) s2 = i;
  }
  e1 = std::max(start, last1);
  if (s1 > 0 && !joinedGroinIn(m, s1 + 1, last1)) e1 = s1;
  e2 = std::min(start, last2);
  if (s2 > 0 && !joinedGroinIn(m, last2, s2 - 1)) e2 = s2;
}

}  // namespace

void kdList(Model& m) {
  KDGWK& kw = m.kdw;
  const STRUCTCFG& sc = m.scfg;
  const STRUCTST& st = m.sst;
  const int NW = m.grid.N + 1;
  kw.NJG = 0;
  for (int g = 1; g <= sc.NGRO; ++g)
    if (isJoinedGroin(m, g)) kw.JGW(++kw.NJG) = sc.IXG(g);
  // Every wall's codes against the kept walks' copies, once for the pass: the calls' kept walks
  // need no compare of their own, and while the copies are those the groin and line walls were
  // listed from (WALKV has not moved since), the lists stand.
  kdCompareWalls(m, 1, NW);
  if (kw.LISTV != kw.WALKV) {
    kw.NGRW = 0;
    kw.NLNW = 0;
    for (int i = 1; i <= NW; ++i) {
      if (isGroinCode(st.CWTYPE(i))) kw.GRW(++kw.NGRW) = i;
      if (st.IDBZ(i) == -1) kw.LNW(++kw.NLNW) = i;
    }
    kw.LISTV = kw.WALKV;
  }
  kw.LISTED = true;
  kw.TBUILT = false;
}

void kdUnlist(Model& m) { m.kdw.LISTED = false; }

void kdCompartmentReach(const Model& m, const KDARGS& a1, int& ULO, int& UHI) {
  const int NW = m.grid.N + 1;
  const int J1 = a1.JSRC, J2 = a1.JOTHER > 0 ? a1.JOTHER : a1.JSRC + 1;
  const int IW1 = m.ds.ISRC(J1), IW2 = m.ds.ISRC(J2);
  ULO = 1;
  UHI = NW;
  // A right side at the left grid end passes the waves undiffracted: it zeroes no wall.
  if (IW2 == -1) return;
  int ILEFT = 1, IRIGHT = NW;
  kdCompartmentRange(m, J1, J2, ILEFT, IRIGHT);
  int l2 = 1, r2 = NW;
  sweepEnds(m, 2, J2, J1, a1.IS0, ILEFT, IRIGHT, l2, r2);
  const int start1 = startWall(m, 1, IW1, a1.IS0);
  int l1 = start1, r1 = start1;
  // A left side that computes no coefficient (and marks none at a groin source) leaves every
  // wall it sweeps at the cleared coefficient 0, but for its own wall, and at the height it had
  // or 0: past the right side's stops it changes nothing that is read. A joined groin it could
  // pass its waves to keeps the whole sweep.
  const bool srcGroin = IW1 >= 1 && isGroinCode(m.sst.CWTYPE(IW1));
  const bool copies = a1.KTFLAG == 0 && !(srcGroin && groinBeyond(m, 1, a1.KTSLOT)) &&
                      !joinedGroinIn(m, std::min(ILEFT, start1), std::max(IRIGHT, start1));
  if (!copies) sweepEnds(m, 1, J1, J2, a1.IS0, ILEFT, IRIGHT, l1, r1);
  ULO = std::min(l1, l2);
  UHI = std::max(r1, r2);
  for (const int w : {IW1, IW2}) {
    if (w >= 1 && w <= NW) {
      ULO = std::min(ULO, w);
      UHI = std::max(UHI, w);
    }
  }
}

int kdJoinedReach(const Model& m, int J1, int J2, int g, int pass) {
  const int NW = m.grid.N + 1;
  int ILEFT = 1, IRIGHT = NW;
  kdCompartmentRange(m, J1, J2, ILEFT, IRIGHT);
  if ((pass == 2 ? ILEFT : IRIGHT) != g) return 0;
  int lo = 1, hi = 1;
  kdReach(m, 1, J1, J2, lo, hi);
  const int s1 = startWall(m, 1, m.ds.ISRC(J1), 1), s2 = startWall(m, 2, m.ds.ISRC(J2), 1);
  const Arr<int>& CW = m.sst.CWTYPE;
  const Arr<int>& IDBZ = m.sst.IDBZ;
  bool stop = false;
  if (pass == 2) {
    // Both sides walk down to g, side 2 from the wall before its start, side 1 from the wall
    // before its own; a stop is a wall at or below lo whose right cell is on a line.
    if (s1 > s2) return -1;
    for (int i = s2 - 1; i > g; --i) {
      if (isGroinCode(CW(i))) return -1;
      stop = stop || onLineStop(IDBZ, lo, hi, i, 2);
    }
  } else {
    // Both sides walk up to g from their start walls; a stop is a wall at or beyond hi whose
    // left cell is on a line.
    for (int i = std::min(s1, s2); i < g; ++i) {
      if (isGroinCode(CW(i))) return -1;
      stop = stop || onLineStop(IDBZ, lo, hi, i, 1);
    }
  }
  return stop ? 1 : 0;
}

void kdSweepSetUp(Model& m, const KDARGS& a, KdCall& c) {
  const DIFFSRC& ds = m.ds;
  KDGWK& kw = m.kdw;
  const Arr<int>& CW = m.sst.CWTYPE;
  const int NW = c.NW;
  c.start = startWall(m, c.side, c.IW, c.IS0);

  const int jl = c.side == 2 ? c.JO : c.J - 1;
  c.WL = jl >= 1 ? ds.ISRC(jl) : -1;
  // The walk's walls, the only ones whose coefficients, regions and weights the call writes: its
  // two passes from the start wall, each ending at the compartment's range or the reach it is
  // handed.
  const int rlo = std::max(std::min(a.S1.ILEFT, c.start), std::min(a.ULO, c.start));
  const int rhi = std::min(std::max(a.S1.IRIGHT, c.start), std::max(a.UHI, c.start));
  c.wlo = std::max(1, rlo);
  c.whi = std::min(NW, rhi);
  kw.KDH.add(c.wlo, c.whi);
  if (c.side == 2) kw.RGH.add(c.wlo, c.whi);
  if (c.IW >= 1) sourceDistances(m, c.J, rlo, rhi);
  if (c.side == 2 && c.WL >= 1) sourceDistances(m, c.JO, rlo, rhi);

  c.THTIP = a.THTIP;
  c.ysrc = ds.YSRC(c.J);
  const bool srcGroin = c.IW >= 1 && isGroinCode(CW(c.IW));
  c.beyondGroin = groinBeyond(m, c.side, c.J);
  const float th = c.THTIP;
  const bool tipInto = c.side == 1 ? (th > -180.0f && th <= 0.0f) : (th >= 0.0f && th < 180.0f);
  c.markFar = srcGroin && c.beyondGroin && tipInto;
  c.groinPass = c.IW >= 1 && CW(c.IW) == 1 && c.beyondGroin;
  // T = KTL BYPG - KTL + BYPG: the bypassed share plus the permeable share of the rest
  c.T = a.KTL * a.BYPG - a.KTL + a.BYPG;

  c.gapOn = a.KTC == 1.0f && c.IW >= 1 && ds.IJOIN(c.IW) != 1 && !c.beyondGroin;
  c.B = 0.0f;
  c.tanTip = c.gapOn ? std::tan(c.THTIP) : 0.0f;
  if (c.gapOn) {
    int w2 = -1;
    if (c.side == 1 && c.J > 1) w2 = ds.ISRC(c.J - 1);
    if (c.side == 2 && c.J < ds.NSRC) w2 = ds.ISRC(c.J + 1);
    // B, from this tip's wall to the next source's, is summed outward from the tip, cell by
    // cell, so that the coast numbered from the other end adds the same widths in the same order.
    if (w2 < 1 || w2 > NW || ds.IJOIN(w2) == 1) {
      c.gapOn = false;
    } else if (c.side == 1) {
      for (int k = c.IW - 1; k >= w2; --k) c.B = c.B + m.grid.DX(k);
    } else {
      for (int k = c.IW; k <= w2 - 1; ++k) c.B = c.B + m.grid.DX(k);
    }
  }
  // The far runs proved clamped end the walk; the near-shore weights are set on walked walls only.
  kdTails(m, a, c);
  (c.side == 1 ? kw.WLH : kw.WRH).add(c.vlo, c.vhi);
}

namespace {
// Shoreline at wall i of Y (entry 1 at y[0]), as kdShoreAt.
inline float shoreAt(const double* y, const KdCall& c, int i) {
  if (i == c.IS0) return static_cast<float>(y[c.IS0 - 1]);
  if (i == c.NW) return static_cast<float>(y[c.N - 1]);
  return static_cast<float>((y[i - 2] + y[i - 1]) / 2.0);
}
}  // namespace

float kdShoreAt(const Model& m, const KdCall& c, int i) { return shoreAt(m.sh.Y.data(), c, i); }

namespace {

// One pass of a kept walk replayed: the places after `place` take the walls i0, i0 + step, ...
// (len of them), run by run of places that take the same: an iterated run lists its walls with
// their distances and shoreline, any other run lists its walls with what they take.
void replayPass(Model& m, const KdCall& c, const std::int8_t* take, int i0, int len, int step, int& place, int& n,
                int& k) {
  KDGWK& kw = m.kdw;
  // The lists and the source's distances through plain pointers (entry 1 at [0]), so that the
  // runs' loops are not held to reload them after every store.
  int* const itw = kw.ITW.data();
  int* const itpos = kw.ITPOS.data();
  float* const itx = kw.ITX.data();
  float* const itys = kw.ITYS.data();
  int* const ww = kw.WALKW.data();
  int* const wa = kw.WALKA.data();
  int* const wp = kw.WALKP.data();
  const float* const xw = &kw.XW(1, c.J);
  const double* const y = m.sh.Y.data();
  int q = 0;
  while (q < len) {
    const std::int8_t t = take[place + q];
    int e = q + 1;
    // The run's end: eight places at a time while all eight take the same, then one by one.
    const std::uint64_t all = 0x0101010101010101ull * static_cast<std::uint8_t>(t);
    for (std::uint64_t w = 0; e + 8 <= len; e += 8) {
      std::memcpy(&w, take + place + e, 8);
      if (w != all) break;
    }
    while (e < len && take[place + e] == t) ++e;
    if (t == kdIterated) {
      for (int r = q; r < e; ++r, ++k) {
        const int i = i0 + step * r;
        itw[k] = i;
        itpos[k] = place + r + 1;
        itx[k] = xw[i - 1];
        itys[k] = shoreAt(y, c, i);
      }
    } else {
      for (int r = q; r < e; ++r, ++n) {
        ww[n] = i0 + step * r;
        wa[n] = t;
        wp[n] = place + r + 1;
      }
    }
    q = e;
  }
  place += len;
}

// The kept walk replayed: its places in the walk's order (pass 1 from the start wall up to
// IRIGHT, pass 2 from the wall before it down to ILEFT, within the grid's walls) take what the
// walk gave them, listed as the walk lists them.
int replayWalk(Model& m, const KdCall& c, int plan, int& nit) {
  const int hi1 = c.last1, lo2 = c.last2;
  const std::int8_t* take = &m.kdw.PLANT(1, plan);  // place p at take[p - 1]
  int n = 0, k = 0, place = 0;
  replayPass(m, c, take, c.start, std::max(0, hi1 - c.start + 1), 1, place, n, k);
  replayPass(m, c, take, c.start - 1, std::max(0, c.start - lo2), -1, place, n, k);
  nit = k;
  return n;
}

}  // namespace

int kdWalk(Model& m, const KDARGS& a, const KdCall& c, int& nit) {
  KDGWK& kw = m.kdw;
  // A kept walk that holds gives every place's take as the walk would (kdgoda_plan.cpp).
  KdPlanUse u = kdPlanFor(m, a, c);
  if (u.replay && kw.PLANCHK == 0) return replayWalk(m, c, u.plan, nit);
  const bool check = u.replay;
  bool differs = false;
  int n = 0, place = 0;
  nit = 0;
  for (int pass = 1; pass <= 2; ++pass) {
    const int step = pass == 1 ? 1 : -1;
    // Each pass ends at the compartment's range, or at the reach the call is handed, past which
    // every wall of the pass takes height 0 and nothing else (kdCompartmentReach).
    const int last = pass == 1 ? c.last1 : c.last2;
    bool stopped = false;
    for (int i = c.start; pass == 1 ? i <= last : i >= last; i += step) {
      if (i < 1 || i > c.NW) break;
      if (pass == 2 && i == c.start) continue;
      KdTake t;
      if (c.attached && pass == 1 && i > c.IW) {
        // At an attached end the right source passes its walls up to the tip with coefficient 1
        // and none beyond it: the walls behind the attached end, a groin joined there included,
        // take no waves from this compartment, as at an attached left source.
        t = kdZero;
      } else if (stopped) {
        t = pastStop(m, u, i, pass, a.KTSLOT);
        if (t == kdResume) stopped = false;  // the pass resumes as an ordinary sweep
      } else {
        t = sweepWall(m, a, c, i, pass, stopped);
      }
      ++place;
      if (u.keep) kw.PLANT(place, u.plan) = static_cast<std::int8_t>(t);
      if (check && kw.PLANT(place, u.plan) != t) differs = true;
      if (t == kdIterated) {
        ++nit;
        kw.ITW(nit) = i;
        kw.ITPOS(nit) = place;
        kw.ITX(nit) = kw.XW(i, c.J);
        kw.ITYS(nit) = kdShoreAt(m, c, i);
      } else {
        ++n;
        kw.WALKW(n) = i;
        kw.WALKA(n) = t;
        kw.WALKP(n) = place;
      }
    }
  }
  kdPlanKeep(m, u);
  if (differs) ++kw.PLANDIFF;
  return n;
}

}  // namespace tv
