// Random-wave diffraction coefficient behind a structure tip. For one source of a compartment
// the walls it can reach are swept away from the tip in both directions; at each wall the
// coefficient Kd = sqrt(0.5 (1 + tanh(R DELTA))) of the ray past the line of the tip's wave
// direction is iterated with the point where the diffracted wave breaks, blended towards 1 near
// the shoreline, and corrected for the gap between two structures. The left source's call keeps
// its coefficients; the right source's call combines both into the compartment's breaking
// heights and sorts the walls into the shadow regions of the two sources. A call runs as passes
// over arrays: the walk sorts the walls (physics/kdgoda_sweep.cpp), the walls that iterate are
// iterated a batch at a time (physics/kdgoda_iter.cpp), blended and corrected for the gap, and
// each wall then takes its coefficient; side 2 combines them (KDCOMBINE, physics/kdgoda_combine.cpp).
#include "physics/kdgoda.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "physics/kdgoda_combine.h"
#include "physics/kdgoda_iter.h"
#include "physics/kdgoda_rays.h"
#include "physics/kdgoda_sweep.h"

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
  KDGWK& kw = m.kdw;
  kw.KDSRC.resize(1, nw, 1, nsrc, 0.0f);
  kw.XW.resize(1, nw, 1, nsrc, 0.0f);
  kw.XWO.fill(0);
  kw.XWLO.fill(1);
  kw.XWHI.fill(0);
  const int nplan = 2 * nsrc;
  kw.PLANT.resize(1, nw, 1, nplan, 0);
  kw.PLAN.resize(nplan);
  kw.PLANL.resize(1, 4 * kPlanLooks, 1, nplan, 0);
  int levels = 0;
  while ((2 << levels) <= nw) ++levels;
  kw.TYMN.resize(1, nw, 0, levels, 0.0f);
  kw.TYMX.resize(1, nw, 0, levels, 0.0f);
  kw.TCMX.resize(1, nw, 0, levels, 0.0);
  kw.TBUILT = false;
}

