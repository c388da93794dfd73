// Detached breakwaters in the driver: at start-up the breakwater lines, the lee descriptions,
// the groin connections and the tip codes of the walls; on every step with waves the lee states
// from the shoreline against the breakwater line.
#include "driver/breakwaters.h"

#include <algorithm>

namespace tv {

namespace {

// The breakwater line at the centres of the lee cells c1..c2, straight from y1 at the first tip
// to y2 at the second: the mean of the line drawn from either tip, each at its distance from the
// centre, so that the same breakwater numbered from the other end gets the same line (a level
// line is y1 throughout).
void breakwaterLine(Arr<double>& SLIM, const Arr<float>& DX, int c1, int c2, float y1, float y2) {
  double L = 0.0;
  for (int i = c1; i <= c2; ++i) L += DX(i);
  const double a = y1, b = y2;
  double dl = 0.0;  // from the first tip to the left wall of cell i
  for (int i = c1; i <= c2; ++i) {
    double dr = 0.0;  // from the second tip to the right wall of cell i
    for (int j = c2; j > i; --j) dr += DX(j);
    const double h = 0.5 * DX(i);
    SLIM(i) = 0.5 * ((a + (b - a) * ((dl + h) / L)) + (b + (a - b) * ((dr + h) / L)));
    dl += DX(i);
  }
}

}  // namespace

void DBLINES(Model& m) {
  const int N = m.grid.N;
  const STRUCTCFG& s = m.scfg;
  STRUCTST& st = m.sst;
  const Arr<float>& DX = m.grid.DX;

  // Breakwater lines at the cell centres, lees coded landward of the line.
  if (s.NDB > 0) {
    for (int i = 1; i <= N; ++i) st.SLIM(i) = 99999.0;
    const int lead = (s.NTIP > 0 && s.IDBT(1) == -1) ? 1 : 0;
    for (int k = 1; k <= s.NDB; ++k) {
      const int j = lead + 2 * k - 1;
      if (j + 1 > s.NTIP) break;
      const int I1 = s.IDBT(j);
      int I2 = s.IDBT(j + 1);
      const float y1 = s.YDBT(j);
      float y2 = s.YDBT(j + 1);
      if (I2 == 0) {  // a second entry of 0: wall N+1 and a level line
        I2 = N + 1;
        y2 = y1;
      }
      st.DBSEG(1, k) = I1;
      st.DBSEG(2, k) = I2 - 1;
      if (I1 >= 1 && I2 - 1 <= N && I2 > I1) {
        breakwaterLine(st.SLIM, DX, I1, I2 - 1, y1, y2);
        for (int i = I1; i <= I2 - 1; ++i) st.IDBZ(i) = 1;
      }
      // Connection to a diffracting groin standing at a tip with the tip's distance.
      int conn = 0;
      if (s.IDGFLAG == 1) {
        for (int g = 1; g <= s.NDGS; ++g) {
          if (s.IXDG(g) == I1 && s.YDG(g) == y1) conn = 1;
          else if (s.IXDG(g) == I2 && s.YDG(g) == y2) conn = 2;
        }
      }
      st.DBSEG(3, k) = conn;
    }
  }

  // Groins standing on a breakwater tip wall.
  if (s.NGRO > 0 && s.NDB > 0) {
    for (int g = 1; g <= s.NGRO; ++g) {
      int c = 0;
      for (int k = 1; k <= s.NDB; ++k) {
        if (s.IXG(g) == st.DBSEG(1, k)) {
          if (c == 0) c = 1;
          else if (c == 2) c = 3;
        }
        if (s.IXG(g) == st.DBSEG(2, k) + 1) c = 2;
      }
      st.IGDB(g) = c;
    }
  }

  // Wall codes of the groins and breakwater tips.
  for (int k = 1; k <= s.NDGS; ++k) st.WALLSTR(s.IXDG(k)) = 1;
  for (int k = 1; k <= s.NDB; ++k) {
    const int a = s.DBI1(k), b = s.DBI2(k);
    if (a >= 1 && a <= N + 1) {
      const int c = st.WALLSTR(a);
      st.WALLSTR(a) = (c == 1) ? 3 : (c == -2) ? 4 : (c == -3) ? 5 : 2;
    }
    if (b >= 1 && b <= N + 1) st.WALLSTR(b) = (st.WALLSTR(b) == 1) ? -3 : -2;
  }
}

void DBSTATE(Model& m) {
  const int N = m.grid.N;
  const STRUCTCFG& s = m.scfg;
  STRUCTST& st = m.sst;
  const Arr<double>& Y = m.sh.Y;
  auto adjoins = [&](int k) {
    const int w = s.DBI2(k);
    return w >= 1 && w <= N + 1 && (st.WALLSTR(w) == 4 || st.WALLSTR(w) == 5);
  };
  int k = 1;
  while (k <= s.NDB) {
    const int f = k;
    while (k < s.NDB && adjoins(k)) ++k;
    const int c0 = std::max(1, s.DBI1(f));
    const int c1 = std::min(N, s.DBI2(k) - 1);
    bool seaward = false;
    for (int i = c0; i <= c1; ++i) {
      const double p = st.SLIM0(i) - Y(i);
      const bool tipGroin = st.WALLSTR(i) == 3 || st.WALLSTR(i) == 5;
      if (p < -0.001) {  // shoreline seaward of the line: the line becomes its floor
        st.SLIM(i) = 99999.0;
        st.YSW(i) = st.SLIM0(i);
        st.IDBZ(i) = -2;
        if (tipGroin) st.CWTYPE(i) = 4;
        seaward = true;
      } else if (p < 0.001) {  // on the line
        st.SLIM(i) = st.SLIM0(i);
        st.YSW(i) = -9999.0;
        st.IDBZ(i) = -1;
        if (tipGroin) st.CWTYPE(i) = 3;
      } else {  // landward of the line
        st.SLIM(i) = st.SLIM0(i);
        st.YSW(i) = -9999.0;
        st.IDBZ(i) = 1;
        if (tipGroin) st.CWTYPE(i) = 1;
      }
    }
    if (seaward) {
      for (int i = c0; i <= c1; ++i) {
        st.IDBZ(i) = -2;
        if (st.WALLSTR(i) == 3 || st.WALLSTR(i) == 5) st.CWTYPE(i) = 4;
      }
    }
    // A diffracting groin on a tip shared by two adjoining breakwaters stands between two lee
    // cells: it takes the more seaward state of the two (seaward of the line, on it, landward),
    // as a groin of its own takes its clearance beyond the more seaward of its two cells.
    for (int i = c0 + 1; i <= c1; ++i) {
      if (st.WALLSTR(i) != 5) continue;
      const int z = std::min(st.IDBZ(i - 1), st.IDBZ(i));
      st.CWTYPE(i) = z == -2 ? 4 : (z == -1 ? 3 : 1);
    }
    // A diffracting groin on the run's second tip takes the state of the lee cell on its left,
    // as one on the first tip takes that of the lee cell on its right.
    const int w2 = c1 + 1;
    if (c1 >= c0 && w2 <= N + 1 && st.WALLSTR(w2) == -3) {
      const int z = st.IDBZ(c1);
      st.CWTYPE(w2) = z == -2 ? 4 : (z == -1 ? 3 : 1);
    }
    ++k;
  }
}

void DBMIDSET(Model& m) {
  for (int k = 1; k <= m.scfg.NDB; ++k) m.sst.DBMID(k) = (m.scfg.DBI1(k) + m.scfg.DBI2(k)) / 2;
}

}  // namespace tv
