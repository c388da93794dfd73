// Start-up preparation of the structures, boundaries and shoreline: breakwater depths and
// cross-sections, structure positions made relative to the regional contour (RELSTR), the
// boundary groins, groin wall codes, relative shoreline, seawalls, inlet cells and
// equilibrium-profile parameter with the completion of the diffraction sources (BCPREP), the
// transport coefficient ALPHA1 with the no-diffraction flag, and the first structure states
// (STINIT).
#include "driver/prepare.h"

#include <algorithm>
#include <cmath>

#include "driver/breakwaters.h"
#include "driver/geometry.h"
#include "driver/resultfiles.h"
#include "driver/transmission.h"
#include "physics/kdgoda.h"
#include "physics/srctab.h"

namespace tv {

void DBAREA(Model& m) {
  if (m.scfg.NDB <= 0 || m.scfg.IKTMET != 1) return;
  DBXSECT(m);
}

void DBDEPTH(Model& m) {
  // DEPDB(k) = (depth of first tip + depth of second tip) / 2; the tips of breakwater k are
  // consecutive entries of the tip list after an optional leading grid-end marker.
  const int lead = (m.scfg.NTIP > 0 && m.scfg.IDBT(1) == -1) ? 1 : 0;
  for (int k = 1; k <= m.scfg.NDB; ++k) {
    const int j = lead + 2 * k - 1;
    if (j + 1 > m.scfg.NTIP || j + 1 > m.scfg.DDBT.size() || k > m.scfg.DEPDB.size()) break;
    m.scfg.DEPDB(k) = (m.scfg.DDBT(j) + m.scfg.DDBT(j + 1)) / 2.0f;
  }
}

namespace {

// Regional contour at wall w: half-cell extrapolation at the grid ends, mean of the two
// neighbouring cells inside.
float contourAtWall(const Model& m, int w) {
  const int N = m.grid.N;
  const auto& YR = m.sh.YR;
  if (w <= 1) return YR(1) + 0.5f * (YR(1) - YR(2));
  if (w >= N + 1) return (N >= 2) ? YR(N) + 0.5f * (YR(N) - YR(N - 1)) : YR(N);
  return 0.5f * (YR(w - 1) + YR(w));
}

// A seawall line seaward of the initial shoreline: the wall already stands exposed there, so
// the floor of those cells is the initial shoreline (a floor seaward of it would pull the cell
// out to the wall with sand from nowhere). Said once per seawall in the print-out.
void exposedSeawall(Model& m, int k, int a, int b) {
  Arr<double>& YSW = m.sst.YSW;
  bool cut = false;
  for (int i = a; i <= b; ++i) {
    if (YSW(i) > m.sh.YINIT(i)) {
      YSW(i) = m.sh.YINIT(i);
      cut = true;
    }
  }
  if (!cut) return;
  m.io.list(IUPRT, {" WARNING. SEAWALL LIES SEAWARD OF THE INITIAL SHORELINE;"});
  m.io.list(IUPRT, {" THE INITIAL SHORELINE IS ITS FLOOR THERE. SEAWALL NUMBER ", k});
}

// Distance between the centres of cells lo and hi (lo <= hi): half of each end cell and the
// cells between, summed in double precision, where a sum of single-precision widths is exact,
// so that it is the same whichever end of the grid the cells are counted from.
double centreGap(const Arr<float>& dx, int lo, int hi) {
  if (lo == hi) return 0.0;
  double d = 0.5 * static_cast<double>(dx(lo)) + 0.5 * static_cast<double>(dx(hi));
  for (int q = lo + 1; q < hi; ++q) d += static_cast<double>(dx(q));
  return d;
}

}  // namespace

void RELSTR(Model& m) {
  auto& s = m.scfg;
  for (int i = 1; i <= s.YG.size() && i <= s.YG0.size(); ++i) s.YG0(i) = s.YG(i);
  for (int i = 1; i <= s.YNDG.size() && i <= s.YNDG0.size(); ++i) s.YNDG0(i) = s.YNDG(i);

  if (m.cfg.IREG == 1 || m.cfg.IREG == 2) {
    for (int k = 1; k <= s.NNDG; ++k) s.YNDG(k) = s.YNDG(k) - contourAtWall(m, s.IXNDG(k));
    for (int k = 1; k <= s.NDGS; ++k) s.YDG(k) = s.YDG(k) - contourAtWall(m, s.IXDG(k));
    for (int k = 1; k <= s.NTIP; ++k)
      if (s.IDBT(k) > 0) s.YDBT(k) = s.YDBT(k) - contourAtWall(m, s.IDBT(k));
    for (int k = 1; k <= s.NGRO; ++k) s.YG(k) = s.YG(k) - contourAtWall(m, s.IXG(k));
    for (int k = 1; k <= m.ds.NSRC; ++k)
      if (m.ds.ISRC(k) > 0) m.ds.YSRC(k) = m.ds.YSRC(k) - contourAtWall(m, m.ds.ISRC(k));
  }
}

float AEQFROMD50(float d50) {
  // AEQ = a D50^b, by the grain-size class of D50 (mm)
  if (d50 < 0.4f) return 0.41f * std::pow(d50, 0.94f);
  if (d50 < 10.0f) return 0.23f * std::pow(d50, 0.32f);
  if (d50 < 40.0f) return 0.23f * std::pow(d50, 0.28f);
  return 0.46f * std::pow(d50, 0.11f);
}

void BCPREP(Model& m) {
  const int N = m.grid.N;
  auto& s = m.scfg;
  auto& st = m.sst;

  // 1. Lateral boundaries: a boundary cell moves unless a groin stands on its wall.
  if (s.IXG(1) == 1) {
    m.bc.LMOVE = 0;
  } else {
    m.bc.LMOVE = 1;
    m.bc.LGROINY = 0.0f;
  }
  if (s.NGRO > 0 && s.IXG(s.NGRO) == N + 1) {
    m.bc.RMOVE = 0;
  } else {
    m.bc.RMOVE = 1;
    m.bc.RGROINY = 0.0f;
  }

  // 2. Diffracting groins and the walls beside them.
  if (s.IDGFLAG == 1) {
    for (int k = 1; k <= s.NDGS; ++k) {
      const int w = s.IXDG(k);
      if (w != 1) st.CWTYPE(w - 1) = 2;
      st.CWTYPE(w) = 1;
      if (w != N + 1) st.CWTYPE(w + 1) = 2;
    }
  }

  // 3. Non-diffracting groins; one on a breakwater tip that reaches the tip is an error.
  if (s.INDGFLAG == 1) {
    for (int k = 1; k <= s.NNDG; ++k) {
      st.CWTYPE(s.IXNDG(k)) = -1;
      if (s.IDBFLAG != 1) continue;
      for (int j = 1; j <= s.NTIP; ++j) {
        if (s.IDBT(j) == s.IXNDG(k) && s.YNDG(k) >= s.YDBT(j)) {
          m.io.list(IUPRT, {" ERROR. GROIN CONNECTED TO DETACHED BREAKWATER MUST BE"});
          m.io.list(IUPRT, {" CLASSIFIED AS A DIFFRACTING GROIN. PLEASE CHANGE YOUR .spd FILE."});
          ERRSTOP(m.io, "ERROR.  Non-Diffracting groin connected to breakwater");
        }
      }
    }
  }

  // 4. Inlets: their names, INLGEO on the absolute shoreline (their files are opened after the
  // start-up checks).
  if (m.inl.INLETF == 1) {
    nameInlets(m);
    INLGEO(m);
  }

  // 5. Shoreline relative to the regional contour, its start and extremes.
  for (int i = 1; i <= N; ++i) {
    m.sh.Y(i) = m.sh.Y(i) - static_cast<double>(m.sh.YR(i));
    m.sh.YINIT(i) = m.sh.Y(i);
    m.acc.YMAX(i) = static_cast<float>(m.sh.Y(i));
    m.acc.YMIN(i) = static_cast<float>(m.sh.Y(i));
  }

  // 6. Seawall floor: the sentinel -9999 without seawalls, else the interpolated walls.
  if (s.ISWFLAG != 1) {
    for (int i = 1; i <= N; ++i) st.YSW(i) = -9999.0;
  } else {
    const float f = m.cfg.UNITF;
    for (int i = 1; i <= N; ++i)
      st.YSW(i) = std::min(m.sh.Y(i), static_cast<double>(-9999.0f * f - m.sh.YR(i)));
    for (int k = 1; k <= s.NSW; ++k) {
      const int a = s.ISWBEG(k), b = s.ISWEND(k);
      if (a < 1 || b > N) continue;
      st.YSW(a) = s.SWY1(k) * f - m.sh.YR(a);
      st.YSW(b) = s.SWY2(k) * f - m.sh.YR(b);
      // YSW(i) = (SWY1 + r (SWY2 - SWY1)) UNITF - YR(i), r the distance of cell i's centre from
      // cell a's over that of cell b's. Each cell is measured from the nearer end of the seawall
      // (SWY2 + ra (SWY1 - SWY2), ra = 1 - r, in the half nearer cell b; the mean at the middle),
      // so that the line is the same, to the bit, from either end; a level seawall stays level.
      const float y1 = s.SWY1(k), y2 = s.SWY2(k);
      const double span = centreGap(m.grid.DX, a, b);
      for (int i = a + 1; i < b; ++i) {
        const float r = static_cast<float>(centreGap(m.grid.DX, a, i) / span);
        const float ra = static_cast<float>(centreGap(m.grid.DX, i, b) / span);
        const float y = r < ra ? y1 + r * (y2 - y1) : ra < r ? y2 + ra * (y1 - y2) : 0.5f * (y1 + y2);
        st.YSW(i) = y * f - m.sh.YR(i);
      }
      exposedSeawall(m, k, a, b);
    }
  }

  // 7. Inlet cells.
  if (m.inl.INLETF == 1) {
    for (int j = 1; j <= m.inl.NINL; ++j)
      for (int i = std::max(1, m.inl.IINLS(j)); i <= std::min(N, m.inl.IINLE(j)); ++i)
        st.INLCELL(i) = 1;
  }
  st.NINLW = 0;
  for (int i = 2; i <= N; ++i)
    if (st.INLCELL(i - 1) != 0 && st.INLCELL(i) != 0) st.INLWALL(++st.NINLW) = i;

  // 8. Equilibrium-profile parameter.
  m.tr.AEQ = AEQFROMD50(m.cfg.D50);

  // 9. Diffraction sources and compartments.
  SRCTAB(m);
  KDSIZE(m);
}

void ALPHANODIFF(Model& m) {
  // ALPHA1 = K1 / 37.79317 on every wall, the last one included
  for (int i = 1; i <= m.grid.NX + 1; ++i) m.tr.ALPHA1(i) = m.cell.K1(i) / 37.79317f;
  if (m.ds.ISRC(1) == -1 && m.ds.ISRC(2) == -2) m.ds.NODIFF = 1;
}

void STINIT(Model& m) {
  STRUCTST& st = m.sst;

  // Breakwater lines: SLIM, DBSEG, IGDB and the wall codes WALLSTR.
  DBLINES(m);

  // The breakwater line as drawn at start-up.
  for (int i = 1; i <= st.SLIM.size() && i <= st.SLIM0.size(); ++i) st.SLIM0(i) = st.SLIM(i);

  // Diffracting-groin tips, lee states and passed sources, by the rules of every step.
  STRSTATE(m);

  // Middle walls: DBMID, the middle cell of each breakwater.
  DBMIDSET(m);
}

}  // namespace tv
