// Per-step shoreline geometry of a step with wave action: the depth of closure of the
// reference wave at every cell (a value not above zero ends the run), the profile slope TANB and
// the coefficient ALPHA2 of the wave-height-gradient term, the shoreline orientation PSIB at
// every wall, and the states of diffracting-groin tips, breakwater lees and sources.
#include "driver/geometry.h"

#include <algorithm>
#include <cmath>

#include "driver/breakwaters.h"

namespace tv {

void DLTZCHK(Model& m) {
  const int nx = m.grid.NX;
  const Arr<float>& h = m.wav.HRF;
  const Arr<float>& t = m.wav.TRF;
  Arr<float>& dz = m.tr.DLTZ;
  const float g = m.pc.GRAV;
  // DLTZ = 2.28 H - 68.5 (H/T)**2 / g from the wave of each wall, the last wall's included
  for (int i = 1; i <= nx + 1; ++i) {
    const float r = h(i) / t(i);
    dz(i) = 2.28f * h(i) - 68.5f * r * r / g;
  }
  for (int i = 1; i <= nx + 1; ++i) {
    if (dz(i) <= 0.0f) {
      Files& io = m.io;
      io.list(IUPRT, {" ERROR. BAD BALANCE IN WAVE INPUT PARAMETERS"});
      io.list(IUPRT, {" CAUSING DLTZ TO BE ZERO OR NEGATIVE."});
      io.list(IUPRT, {" PLEASE CHECK YOUR WAVE INPUT PARAMETERS."});
      io.list(IUPRT, {" CURRENT TIME STEP:", m.clk.ITS});
      io.list(IUPRT, {" CURRENT INDEX:", i});
      io.list(IUPRT, {" HRF:", h.span(1, nx)});
      io.list(IUPRT, {" TRF:", t.span(1, nx)});
      io.list(IUPRT, {" ZRFPRTOUT:", m.wav.ZRFPRTOUT.span(1, nx)});
      ERRSTOP(io, "ERROR. DLTZ is negative. Please check input wave parameters.");
    }
  }
  // TANB = sqrt(AEQ**3 / DLTZ): mean slope of the profile depth = AEQ y**(2/3) out to the depth
  // of closure of each wall's own wave, so that both ends of the grid are treated alike.
  // ALPHA2 = K2 / (18.896585 TANB) with the wall's own K2, the end walls alike; no gradient
  // term on a flat profile.
  const float a = m.tr.AEQ;
  Arr<float>& tanb = m.tr.TANB;
  Arr<float>& a2 = m.tr.ALPHA2;
  const Arr<float>& k2 = m.cell.K2;
  for (int i = 1; i <= nx + 1; ++i) {
    tanb(i) = std::sqrt(a * a * a / dz(i));
    const float den = 18.896585f * tanb(i);
    a2(i) = den > 0.0f ? k2(i) / den : 0.0f;
  }
}

void PSIBCALC(Model& m) {
  const int n = m.grid.N;
  const Arr<double>& y = m.sh.Y;
  const Arr<float>& dx = m.grid.DX;
  Arr<float>& psib = m.sh.PSIB;
  // PSIB = atan((Y(i) - Y(i-1)) / (0.5 (DX(i) + DX(i-1)))), double precision, stored single
  if (n >= 2) {
    psib(1) = static_cast<float>(std::atan((y(2) - y(1)) / static_cast<double>(0.5f * (dx(2) + dx(1)))));
  } else {
    psib(1) = 0.0f;  // one cell: no neighbour to take an angle from
  }
  for (int i = 2; i <= n; ++i) {
    psib(i) = static_cast<float>(std::atan((y(i) - y(i - 1)) / static_cast<double>(0.5f * (dx(i) + dx(i - 1)))));
  }
  psib(n + 1) = psib(n);

  const STRUCTCFG& sc = m.scfg;
  const Arr<int>& cw = m.sst.CWTYPE;
  // Groin walls (inside the grid): mean of the three plain angles around the wall, unless the
  // tip is at the shoreline (3) or the groin passes all sand (-2). A groin on wall N+1 has no
  // wall beyond it to average with and keeps its plain angle (or the boundary-groin angle below).
  for (int k = 1; k <= sc.NGRO; ++k) {
    const int i = sc.IXG(k);
    if (i > 1 && i <= n && cw(i) != -2 && cw(i) != 3) {
      psib(i) = ((psib(i - 1) + psib(i + 1)) + psib(i)) / 3.0f;  // neighbours first: mirror-exact
    }
  }
  // Boundary groins: the shoreline outside the grid lies LGROINY (RGROINY) landward of the tip.
  if (sc.NGRO > 0) {
    if (cw(1) == 1 || cw(1) == -1) {
      psib(1) = (m.bc.LBCTYPE == 2)
                    ? 0.0f
                    : static_cast<float>(std::atan((y(1) - static_cast<double>(sc.YG(1) - m.bc.LGROINY)) /
                                                   static_cast<double>(dx(1))));
    }
    if (cw(n + 1) == 1 || cw(n + 1) == -1) {
      psib(n + 1) = (m.bc.RBCTYPE == 2)
                        ? 0.0f
                        : static_cast<float>(std::atan((static_cast<double>(sc.YG(sc.NGRO) - m.bc.RGROINY) - y(n)) /
                                                       static_cast<double>(dx(n))));
    }
  }
}

void STRSTATE(Model& m) {
  const int n = m.grid.N;
  const Arr<double>& y = m.sh.Y;
  STRUCTST& st = m.sst;
  const STRUCTCFG& sc = m.scfg;

  // Diffracting-groin tips: clearance of the tip beyond the shoreline.
  for (int k = 1; k <= sc.NDGS; ++k) {
    const int w = sc.IXDG(k);
    if (w < 1 || w > n + 1) continue;
    double ys;
    if (w == 1) ys = y(1);
    else if (w == n + 1) ys = y(n);
    else ys = std::max(y(w - 1), y(w));
    const double d = static_cast<double>(sc.YDG(k)) - ys;
    st.CWTYPE(w) = (d < -0.001) ? 4 : (d < 0.001 ? 3 : 1);
  }

  // Breakwater lees: each run of adjoining breakwaters is re-coded from the shoreline against
  // the breakwater line SLIM0 (SLIM, YSW, IDBZ, CWTYPE at tips with WALLSTR 3 or 5).
  DBSTATE(m);

  // Sources whose structure the shoreline has passed take no part in diffraction.
  DIFFSRC& ds = m.ds;
  ds.SRCOFF.fill(0);
  for (int j = 1; j <= ds.NSRC; ++j) {
    const int w = ds.ISRC(j);
    if (w < 1 || w > n + 1) continue;
    bool off = st.CWTYPE(w) == 4;
    if (w <= n && st.IDBZ(w) == -2) off = true;
    if ((st.WALLSTR(w) == -2 || st.WALLSTR(w) == -3) && w > 1 && st.IDBZ(w - 1) == -2) off = true;
    ds.SRCOFF(j) = off ? 1 : 0;
  }
}

void SHOREGEOM(Model& m) {
  DLTZCHK(m);
  PSIBCALC(m);
  STRSTATE(m);
}

}  // namespace tv