namespace {

// Near-shore blend of the iterated walls over the source's reach: within half a wave length of
// the tip's distance, Kd = W Kd + (1 - W) with W = D / L2. The reach is the pass that runs into
// the compartment (pass 1, the walls from the start wall on, for side 1; pass 2, the walls
// before it, for side 2) and, at side 2, the start wall as well, which both sides sweep in pass
// 1. D is the tip's distance from the cell beyond the wall as seen from the source (right of the
// wall at side 1, left of it at side 2), so that a coast numbered from the other end is blended
// alike.
void nearShoreBlend(Model& m, const KdCall& c, int nit) {
  KDGWK& kw = m.kdw;
  Arr<float>& WGT = c.side == 1 ? m.dw.WGTL : m.dw.WGTR;
  const float L2 = 0.5f * m.dw.LTIP(c.J);
  if (!(L2 > 0.0f)) return;
  for (int k = 1; k <= nit; ++k) {
    const int i = kw.ITW(k);
    const bool reach = c.side == 1 ? i >= c.start : i < c.start || (i == c.start && i <= c.hi);
    if (!reach) continue;
    const int cell = c.side == 1 ? std::min(i, c.N) : std::max(i - 1, 1);
    const double dd = std::max(0.0, static_cast<double>(c.ysrc) - m.sh.Y(cell));
    const float D = static_cast<float>(dd);
    if (D <= L2) {
      const float W = D / L2;
      kw.ITKD(k) = W * kw.ITKD(k) + (1.0f - W);
      WGT(i) = W;
    }
  }
}

// The walls of the list whose gap is proved clamped for every working coefficient (gapClamped)
// are marked in ITSET and not iterated: their corrected coefficient is 1 or 0 whatever the
// iteration gives. The others are gathered into IQX, IQYS (their place in IQK). Returns their
// count, or -1 when the gap correction is off and the list is iterated as it stands.
int gapPrePass(Model& m, KdCall& c, float dtip, int nit) {
  KDGWK& kw = m.kdw;
  c.gapPre = c.gapOn && c.B > 0.0f && (kw.NOSKIP & kdSkipGapClamp) == 0;
  if (!c.gapPre) return -1;
  int nq = 0;
  for (int k = 1; k <= nit; ++k) {
    const float dy0 = iterDy(c.ysrc, kw.ITYS(k), c.HT, 0.0f, c.GAMMA, dtip);
    const float dy1 = iterDy(c.ysrc, kw.ITYS(k), c.HT, 1.0f, c.GAMMA, dtip);
    const int s = gapClamped(kw.ITX(k), dy0, dy1, c.tanTip, c.B, c.side);
    kw.ITSET(k) = s;
    if (s != 0) {
      kw.ITOK(k) = 1;
      kw.ITKD(k) = 1.0f;
      kw.ITDY(k) = dy1;
      kw.ITANG(k) = 0.0f;
      continue;
    }
    ++nq;
    kw.IQK(nq) = k;
    kw.IQX(nq) = kw.ITX(k);
    kw.IQYS(nq) = kw.ITYS(k);
  }
  return nq;
}

// The iteration of the list's walls, or of those the gap pre-pass left, whose results then go
// back to their places.
void iterateList(Model& m, const KdIterSetUp& it, int nit, int nq, int batch) {
  KDGWK& kw = m.kdw;
  if (nq < 0) {
    kdIterate(it, nit, kw.ITX.data(), kw.ITYS.data(), kw.ITKD.data(), kw.ITDY.data(), kw.ITANG.data(),
              kw.ITOK.data(), batch);
    return;
  }
  kdIterate(it, nq, kw.IQX.data(), kw.IQYS.data(), kw.IQKD.data(), kw.IQDY.data(), kw.IQANG.data(),
            kw.IQOK.data(), batch);
  for (int q = 1; q <= nq; ++q) {
    const int k = kw.IQK(q);
    kw.ITKD(k) = kw.IQKD(q);
    kw.ITDY(k) = kw.IQDY(q);
    kw.ITANG(k) = kw.IQANG(q);
    kw.ITOK(k) = kw.IQOK(q);
  }
}

// Gap correction between the source and the far end of its structure, from the last DY and ray
// angle of the iteration; the tangent of the angle is formed only where the ratio X / DY leaves
// the clamped gap, or whether it changes the coefficient, open. A wall the pre-pass proved
// clamped takes gapCorrected(+-1, kd), which is 1 or 0 for every kd in [0, 1].
void gapCorrection(Model& m, const KdCall& c, int nit) {
  if (!c.gapOn) return;
  KDGWK& kw = m.kdw;
  // The coefficients of the walls proved clamped at +1 and -1, formed once.
  const float kdPlus = c.gapPre ? gapCorrected(1.0f, 1.0f) : 1.0f;
  const float kdMinus = c.gapPre ? gapCorrected(-1.0f, 1.0f) : 0.0f;
  for (int k = 1; k <= nit; ++k) {
    if (c.gapPre && kw.ITSET(k) != 0) {
      kw.ITKD(k) = kw.ITSET(k) > 0 ? kdPlus : kdMinus;
      continue;
    }
    const float dy = kw.ITDY(k), ang = kw.ITANG(k);
    if (!(dy > 0.0f)) continue;
    float G = 0.0f;
    if (c.B > 0.0f && gapSettled(kw.ITX(k), dy, ang, c.tanTip, c.B, c.side, kw.ITKD(k), G) < 0)
      G = gapOf(dy, ang, c.tanTip, c.B, c.side);
    kw.ITKD(k) = gapCorrected(G, kw.ITKD(k));
  }
}

// The walls of a far run take its coefficient at side 1 as an iterated wall does, or keep the
// working one as a walked wall of a call that computes none does (side 2 combines its runs,
// KDCOMBINE).
void takeRun(Model& m, const KDARGS& a, const KdCall& c, int lo, int hi, float kd) {
  KDGWK& kw = m.kdw;
  if (c.tkeep) {
    for (int i = lo; i <= hi; ++i) kw.KDS1(i) = kw.KDS2(i);
    return;
  }
  for (int i = lo; i <= hi; ++i) kw.KDS2(i) = kd;
  for (int i = lo; i <= hi; ++i) kw.KDS1(i) = kd;
  if (a.KTFLAG == 1)
    for (int i = lo; i <= hi; ++i) kw.KDSRC(i, c.J) = kd;
}

// Every wall of the walk before the place `upto` takes its coefficient: side 1 keeps it in KDS1
// (and stores a computed one for the lees that take its complement), side 2 sets KDS2 and lists
// the wall to be combined; a stop takes the wall's height. The iterated walls come first, then
// the rest (each wall's writes are its own). Returns the count of walls listed to combine.
int takeCoefficients(Model& m, const KDARGS& a, const KdCall& c, int nit, int n, int upto) {
  KDGWK& kw = m.kdw;
  const bool s1 = c.side == 1;
  const bool store = s1 && a.KTFLAG == 1;
  // The arrays through plain pointers (wall i at [i - 1]), so that the loops need not reload them
  // after every store; the source's stored coefficients are its column of KDSRC.
  float* const hbd = m.dw.HBD.data();
  float* const kds1 = kw.KDS1.data();
  float* const kds2 = kw.KDS2.data();
  int* const combw = kw.COMBW.data();
  int* const jgdone = kw.JGDONE.data();
  float* const src = &kw.KDSRC(1, c.J);
  int nc = 0;
  auto keep = [&](int i, float kd, bool stored) {
    if (s1) {
      kds1[i - 1] = kd;
      if (stored && store) src[i - 1] = kd;
    } else {
      kds2[i - 1] = kd;
      combw[nc++] = i;
    }
  };
  const int* const itw = kw.ITW.data();
  const float* const itkd = kw.ITKD.data();
  for (int k = 0; k < nit; ++k) {
    const int i = itw[k];
    kds2[i - 1] = itkd[k];
    keep(i, itkd[k], true);
  }
  const int* const ww = kw.WALKW.data();
  const int* const wa = kw.WALKA.data();
  const int* const wp = kw.WALKP.data();
  // The walk's places before `upto`, run by run of places that take the same: the common runs
  // (walls combined or keeping the working coefficient) in loops of their own.
  auto take = [&](int t, int i) {
    switch (t) {
      case kdZero:
        hbd[i - 1] = 0.0f;
        break;
      case kdZeroBoth:
        hbd[i - 1] = 0.0f;
        kds2[i - 1] = 0.0f;
        break;
      case kdResume:
        kds2[i - 1] = 1.0f;
        if (!s1) jgdone[i - 1] = 1;
        keep(i, 1.0f, true);
        break;
      case kdMarkedCombine:
        keep(i, 1.0f, false);
        break;
      case kdTake0:
        keep(i, 0.0f, false);
        break;
      case kdTake1:
      case kdMark1:
        keep(i, 1.0f, false);
        break;
      case kdCopy:
        kds1[i - 1] = kds2[i - 1];
        break;
      case kdCombine:
        combw[nc++] = i;
        break;
      case kdIterated:
        break;
    }
  };
  int p = 0;
  while (p < n && wp[p] < upto) {
    const int t = wa[p];
    int e = p + 1;
    while (e < n && wp[e] < upto && wa[e] == t) ++e;
    if (t == kdCombine) {
      for (int q = p; q < e; ++q) combw[nc++] = ww[q];
    } else if (t == kdCopy) {
      for (int q = p; q < e; ++q) kds1[ww[q] - 1] = kds2[ww[q] - 1];
    } else {
      for (int q = p; q < e; ++q) take(t, ww[q]);
    }
    p = e;
  }
  return nc;
}

// The combination's view of the right source's call.
KDCOMB combination(const Model& m, const KDARGS& a, const KdCall& c, bool run1, bool run2) {
  KDCOMB k;
  k.RSET = !c.tkeep;
  if (run1) {
    k.RLO[0] = c.t1lo;
    k.RHI[0] = c.t1hi;
    k.RKD[0] = c.tv1;
  }
  if (run2) {
    k.RLO[1] = c.t2lo;
    k.RHI[1] = c.t2hi;
    k.RKD[1] = c.tv2;
  }
  k.J = c.J;
  k.JL = c.JO;
  k.WL = c.WL;
  k.IS0 = c.IS0;
  k.ILEFT = a.S1.ILEFT;
  k.IRIGHT = a.S1.IRIGHT;
  k.KTFLAG = a.KTFLAG;
  // The left call computed its coefficients when the compartment transmits more than the one
  // beyond its left source.
  k.KTFLAG1 = a.KTSLOT > 1 && a.KTSLOT - 1 <= m.scfg.KT.size() && a.KTC > m.scfg.KT(a.KTSLOT - 1) ? 1 : 0;
  k.gridEnd = c.gridEnd;
  // A joined groin whose tip has reached the shoreline stays the lee's source, as on a first tip.
  k.groinSource = c.IW >= 1 && isGroinCode(m.sst.CWTYPE(c.IW));
  k.KTC = a.KTC;
  k.THTIP = c.THTIP;
  k.THSV1 = a.S1.THSV1;
  k.DTIP = a.DTIP;
  k.DPREV = a.DPREV;
  k.ysrc = c.ysrc;
  k.ysrcL = c.JO >= 1 ? m.ds.YSRC(c.JO) : 0.0f;
  k.GAMMA = c.GAMMA;
  k.hp = c.hp;
  k.cutR = tipCut(c.THTIP);
  k.cutL = tipCut(a.S1.THSV1);
  return k;
}

}  // namespace

