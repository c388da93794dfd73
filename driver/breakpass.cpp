// Breaking pass of a step with wave action, in its fixed order: the reference wave and the
// undiffracted breaking wave at every wall (waves from behind the offshore contour break with a
// zero angle), the undiffracted breaking statistics, the diffraction and transmission pass, the
// group velocity at the final breaking depth, the groin step, the stability check, the transport
// and shoreline step QSTEP, the inlet rows of a save step and the accumulation of the step's
// transport volumes. Each per-wall routine runs in a loop of its own over all walls.
#include "driver/breakpass.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "common/wavtrn.h"
#include "driver/diffpass.h"
#include "driver/endtables.h"
#include "driver/groinpass.h"
#include "driver/resultfiles.h"
#include "driver/stability.h"
#include "physics/fills.h"
#include "physics/qstep.h"

namespace tv {

void BRKSTAT(Model& m) {
  const int n = m.grid.N;
  const int nw = n + 1;
  const WAVEBRK& b = m.wb;
  const Arr<float>& psib = m.sh.PSIB;
  const Arr<float>& a1 = m.tr.ALPHA1;
  RPTACC& acc = m.acc;
  Arr<float>& a = m.lw.BRKS.ANGLE;
  Arr<float>& s2 = m.lw.BRKS.SIN2A;
  const float uf = m.cfg.UNITF;
  for (int i = 1; i <= nw; ++i) a(i) = b.THB(i) - psib(i);
  for (int i = 1; i <= nw; ++i) s2(i) = std::sin(2.0f * a(i));
  for (int i = 1; i <= nw; ++i) acc.HBSUM(i) += b.HB(i) / uf;
  for (int i = 1; i <= nw; ++i) acc.ABSUM(i) += a(i);
  // Q = CGB ALPHA1 HB**2 sin(2 (THB - PSIB)) at every wall, the end walls alike
  for (int i = 1; i <= nw; ++i) acc.QBSUM(i) += b.CGB(i) * a1(i) * b.HB(i) * b.HB(i) * s2(i);
  // The sums (and the table's 100 x transport) must stay finite to be reported: one pass over
  // every wall, the run ended after it when any of them is not.
  int bad = 0;
  for (int i = 1; i <= nw; ++i)
    bad |= int(!std::isfinite(acc.HBSUM(i))) | int(!std::isfinite(acc.ABSUM(i))) |
           int(!std::isfinite(acc.QBSUM(i) * 100.0f));
  if (bad != 0) nonFiniteStop(m);
  if (m.clk.ITS >= m.rl.NTS) BRKTAB(m);
}

void ACCUMQ(Model& m) {
  const int nw = m.grid.N + 1;
  const TRANSP& t = m.tr;
  RPTACC& acc = m.acc;
  const float v = m.clk.DTV;
  const float uv = m.cfg.UNITV;
  const float uv3 = uv * uv * uv;
  // One loop per total, so that each vectorises.
  for (int i = 1; i <= nw; ++i) acc.PERNET(i) += v * t.QNET(i);
  for (int i = 1; i <= nw; ++i) acc.PERRIGHT(i) += v * t.QRIGHT(i);
  for (int i = 1; i <= nw; ++i) acc.PERLEFT(i) += v * t.QLEFT(i);
  for (int i = 1; i <= nw; ++i) acc.PERGROSS(i) += v * t.QGROSS(i);
  for (int i = 1; i <= nw; ++i) acc.RUNNET(i) += v * t.QNET(i);
  for (int i = 1; i <= nw; ++i) acc.RUNLEFT(i) += v * t.QLEFT(i);
  for (int i = 1; i <= nw; ++i) acc.RUNRIGHT(i) += v * t.QRIGHT(i);
  for (int i = 1; i <= nw; ++i) acc.RUNLEFTD(i) += static_cast<double>(v * t.QLEFT(i));
  for (int i = 1; i <= nw; ++i) acc.RUNRIGHTD(i) += static_cast<double>(v * t.QRIGHT(i));
  // QNETYR = QNET x 31557600 / UNITV**3 (a year of 365.25 days)
  for (int i = 1; i <= nw; ++i) acc.QNETYR(i) = t.QNET(i) * 31557600.0f / uv3;
}

void REFWAVE(Model& m) {
  const int nw = m.grid.N + 1;
  const WAVEREC& w = m.wav;
  WAVEPROP& wp = m.wp;
  Arr<float>& cn = m.lw.CNRF;
  // One period and one depth at every wall (a single station, or stations that agree): the
  // wave of the first wall serves them all.
  const std::uint32_t t1 = std::bit_cast<std::uint32_t>(w.TRF(1));
  const std::uint32_t d1 = std::bit_cast<std::uint32_t>(w.DRF(1));
  bool same = true;
  for (int i = 2; i <= nw; ++i)
    same &= std::bit_cast<std::uint32_t>(w.TRF(i)) == t1 && std::bit_cast<std::uint32_t>(w.DRF(i)) == d1;
  if (!same) {
    WAVEPAR(m.pc, w.TRF, w.DRF, wp.CGRF, cn, wp.KRF, 1, nw);
    return;
  }
  WAVEPAR(m.pc, w.TRF(1), w.DRF(1), wp.CGRF(1), cn(1), wp.KRF(1));
  for (int i = 2; i <= nw; ++i) wp.CGRF(i) = wp.CGRF(1);
  for (int i = 2; i <= nw; ++i) cn(i) = cn(1);
  for (int i = 2; i <= nw; ++i) wp.KRF(i) = wp.KRF(1);
}

int UNDIFFBRK(Model& m) {
  const int nw = m.grid.N + 1;
  WAVEREC& w = m.wav;
  WAVEPROP& wp = m.wp;
  WAVEBRK& b = m.wb;
  Arr<float>& ths = m.sh.THS;
  Arr<float>& cn = m.lw.CNRF;
  const PHYSCON& pc = m.pc;
  const float gam = m.cfg.GAMMA;

  REFWAVE(m);
  const float zz = w.ZZREL;
  for (int i = 1; i <= nw; ++i) {
    const float a = zz - ths(i) * 180.0f / pc.PI;
    if (a >= 90.0f || a <= -90.0f) {
      w.ZRF(i) = 0.0f;
      ths(i) = 0.0f;
    }
  }
  BRKDIRWK& bd = m.lw.BRKD;
  BRKDIR(pc, wp.KRF, w.HRF, w.TRF, w.ZRF, cn, b.KB, b.HB, b.THB, b.CGB, ths, gam, 1, nw,
         BRKSCRATCH{bd.THETA, bd.SINE, bd.SPEED, bd.ALPHA});
  if (m.IERR == 1) return 0;
  int waves = 0;
  for (int i = 1; i <= nw; ++i) waves |= (w.HRF(i) > 0.0f) ? 1 : 0;
  m.lw.WAVES = waves;
  return 1;
}

void CGBFCALC(Model& m) {
  const int nw = m.grid.N + 1;
  WAVEBRK& b = m.wb;
  CGBFWK& cw = m.lw.CGBF;
  Arr<float>& dbf = cw.DEPTH;
  const float gam = m.cfg.GAMMA;
  for (int i = 1; i <= nw; ++i) dbf(i) = b.HBF(i) / gam;
  WAVEPAR(m.pc, m.wav.T, dbf, b.CGBF, cw.CN, cw.K, 1, nw);
  for (int i = 1; i <= nw; ++i) b.CGBF(i) = dbf(i) > 0.0f ? b.CGBF(i) : 0.0f;
}

void SHORESTEP(Model& m) {
  int is0 = m.clk.IS0;
  QSTEP(m, is0, m.bc.LMOVE, m.bc.RMOVE);
  m.clk.IS0 = is0;
  // The bypassing operations are booked now that the shoreline update has applied them, with
  // the DT it used (the stability check may have changed it).
  if (m.ev.NBP > 0) QQBOOK(m, m.clk.IDSTEPBP);
  // Inlet rows of a save step, written once the step's results are checked (stepResults).
  if (m.inl.INLETF == 1 && isSaveStep(m)) m.acc.IRVDUE = true;
}

int BRKPASS(Model& m) {
  // 1. Reference wave, waves from behind the offshore contour, undiffracted breaking.
  if (UNDIFFBRK(m) == 0) return 0;

  // 2. No wave anywhere: nothing moves and nothing is accumulated.
  if (m.lw.WAVES == 0) return 1;

  // 3. Undiffracted statistics on every step before the last.
  if (m.clk.ITS < m.rl.NTS) BRKSTAT(m);

  // 4. Diffraction and transmission.
  if (DIFFPASS(m) == 0) return 0;

  // 5. Group velocity at the final breaking depth HBF / GAMMA (0 where there is none).
  CGBFCALC(m);

  // 6. Groins: re-coding, QGROIN and the pass factors PASSG at every groin wall.
  if (m.scfg.NGRO > 0) GROINPASS(m);

  // 7. Stability check and adaptive time step (may change DT and DTV for the rest of the step).
  STABCHK(m);

  // 8. Transport and shoreline step, with the inlet rows of a save step marked due.
  SHORESTEP(m);

  // 9. Transport volumes of the step.
  ACCUMQ(m);
  return 1;
}

}  // namespace tv
