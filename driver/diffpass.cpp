// Diffraction and transmission pass of a step with wave action. The coast is divided into
// compartments between consecutive diffraction sources; each active compartment takes the
// undiffracted breaking wave, is diffracted from its left and right source (KDGODA) and given
// its shadow-zone directions (BRKANG), and WAVMIX adds the compartments' energies into the final
// breaking wave. The combined wave is then smoothed alongshore, the transmitted wave is put
// behind detached breakwaters whose shoreline has reached the breakwater line, and at the last
// step the diffracted waves are printed.
#include "driver/diffpass.h"

#include <algorithm>
#include <cmath>

#include "common/wavtrn.h"
#include "driver/fieldfit.h"
#include "driver/transmission.h"
#include "input/series.h"
#include "physics/brkang.h"
#include "physics/kdgoda.h"
#include "physics/wavmix.h"

namespace tv {

namespace {

// The wave at the tip depth DTIP of the source on wall w: from the deep-water wave of the step
// when the tip is deeper than the wall's reference depth, else from the wall's reference wave.
void tipWave(Model& m, int w, float dtip, float& k, float& h, float& th, float& cg) {
  const WAVEPROP& wp = m.wp;
  const WAVEREC& wv = m.wav;
  if (dtip > wv.DRF(w)) {
    // deep water: k0 = omega**2 / g, cg0 = g / (2 omega)
    WAVTRN(m.pc, wp, wp.OMEGA2G, wv.HZ, wp.ANGRAD, m.pc.GRAV / (2.0f * wp.OMEGA), m.sh.THS(w), dtip, k, h, th, cg);
  } else {
    WAVTRN(m.pc, wp, wp.KRF(w), wv.HRF(w), wv.ZRF(w), wp.CGRF(w), m.sh.THS(w), dtip, k, h, th, cg);
  }
}

// Wave length 2 pi / k at the tip (0 when the tip has no wave number).
float tipLength(const Model& m, float k) { return k > 0.0f ? 2.0f * m.pc.PI / k : 0.0f; }

// Fraction of the transport that bypasses the diffracting groin of source j on wall w, by the
// bypass law of the groin step, from the tip wave (HTIP, THTIP).
float groinBypass(const Model& m, int j, int w, float thtip, float htip) {
  const int N = m.grid.N;
  const Arr<double>& Y = m.sh.Y;
  const double ysrc = static_cast<double>(m.ds.YSRC(j));
  // reach beyond the shoreline extrapolated from each side: YG - (1.5 Y(1) - 0.5 Y(2))
  const float ygl = std::max(
      0.0f, w >= 3 ? static_cast<float>(ysrc - (1.5 * Y(w - 1) - 0.5 * Y(w - 2))) : m.bc.LGROINY);
  const float ygr = std::max(
      0.0f, w < N ? static_cast<float>(ysrc - (1.5 * Y(w) - 0.5 * Y(w + 1))) : m.bc.RGROINY);
  const float a = thtip - m.sh.PSIB(w);
  float dg = 999.0f;
  // depth at the groin tip DG = AEQ R**0.667 + water level
  if (a > 0.0f) dg = m.tr.AEQ * std::pow(ygl, 0.667f) + WLINUSE(m);
  else if (a < 0.0f) dg = m.tr.AEQ * std::pow(ygr, 0.667f) + WLINUSE(m);
  // depth of active transport DLT = 1.27 HTIP / GAMMA
  const float dlt = 1.27f * htip / m.cfg.GAMMA;
  if (dlt > 0.01f && dg <= dlt) return std::min(1.0f, 1.0f - dg / dlt);
  return 0.0f;
}

// Permeability of the groin on wall w (merged list), 0 when none stands there.
float groinPermeability(const Model& m, int w) {
  for (int k = 1; k <= m.scfg.NGRO; ++k)
    if (m.scfg.IXG(k) == w) return m.scfg.PG(k);
  return 0.0f;
}

// Walls between two inlet cells receive no waves.
void clearInletWalls(Model& m) {
  if (m.inl.INLETF != 1) return;
  for (int k = 1; k <= m.sst.NINLW; ++k) m.dw.HBD(m.sst.INLWALL(k)) = 0.0f;
}

}  // namespace

void compartmentStart(Model& m, int lo, int hi) {
  for (int i = lo; i <= hi; ++i) m.dw.HBD(i) = m.wb.HB(i);
  for (int i = lo; i <= hi; ++i) m.dw.THBD(i) = m.wb.THB(i);
}

int sideSource(const DIFFSRC& ds, int slot, int side) {
  if (side == 1) return slot;
  // A passed structure on the right hands its role to the next source to the right in play
  // (the right grid-end marker at the latest).
  int J = slot + 1;
  while (J < ds.NSRC && ds.SRCOFF(J) == 1) ++J;
  return std::min(J, ds.NSRC);
}

void compartmentWalls(const Model& m, int slot, int& lo, int& hi) {
  const int N = m.grid.N, NW = N + 1;
  kdCompartmentRange(m, sideSource(m.ds, slot, 1), sideSource(m.ds, slot, 2), lo, hi);
  for (int side = 1; side <= 2; ++side) {
    const int w = m.ds.ISRC(sideSource(m.ds, slot, side));
    if (w >= 1) {
      lo = std::min(lo, w - 1);
      hi = std::max(hi, w + 1);
    } else if (w == -2) {
      lo = std::min(lo, N);
      hi = NW;
    }
  }
  lo = std::max(lo, 1);
  hi = std::min(hi, NW);
}

KDARGS kdSideArgs(Model& m, int slot, int side, TIPWAVE& tw) {
  const DIFFSRC& ds = m.ds;
  const Arr<float>& KT = m.scfg.KT;
  const Arr<int>& CW = m.sst.CWTYPE;
  const float KTC = KT(slot);
  const int J = sideSource(ds, slot, side);
  const int jl = sideSource(ds, slot, 1);
  KDARGS a;
  a.MSIDE = side;
  a.JSRC = J;
  a.JOTHER = sideSource(ds, slot, 3 - side);
  a.KTSLOT = slot;
  a.IS0 = 1;
  a.KTC = KTC;
  a.BATCH = m.kdw.BATCH;
  a.DTIP = ds.DSRC(J);
  a.DPREV = side == 2 ? ds.DSRC(jl) : J > 1 ? ds.DSRC(J - 1) : 0.0f;
  const int w = ds.ISRC(J);
  if (w <= 0) {
    a.SMAX = 1.0f;
    a.CKD = 1.0f;
    tw.K = m.wp.OMEGA2G;
  } else {
    tipWave(m, w, a.DTIP, tw.K, tw.H, tw.TH, tw.CG);
    SMAXD(m, a.DTIP, a.SMAX, a.CKD);
  }
  a.THTIP = tw.TH;
  a.BYPG = (w > 0 && (CW(w) == 1 || CW(w) == 3)) ? groinBypass(m, J, w, tw.TH, tw.H) : 0.0f;
  // The neighbour's transmission value on the side of this source: the compartment beyond it
  // (beyond a right source that passed structures hand the role to, the one right of it).
  const int nb = side == 1 ? slot - 1 : J;
  const float nv = (w <= 0 || nb < 1 || nb > ds.NCOMP) ? KTC : KT(nb);
  a.KTL = nv;
  if (w > 0 && CW(w) == 1 && nv < 0.0f) a.KTL = -groinPermeability(m, w);
  a.KTFLAG = KTC > nv ? 1 : 0;
  return a;
}

namespace {

// The compartment that gives each groin joined to a breakwater its full height this step
// (JGOWN): of the compartments treated whose sweeps reach the groin past the line of the lee it
// closes, the nearest one, a groin on a first tip looking right of its lee and one on a second
// tip left of it, so that the choice does not depend on the order of the compartment list. 0
// where a groin between them leaves it to the first compartment that reaches the groin.
void joinedGroinOwners(Model& m) {
  const DIFFSRC& ds = m.ds;
  const STRUCTCFG& sc = m.scfg;
  KDGWK& kw = m.kdw;
  for (int k = 1; k <= sc.NGRO; ++k) {
    const int g = sc.IXG(k);
    if (g < 1 || g > m.grid.N + 1) continue;
    kw.JGOWN(g) = 0;
    const int gd = m.sst.IGDB(k);
    if (m.sst.CWTYPE(g) != 1 || (gd != 1 && gd != 2)) continue;
    for (int q = 1; q <= ds.NCOMP; ++q) {
      const int slot = gd == 1 ? q : ds.NCOMP + 1 - q;
      if (!(sc.KT(slot) > 0.01f) || ds.SRCOFF(slot) == 1) continue;
      const int r = kdJoinedReach(m, slot, sideSource(ds, slot, 2), g, gd == 1 ? 2 : 1);
      if (r != 0) {
        kw.JGOWN(g) = r > 0 ? slot : 0;
        break;
      }
    }
  }
}

// The compartments diffracted from their sources and combined. Returns 0 when IERR was set.
int diffractCompartments(Model& m, int nact) {
  const int NW = m.grid.N + 1;
  const DIFFSRC& ds = m.ds;
  const Arr<float>& KT = m.scfg.KT;
  TIPWAVE tw{m.wp.OMEGA2G, 0.0f, 0.0f, 0.0f};
  float KTIP1 = tw.K;
  int icomp = 0;
  // Each compartment works on its own walls only (else on the whole grid).
  const bool ranged = (m.kdw.NOSKIP & kdSkipRange) == 0;
  // ... and of those, on the walls that can take a height from it.
  const bool reached = ranged && (m.kdw.NOSKIP & kdSkipZeroWalls) == 0;
  int last1 = 1, last2 = NW;
  kdList(m);
  // A groin joined to a breakwater takes full height once per step (also when the first
  // compartment, whose first call clears the marks, is not treated), from the compartment
  // chosen for it.
  for (int i = 1; i <= NW; ++i) m.kdw.JGDONE(i) = 0;
  joinedGroinOwners(m);
  for (int p = 1; p <= ds.NCOMP; ++p) {
    const int slot = ds.LCOMP(p);
    const float KTC = KT(slot);
    if (KTC <= 0.01f) continue;
    ++icomp;
    if (ds.SRCOFF(slot) == 1) {
      // The compartment's left source is passed: the compartment left of it reaches over this
      // one to the next source in play, so this one adds no wave.
      WAVMIX(m, icomp, nact, 1, 0, true);
      continue;
    }
    KDSIDE1 s1;
    s1.IRIGHT = NW;
    s1.KTR = KTC;
    float ktl2 = KTC;
    // The walls the compartment's two calls and BRKANG read the working wave on.
    int lo = 1, hi = NW;
    if (ranged) compartmentWalls(m, slot, lo, hi);
    // The walls both calls visit; every other wall ends with height 0 and direction 0.
    int ulo = 1, uhi = NW;
    for (int side = 1; side <= 2; ++side) {
      KDARGS a = kdSideArgs(m, slot, side, tw);
      if (side == 1) {
        if (reached) kdCompartmentReach(m, a, ulo, uhi);
        compartmentStart(m, std::max(lo, ulo), std::min(hi, uhi));
      }
      clearInletWalls(m);
      a.ULO = ulo;
      a.UHI = uhi;
      if (side == 2) a.S1 = s1;
      KDGODA(m, a);
      if (m.IERR == 1) {
        kdUnlist(m);
        return 0;
      }
      if (side == 1) {
        s1 = a.S1;
        KTIP1 = tw.K;
      } else {
        ktl2 = a.KTL;
      }
    }
    BRKANG(m, tw.K, KTIP1, slot, s1.ILEFT, s1.IRIGHT, ktl2, s1.KTR, ulo, uhi);
    if (m.IERR == 1) {
      kdUnlist(m);
      return 0;
    }
    last1 = std::max({s1.ILEFT, ulo, 1});
    last2 = std::min({s1.IRIGHT, uhi, NW});
    WAVMIX(m, icomp, nact, last1, last2, true);
  }
  kdUnlist(m);
  // The working wave of the last compartment, with no height or direction outside its walls.
  if (ranged && icomp > 0) {
    for (int i = 1; i <= NW; ++i) {
      if (i >= last1 && i <= last2) continue;
      m.dw.HBD(i) = 0.0f;
      m.dw.THBD(i) = 0.0f;
    }
  }
  return 1;
}

}  // namespace

void TIPPASS(Model& m) {
  const DIFFSRC& ds = m.ds;
  DIFFWK& dw = m.dw;
  float k = m.wp.OMEGA2G, h = 0.0f, th = 0.0f, cg = 0.0f;
  for (int j = 1; j <= ds.NSRC; ++j) {
    const int w = ds.ISRC(j);
    if (j > 1 && w == ds.ISRC(j - 1)) {
      dw.LTIP(j) = tipLength(m, k);
      continue;
    }
    if (w <= 0 || w > m.grid.N + 1) continue;
    tipWave(m, w, ds.DSRC(j), k, h, th, cg);
    dw.THTIPW(w) = th;
    dw.LTIP(j) = tipLength(m, k);
  }
}

namespace {

// Whether any source takes part in diffraction this step: NODIFF is set when every real source
// is passed (left as it is when there is no real source).
void sourcesInPlay(Model& m) {
  DIFFSRC& ds = m.ds;
  bool anyReal = false, anyOn = false;
  for (int j = 1; j <= ds.NSRC; ++j) {
    if (ds.ISRC(j) <= 0) continue;
    anyReal = true;
    if (ds.SRCOFF(j) == 0) {
      anyOn = true;
      break;
    }
  }
  if (anyReal) ds.NODIFF = anyOn ? 0 : 1;
}

// The compartments that receive waves this step (transmission values may change by step).
int activeCompartments(const Model& m) {
  int nact = 0;
  for (int p = 1; p <= m.ds.NCOMP; ++p) {
    const int slot = m.ds.LCOMP(p);
    if (slot >= 1 && slot <= m.scfg.KT.size() && m.scfg.KT(slot) > 0.01f) ++nact;
  }
  return nact;
}

// The combined breaking wave HBF, THBF: the compartments diffracted and combined; with no
// diffraction every active compartment carries the same undiffracted working wave, combined
// once; with every compartment fully sheltered no wave reaches the shoreline. Returns 0 when
// IERR was set.
int combinedWave(Model& m, int nact) {
  const int nw = m.grid.N + 1;
  WAVEBRK& b = m.wb;
  if (m.ds.NODIFF == 0) TIPPASS(m);
  if (nact > 0 && m.ds.NODIFF == 0) {
    if (diffractCompartments(m, nact) == 0) return 0;
  } else if (nact > 0) {
    compartmentStart(m, 1, nw);
    clearInletWalls(m);
    WAVMIX(m, 1, 1, 1, nw, false);
  } else {
    for (int i = 1; i <= nw; ++i) b.HBF(i) = 0.0f;
    for (int i = 1; i <= nw; ++i) b.THBF(i) = 0.0f;
  }
  return m.IERR == 1 ? 0 : 1;
}

// Alongshore smoothing of the combined wave into the working copies HSM, TSM (walls 1 and N+1
// keep the combined values): 1/4, 1/2, 1/4 of the neighbours, one-sided beside a groin or a
// breakwater line, none on a groin wall, within a line or between two such closures (a wall
// closed on both sides takes neither neighbour).
void smoothAlongshore(Model& m) {
  const int n = m.grid.N;
  const int nw = n + 1;
  const WAVEBRK& b = m.wb;
  const STRUCTST& st = m.sst;
  Arr<float>& hs = m.lw.HSM;
  Arr<float>& ts = m.lw.TSM;
  for (int i = 1; i <= nw; ++i) hs(i) = b.HBF(i);
  for (int i = 1; i <= nw; ++i) ts(i) = b.THBF(i);
  const Arr<int>& cw = st.CWTYPE;
  const Arr<int>& dbz = st.IDBZ;
  const Arr<float>& h = b.HBF;
  const Arr<float>& t = b.THBF;
  for (int i = 2; i <= n; ++i) {
    const bool closedRight = cw(i + 1) == 1 || dbz(i) == -1;
    const bool closedLeft = cw(i - 1) == 1 || dbz(i - 1) == -1;
    if (cw(i) == 1 || (dbz(i - 1) == -1 && dbz(i) == -1) || (closedRight && closedLeft)) {
      // unchanged
    } else if (closedRight) {
      hs(i) = 0.75f * h(i) + 0.25f * h(i - 1);
      ts(i) = 0.75f * t(i) + 0.25f * t(i - 1);
    } else if (closedLeft) {
      hs(i) = 0.75f * h(i) + 0.25f * h(i + 1);
      ts(i) = 0.75f * t(i) + 0.25f * t(i + 1);
    } else {
      // H = 0.25 H(i-1) + 0.5 H(i) + 0.25 H(i+1), the two neighbours added first so that the
      // mirror wall adds the same terms in the same order.
      hs(i) = (0.25f * h(i - 1) + 0.25f * h(i + 1)) + 0.5f * h(i);
      ts(i) = (0.25f * t(i - 1) + 0.25f * t(i + 1)) + 0.5f * t(i);
    }
  }
}

// Inlets in the smoothed copies: no wave on the walls between two inlet cells, and the wall
// beside an inlet takes the wave of the wall beyond it.
void inletWaves(Model& m) {
  if (m.inl.INLETF != 1) return;
  const int n = m.grid.N;
  const int nw = n + 1;
  const Arr<int>& ic = m.sst.INLCELL;
  Arr<float>& hs = m.lw.HSM;
  Arr<float>& ts = m.lw.TSM;
  for (int i = 2; i <= n; ++i) {
    if (ic(i - 1) != 0 && ic(i) != 0) {
      hs(i) = 0.0f;
      ts(i) = 0.0f;
      if (i >= 3 && ic(i - 2) == 0) {
        hs(i - 1) = hs(i - 2);
        ts(i - 1) = ts(i - 2);
      }
    } else if (ic(i - 1) == 0 && ic(i) != 0 && (i + 1 > n || ic(i + 1) == 0)) {
      // an inlet of one cell has no wall inside it: its first wall takes the wave of the wall
      // before it here, as its last wall takes that of the wall beyond it below
      hs(i) = hs(i - 1);
      ts(i) = ts(i - 1);
    }
  }
  for (int i = 1; i + 2 <= nw; ++i) {
    if (ic(i) != 0 && (i + 1 > n || ic(i + 1) == 0)) {
      hs(i + 1) = hs(i + 2);
      ts(i + 1) = ts(i + 2);
    }
  }
}

// At the last step the diffracted waves alongshore, heights in the wave units and angles in
// degrees.
void printLastStep(Model& m) {
  const int nw = m.grid.N + 1;
  const WAVEBRK& b = m.wb;
  Files& io = m.io;
  io.list(IUPRT, {});
  io.list(IUPRT, {});
  io.list(IUPRT, {"********************"});
  io.list(IUPRT, {" LAST TIME STEP. DIFFRACTED WAVES ALONGSHORE"});
  const float wf = m.cfg.WAVUNITF > 0.0f ? m.cfg.WAVUNITF : 1.0f;
  Arr<float>& row = m.lw.ROW;
  for (int i = 1; i <= nw; ++i) row(i) = b.HBF(i) / wf;
  printFmt(m, "(/,1X,'BREAKING WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))",
           {m.cfg.WAVUNITS, m.clk.INXDATE, row.span(1, nw)});
  for (int i = 1; i <= nw; ++i) row(i) = b.THBF(i) * 180.0f / m.pc.PI;
  printFmt(m, "(/,1X,'BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))",
           {m.clk.INXDATE, row.span(1, nw)});
}

}  // namespace

int DIFFPASS(Model& m) {
  const int n = m.grid.N;
  sourcesInPlay(m);
  if (combinedWave(m, activeCompartments(m)) == 0) return 0;
  smoothAlongshore(m);
  inletWaves(m);
  // Transmission behind lees whose shoreline has reached the breakwater line.
  if (m.scfg.NDB > 0) DBTRANS(m, m.lw.HSM, m.lw.TSM);
  for (int i = 2; i <= n; ++i) m.wb.HBF(i) = m.lw.HSM(i);
  for (int i = 2; i <= n; ++i) m.wb.THBF(i) = m.lw.TSM(i);
  if (m.clk.ITS >= m.rl.NTS) printLastStep(m);
  return 1;
}

}  // namespace tv