void KDGODA(Model& m, KDARGS& a) {
  if (m.kdw.KDSRC.jhi() < m.ds.NSRC || m.kdw.KDSRC.ihi() < m.grid.N + 1) KDSIZE(m);
  KdCall c(m, a);
  kdSetUp(m, a, c);
  if (kdGridEndMarkers(m, a, c)) return;
  if (kdAttachedEndMarkers(m, a, c)) return;
  kdSweepSetUp(m, a, c);
  int nit = 0;
  const int n = kdWalk(m, a, c, nit);

  KDGWK& kw = m.kdw;
  const KdIterSetUp it{c.side, c.hp, c.ysrc, c.HT, c.GAMMA, a.DTIP, c.R, c.THTIP, c.groinPass, c.T};
  const int nq = gapPrePass(m, c, a.DTIP, nit);
  iterateList(m, it, nit, nq, a.BATCH > 0 ? a.BATCH : kKdBatch);
  // The sweep ends at the first wall whose iteration failed: the walls before it are done.
  int fail = 0;
  for (int k = 1; k <= nit && fail == 0; ++k)
    if (kw.ITOK(k) == 0) fail = k;
  const int upto = fail > 0 ? kw.ITPOS(fail) : n + nit + 1;
  const int nitDone = fail > 0 ? fail - 1 : nit;

  nearShoreBlend(m, c, nitDone);
  gapCorrection(m, c, nitDone);
  const int nc = takeCoefficients(m, a, c, nitDone, n, upto);
  // The far runs come after their pass's walked walls in the sweep's order: pass 1's run is done
  // when the failing wall lies in pass 2 (its places follow pass 1's), pass 2's only when none fails.
  const int places1 = std::max(0, c.last1 - c.start + 1);
  const bool run1 = c.t1lo <= c.t1hi && (fail == 0 || kw.ITPOS(fail) > places1);
  const bool run2 = c.t2lo <= c.t2hi && fail == 0;
  kw.TAILW += (run1 ? c.t1hi - c.t1lo + 1 : 0) + (run2 ? c.t2hi - c.t2lo + 1 : 0);
  if (c.side == 1 && run1) takeRun(m, a, c, c.t1lo, c.t1hi, c.tv1);
  if (c.side == 1 && run2) takeRun(m, a, c, c.t2lo, c.t2hi, c.tv2);
  if (c.side == 2) KDCOMBINE(m, combination(m, a, c, run1, run2), kw.COMBW, nc);
  if (fail > 0) {
    kw.KDS2(kw.ITW(fail)) = kw.ITKD(fail);
    m.io.list(IUPRT, {" ERROR IN \"KDGODA\"."});
    m.io.list(IUPRT, {" KD CALCULATION DID NOT CONVERGE"});
    m.IERR = 1;
    return;
  }
  // The compartment's waves reach only the walls between the nearest diffracting groins (cleared
  // by BRKANG, or at the end of the pass, when only the compartment's own walls are worked on).
  if (c.side == 2 && (kw.NOSKIP & kdSkipRange) != 0) {
    for (int i = 1; i <= a.S1.ILEFT - 1; ++i) m.dw.HBD(i) = 0.0f;
    for (int i = a.S1.IRIGHT + 1; i <= c.NW; ++i) m.dw.HBD(i) = 0.0f;
  }
}

}  // namespace tv
