// Breaking pass of a step with wave action, in its fixed order: the reference wave and the
// undiffracted breaking wave at every wall (waves from behind the offshore contour break with a
// zero angle), the undiffracted breaking statistics, the diffraction and transmission pass, the
// group velocity at the final breaking depth, the groin step, the stability check, the transport
// and shoreline step QSTEP, the inlet rows of a save step and the accumulation of the step's
// transport volumes. Each per-wall routine runs in a loop of its own over all walls.
#include "driver/breakpass.h"

#include <cmath>

#include "common/wavtrn.h"
#include "driver/endtables.h"
#include "driver/groinpass.h"
#include "driver/resultfiles.h"
#include "driver/stability.h"
#include "physics/qstep.h"
#include "physics/wavmix.h"

namespace tv {

void BRKSTAT(Model& m) {
  const int n = m.grid.N;
  const int nw = n + 1;
  const WAVEBRK& b = m.wb;
  const Arr<float>& psib = m.sh.PSIB;
  const Arr<float>& a1 = m.tr.ALPHA1;
  RPTACC& acc = m.acc;
  Arr<float>& a = m.lw.W1;
  Arr<float>& s2 = m.lw.W2;
  const float uf = m.cfg.UNITF;
  for (int i = 1; i <= nw; ++i) a(i) = b.THB(i) - psib(i);
  for (int i = 1; i <= nw; ++i) s2(i) = std::sin(2.0f * a(i));
  for (int i = 1; i <= nw; ++i) acc.HBSUM(i) += b.HB(i) / uf;
  for (int i = 1; i <= nw; ++i) acc.ABSUM(i) += a(i);
  // Q = CGB ALPHA1 HB**2 sin(2 (THB - PSIB)); the wall N+1 has no ALPHA1 and carries none
  for (int i = 1; i <= n; ++i) acc.QBSUM(i) += b.CGB(i) * a1(i) * b.HB(i) * b.HB(i) * s2(i);
  if (m.clk.ITS >= m.rl.NTS) BRKTAB(m);
}

void ACCUMQ(Model& m) {
  const int nw = m.grid.N + 1;
  const TRANSP& t = m.tr;
  RPTACC& acc = m.acc;
  const float v = m.clk.DTV;
  const float uv = m.cfg.UNITV;
  const float uv3 = uv * uv * uv;
  for (int i = 1; i <= nw; ++i) {
    acc.PERNET(i) += v * t.QNET(i);
    acc.PERRIGHT(i) += v * t.QRIGHT(i);
    acc.PERLEFT(i) += v * t.QLEFT(i);
    acc.PERGROSS(i) += v * t.QGROSS(i);
  }
  for (int i = 1; i <= nw; ++i) {
    acc.RUNNET(i) += v * t.QNET(i);
    acc.RUNLEFT(i) += v * t.QLEFT(i);
    acc.RUNRIGHT(i) += v * t.QRIGHT(i);
  }
  // QNETYR = QNET x 31557600 / UNITV**3 (a year of 365.25 days)
  for (int i = 1; i <= nw; ++i) acc.QNETYR(i) = t.QNET(i) * 31557600.0f / uv3;
}

int DIFFPASS(Model& m) {
  const int n = m.grid.N;
  const int nw = n + 1;
  DIFFSRC& ds = m.ds;
  WAVEBRK& b = m.wb;
  DIFFWK& dw = m.dw;
  const STRUCTST& st = m.sst;

  // Whether any source takes part in diffraction this step.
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
  // HOOK (diffraction): with an active source (NODIFF = 0) the tip pass, KDGODA and BRKANG run
  // per compartment. Diffracting structures are refused at set-up for now, so every step takes
  // the path without diffraction below.

  // Active compartments carry the undiffracted working wave; it is combined once.
  bool active = false;
  for (int p = 1; p <= ds.NCOMP; ++p) {
    const int slot = ds.LCOMP(p);
    if (slot >= 1 && slot <= m.scfg.KT.size() && m.scfg.KT(slot) > 0.01f) {
      active = true;
      break;
    }
  }
  if (active) {
    for (int i = 1; i <= nw; ++i) dw.HBD(i) = b.HB(i);
    for (int i = 1; i <= nw; ++i) dw.THBD(i) = b.THB(i);
    if (m.inl.INLETF == 1) {
      for (int i = 2; i <= n; ++i) {
        if (st.INLCELL(i - 1) != 0 && st.INLCELL(i) != 0) dw.HBD(i) = 0.0f;
      }
    }
    WAVMIX(m, 1, 1, 1, nw);
  } else {
    // Every compartment fully sheltered: no wave reaches the shoreline.
    for (int i = 1; i <= nw; ++i) b.HBF(i) = 0.0f;
    for (int i = 1; i <= nw; ++i) b.THBF(i) = 0.0f;
  }
  if (m.IERR == 1) return 0;

  // Alongshore smoothing of the combined wave into working copies (walls 1 and N+1 keep the
  // combined values).
  Arr<float>& hs = m.lw.HSM;
  Arr<float>& ts = m.lw.TSM;
  Arr<int>& idiff = m.sst.IDIFF;
  for (int i = 1; i <= nw; ++i) hs(i) = b.HBF(i);
  for (int i = 1; i <= nw; ++i) ts(i) = b.THBF(i);
  for (int i = 2; i <= n; ++i) idiff(i) = 0;
  const Arr<int>& cw = st.CWTYPE;
  const Arr<int>& dbz = st.IDBZ;
  const Arr<float>& h = b.HBF;
  const Arr<float>& t = b.THBF;
  for (int i = 2; i <= n; ++i) {
    if (cw(i) == 1 || (dbz(i - 1) == -1 && dbz(i) == -1)) {
      // unchanged
    } else if (cw(i + 1) == 1 || dbz(i) == -1) {
      hs(i) = 0.75f * h(i) + 0.25f * h(i - 1);
      ts(i) = 0.75f * t(i) + 0.25f * t(i - 1);
    } else if (cw(i - 1) == 1 || dbz(i - 1) == -1) {
      hs(i) = 0.75f * h(i) + 0.25f * h(i + 1);
      ts(i) = 0.75f * t(i) + 0.25f * t(i + 1);
    } else {
      // H = 0.25 H(i-1) + 0.5 H(i) + 0.25 H(i+1)
      hs(i) = 0.25f * h(i - 1) + 0.5f * h(i) + 0.25f * h(i + 1);
      ts(i) = 0.25f * t(i - 1) + 0.5f * t(i) + 0.25f * t(i + 1);
    }
  }
  if (m.inl.INLETF == 1) {
    const Arr<int>& ic = st.INLCELL;
    for (int i = 2; i <= n; ++i) {
      if (ic(i - 1) != 0 && ic(i) != 0) {
        hs(i) = 0.0f;
        ts(i) = 0.0f;
        if (i >= 3 && ic(i - 2) == 0) {
          hs(i - 1) = hs(i - 2);
          ts(i - 1) = ts(i - 2);
        }
      }
    }
    for (int i = 1; i + 2 <= nw; ++i) {
      if (ic(i) != 0 && (i + 1 > n || ic(i + 1) == 0)) {
        hs(i + 1) = hs(i + 2);
        ts(i + 1) = ts(i + 2);
      }
    }
  }
  // HOOK (detached breakwaters): transmission behind lees whose shoreline has reached the
  // breakwater line, max(KT0, 0.1) HB with direction 0 and IDIFF = 1. Refused at set-up for now.
  for (int i = 2; i <= n; ++i) b.HBF(i) = hs(i);
  for (int i = 2; i <= n; ++i) b.THBF(i) = ts(i);

  if (m.clk.ITS >= m.rl.NTS) {
    Files& io = m.io;
    io.list(IUPRT, {});
    io.list(IUPRT, {});
    io.list(IUPRT, {"********************"});
    io.list(IUPRT, {" LAST TIME STEP. DIFFRACTED WAVES ALONGSHORE"});
    const float wf = m.cfg.WAVUNITF > 0.0f ? m.cfg.WAVUNITF : 1.0f;
    Arr<float>& row = m.lw.W1;
    for (int i = 1; i <= nw; ++i) row(i) = b.HBF(i) / wf;
    io.fmt(IUPRT, "(/,1X,'BREAKING WAVE HEIGHT ',A,' DATE IS ',I8,/,(10F7.2))",
           {m.cfg.WAVUNITS, m.clk.INXDATE, row.span(1, nw)});
    for (int i = 1; i <= nw; ++i) row(i) = b.THBF(i) * 180.0f / m.pc.PI;
    io.fmt(IUPRT, "(/,1X,'BREAKING WAVE ANGLE TO X-AXIS (Deg). DATE IS ',I8,/,(10F7.2))",
           {m.clk.INXDATE, row.span(1, nw)});
  }
  return 1;
}

int BRKPASS(Model& m) {
  const int nw = m.grid.N + 1;
  WAVEREC& w = m.wav;
  WAVEPROP& wp = m.wp;
  WAVEBRK& b = m.wb;
  Arr<float>& ths = m.sh.THS;
  Arr<float>& cn = m.lw.CNRF;
  const PHYSCON& pc = m.pc;
  const float gam = m.cfg.GAMMA;

  // 1. Reference wave, waves from behind the offshore contour, undiffracted breaking.
  for (int i = 1; i <= nw; ++i) WAVEPAR(pc, w.TRF(i), w.DRF(i), wp.CGRF(i), cn(i), wp.KRF(i));
  const float zz = w.ZZREL;
  for (int i = 1; i <= nw; ++i) {
    const float a = zz - ths(i) * 180.0f / pc.PI;
    if (a >= 90.0f || a <= -90.0f) {
      w.ZRF(i) = 0.0f;
      ths(i) = 0.0f;
    }
  }
  for (int i = 1; i <= nw; ++i) {
    BRKDIR(pc, wp.KRF(i), w.HRF(i), w.TRF(i), w.ZRF(i), cn(i), b.KB(i), b.HB(i), b.THB(i), b.CGB(i), ths(i),
           gam);
  }
  if (m.IERR == 1) return 0;
  int waves = 0;
  for (int i = 1; i <= nw; ++i) waves |= (w.HRF(i) > 0.0f) ? 1 : 0;
  m.lw.WAVES = waves;

  // 2. No wave anywhere: nothing moves and nothing is accumulated.
  if (waves == 0) return 1;

  // 3. Undiffracted statistics on every step before the last.
  if (m.clk.ITS < m.rl.NTS) BRKSTAT(m);

  // 4. Diffraction and transmission.
  if (DIFFPASS(m) == 0) return 0;

  // 5. Group velocity at the final breaking depth HBF / GAMMA.
  {
    float cnx = 0.0f, kx = 0.0f;
    const float tr = w.T;
    for (int i = 1; i <= nw; ++i) {
      const float dbf = b.HBF(i) / gam;
      if (dbf > 0.0f) WAVEPAR(pc, tr, dbf, b.CGBF(i), cnx, kx);
      else b.CGBF(i) = 0.0f;
    }
  }

  // 6. Groins: re-coding, QGROIN and the pass factors PASSG at every groin wall.
  if (m.scfg.NGRO > 0) GROINPASS(m);

  // 7. Stability check and adaptive time step (may change DT and DTV for the rest of the step).
  STABCHK(m);

  // 8. Transport and shoreline step.
  int is0 = m.clk.IS0;
  QSTEP(m, is0, m.bc.LMOVE, m.bc.RMOVE);
  m.clk.IS0 = is0;

  // 9. Inlet rows of a save step.
  if (m.inl.INLETF == 1 && isSaveStep(m)) writeInletRows(m);

  // 10. Transport volumes of the step.
  ACCUMQ(m);
  return 1;
}

}  // namespace tv
