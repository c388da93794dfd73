// Wave pass and calm pass of a time step: the wave record of the step and the wave-event
// counter, the working shoreline with its straight line across the inlets, the representative
// offshore contour and its orientation, the beach fills, and the branch into a calm step, a
// skipped step or the physics half of a step with wave action.
#include "driver/wavepass.h"

#include <cmath>
#include <string>
#include <string_view>

#include "driver/breakpass.h"
#include "driver/geometry.h"
#include "driver/resultfiles.h"
#include "driver/transmission.h"
#include "input/wavin.h"
#include "physics/fills.h"
#include "physics/inlres.h"
#include "physics/smooth.h"

namespace tv {

namespace {

constexpr std::string_view kStars63 = "***************************************************************";
constexpr std::string_view kBlank44 = "                                            ";

// Date of wave event IWEVT as pre-scanned, 0 when the counter names no pre-scanned record
// (a constant-condition wave file has none).
int eventDate(const Model& m) {
  const int k = m.clk.IWEVT;
  if (k < 1 || k > m.wav.NWREC || k > m.wav.IWDATE.size()) return 0;
  return m.wav.IWDATE(k);
}

}  // namespace

void CYCLEWARN(Model& m) {
  m.io.list(IUPRT, {kBlank44, kStars63,
                    " WARNING: Current wave event exceeds maximum number of wave    ",
                    "          events as specified in control file(*.tor).          ",
                    "          Cycling back to first wave event.                    ",
                    "          Specified maximum number of wave events: ", m.wav.NWREC, " ",
                    "          Current simulation date is:             ", m.clk.INXDATE,
                    "          Newly cycled wave event date is:        ", eventDate(m), kStars63});
}

void HOLDWAVE(Model& m) {
  const int nw = m.grid.N + 1;
  WAVEREC& w = m.wav;
  LOOPWK& h = m.lw;
  for (int i = 1; i <= nw; ++i) h.HRFH(i) = w.HRF(i);
  for (int i = 1; i <= nw; ++i) h.ZRFH(i) = w.ZRF(i);
  h.THELD = w.T;
  h.HZHELD = w.HZ;
  h.ZZLASTHELD = w.ZZLAST;
}

int WAVESEL(Model& m) {
  SIMCLK& c = m.clk;
  WAVEREC& w = m.wav;
  const int nwstep = c.NWSTEP >= 1 ? c.NWSTEP : 1;
  if ((c.ITS - 1) % nwstep == 0) {
    WAVIN(m);
    c.IWEVT += 1;
    if (c.IWEVT > w.NWREC) {
      c.IWEVT = 1;
      // A constant-condition wave file (no dated records) has no events to cycle through; for
      // a dated file, PRWARN false keeps the block to its first occurrence.
      if (w.NWREC > 0 && (m.cfg.IPRWARN == 1 || c.ICYCLE1)) CYCLEWARN(m);
      c.ICYCLE1 = false;
    }
    if (m.IERR == 1) return 0;
    if (w.IWARNST == 1 || (w.IWARNST == 2 && m.cfg.PRWARN)) {
      m.io.list(IUPRT, {" DATE IS ", c.IDATE, ".  TIME STEP IS ", c.ITS});
      w.IWARNST = -1;
    }
    if (c.NWSTEP > 1) HOLDWAVE(m);
  } else {
    const int nw = m.grid.N + 1;
    const LOOPWK& h = m.lw;
    w.T = h.THELD;
    w.HZ = h.HZHELD;
    w.ZZLAST = h.ZZLASTHELD;
    for (int i = 1; i <= nw; ++i) w.HRF(i) = h.HRFH(i);
    for (int i = 1; i <= nw; ++i) w.ZRF(i) = h.ZRFH(i);
  }
  return 1;
}

namespace {

// Distance between the centres of cells a and b (a <= b): the half widths of the two cells and
// the widths between them, summed in double precision, in which every partial sum of single-
// precision widths is exact, so the distance is the same whichever end it is summed from.
double centreGap(const Arr<float>& dx, int a, int b) {
  if (a == b) return 0.0;
  double d = 0.5 * static_cast<double>(dx(a)) + 0.5 * static_cast<double>(dx(b));
  for (int k = a + 1; k < b; ++k) d += static_cast<double>(dx(k));
  return d;
}

}  // namespace

void INLETLINE(Model& m) {
  if (m.inl.NINL < 1) return;
  const int n = m.grid.N;
  SHORE& s = m.sh;
  const Arr<float>& dx = m.grid.DX;
  for (int j = 1; j <= m.inl.NINL; ++j) {
    const int is = m.inl.IINLS(j), ie = m.inl.IINLE(j);
    if (ie < is) continue;
    // An inlet touching a grid end has no beach cell beyond it: its working shoreline is kept.
    if (is - 1 < 1 || ie + 1 > n) continue;
    const double yl = static_cast<float>(s.YWORK(is - 1));
    const double yr = static_cast<float>(s.YWORK(ie + 1));
    const double span = centreGap(dx, is - 1, ie + 1);
    if (!(span > 0.0)) continue;
    for (int i = is; i <= ie; ++i) {
      // Each edge value weighted by the cell's distance from the other edge, both distances
      // between cell centres: y = (yL dR + yR dL) / (dL + dR), the same from either end.
      const double dl = centreGap(dx, is - 1, i), dr = centreGap(dx, i, ie + 1);
      s.YWORK(i) = static_cast<double>(static_cast<float>((yl * dr + yr * dl) / span));
    }
  }
}

void THSCALC(Model& m) {
  const int n = m.grid.N;
  const Arr<float>& yoff = m.sh.YOFF;
  const Arr<float>& dx = m.grid.DX;
  Arr<float>& ths = m.sh.THS;
  Arr<float>& g = m.lw.SLOPE;
  // slope of the contour between neighbouring cells: (YOFF(i) - YOFF(i-1)) / (0.5 (DX(i) + DX(i-1)))
  if (n >= 2) g(1) = (yoff(2) - yoff(1)) / (0.5f * (dx(2) + dx(1)));
  else g(1) = 0.0f;  // one cell: no neighbour to take a slope from
  for (int i = 2; i <= n; ++i) g(i) = (yoff(i) - yoff(i - 1)) / (0.5f * (dx(i) + dx(i - 1)));
  for (int i = 1; i <= n; ++i) ths(i) = std::atan(g(i));
  ths(n + 1) = ths(n);
}

bool ISCALM(const Model& m) {
  const int nx = m.grid.NX;
  const Arr<float>& t = m.wav.TRF;
  const Arr<float>& h = m.wav.HRF;
  int calm = 0;
  for (int i = 1; i <= nx; ++i) calm |= int(t(i) <= 0.0f) | int(h(i) == 0.0f);
  return calm != 0;
}

void DREDGE(Model& m) {
  if (!(m.inl.INLETF == 1 && m.inl.NINL >= 1 && m.inl.IDREDGE == 1)) return;
  // Dredging of the inlet reservoirs inside their windows (IDREDS <= IDATE <= IDREDE).
  for (int j = 1; j <= m.inl.NINL && j <= MAXINL; ++j) DREDINL(m, j);
}

// A moving boundary on a calm step: the sand that moves the end cell by `move` crosses the end
// wall, and the wall's transport totals carry it as a step with waves would (there the boundary
// wall takes Q = DX YMOV / DTDEP): the rate q at the wall, times DTV, into every total of the
// wall. `sign` is +1 at wall 1 (sand coming in moves rightward) and -1 at wall N+1.
static void calmBoundaryFlux(Model& m, int wall, int cell, float move, float sign) {
  if (move == 0.0f) return;
  const float dtdep = 3600.0f * m.cfg.DT / (m.cell.DCLOS(cell) + m.cell.BERMHT(cell));
  if (!(dtdep > 0.0f)) return;
  const float q = sign * m.grid.DX(cell) * move / dtdep;  // Q = DX YMOV / DTDEP
  const float v = m.clk.DTV;
  RPTACC& a = m.acc;
  a.PERNET(wall) += v * q;
  a.RUNNET(wall) += v * q;
  if (q > 0.0f) {
    a.PERRIGHT(wall) += v * q;
    a.RUNRIGHT(wall) += v * q;
    a.RUNRIGHTD(wall) += static_cast<double>(v * q);
  } else {
    a.PERLEFT(wall) += v * q;
    a.RUNLEFT(wall) += v * q;
    a.RUNLEFTD(wall) += static_cast<double>(v * q);
  }
  a.PERGROSS(wall) += v * std::abs(q);
}

void CALMPASS(Model& m) {
  const int nx = m.grid.NX;
  Arr<double>& y = m.sh.Y;
  const Arr<double>& q = m.tr.QRATE;
  const Arr<float>& dc = m.cell.DCLOS;
  const Arr<float>& bh = m.cell.BERMHT;
  const float f = 3600.0f * m.cfg.DT;
  for (int i = 1; i <= nx; ++i) {
    const float h = dc(i) + bh(i);
    // Y := Y + QRATE (3600 DT) / (DCLOS + BERMHT)
    if (h > 0.0f) y(i) = y(i) + q(i) * static_cast<double>(f) / static_cast<double>(h);
  }
  if (m.grid.N >= 1) {
    const int n = m.grid.N;
    y(1) = y(1) + static_cast<double>(m.bc.YMOVL);
    y(n) = y(n) + static_cast<double>(m.bc.YMOVR);
    calmBoundaryFlux(m, 1, 1, m.bc.YMOVL, 1.0f);
    calmBoundaryFlux(m, n + 1, n, m.bc.YMOVR, -1.0f);
  }
  if (m.ev.NBP > 0) QQBOOK(m, m.clk.IDSTEPBP);  // the source/sink rates are applied
  DREDGE(m);
}

void WORKSHORE(Model& m) {
  // Working shoreline; the first result rows of the run show it before any change of step 1.
  const int nx = m.grid.NX;
  for (int i = 1; i <= nx; ++i) m.sh.YWORK(i) = m.sh.Y(i);
  if (m.clk.ITS == 1) writeFirstRows(m);
  INLETLINE(m);
  if (m.cfg.IREG != 3) SMOOTH(m);
  THSCALC(m);

  // Beach fills at the schedule clock of the fill list.
  m.clk.IDSTEP = (m.ev.BFDATS(1) > 18000000) ? m.clk.IDATE : m.clk.ITS;
  if (m.ev.IBFFLAG == 1) FILLAPP(m, m.clk.IDSTEP);
}

void STEPWAVE(Model& m) {
  const float pi = m.pc.PI;
  m.wp.ANGRAD = m.wav.ZZREL * pi / 180.0f;
  m.wp.OMEGA = 2.0f * pi / m.wav.T;
  m.wp.OMEGA2G = m.wp.OMEGA * m.wp.OMEGA / m.pc.GRAV;
}

int WAVEPASS(Model& m) {
  if (WAVESEL(m) == 0) return 0;
  WORKSHORE(m);

  if (ISCALM(m)) {
    CALMPASS(m);
    return 1;
  }
  const float zz = m.wav.ZZREL;
  if (zz >= 90.0f || zz <= -90.0f) return 1;  // waves from behind the last wall: nothing moves

  STEPWAVE(m);

  // Breakwater transmission computed by a method: KTCALC on steps with a new wave or
  // water-level record, with the running sum, maximum and minimum per breakwater.
  if (m.scfg.IKTMET == 1) KTSTEP(m);

  SHOREGEOM(m);
  return BRKPASS(m);
}

}  // namespace tv
