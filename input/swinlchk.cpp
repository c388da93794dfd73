// Set-up checks of the seawall and inlet cells. The seawall floor is drawn between its first and
// last cell, the inlet geometry reads the beach cells on both sides of an inlet, the transport
// step reads the walls from two before an inlet to three after it, and the reservoirs divide by
// their equilibrium volumes and place sand on their receiving cells: each of these must lie on
// the grid, or the run stops here with a message rather than reading outside it. The shoal
// volumes start at zero or more, and every inlet has a receiving range on either side, apart
// from its own cells and those of every other inlet, so that the sand its bars give back stays
// on the beach. A breakwater lee stays clear of the inlet walls.
#include "input/swinlchk.h"

#include <algorithm>

#include "input/setupstops.h"

namespace tv {

void SWINLCHK(Model& m) {
  const int nx = m.grid.NX;
  const STRUCTCFG& s = m.scfg;
  for (int k = 1; k <= s.NSW && k <= MAXSW; ++k) {
    const int a = s.ISWBEG(k), b = s.ISWEND(k);
    if (a < 1 || a > nx || b < 1 || b > nx)
      setupStopWith(m, {" ERROR. SEAWALL IS OUTSIDE CALCULATION GRID.",
                        " PLEASE CHANGE \"ISWBEG\" OR \"ISWEND\" IN YOUR .cfg FILE."},
                    a < 1 || a > nx ? offGridLine("SEAWALL", k, "ISWBEG", "CELL", a, 1, nx)
                                    : offGridLine("SEAWALL", k, "ISWEND", "CELL", b, 1, nx));
    if (b < a)
      setupStop(m, {" ERROR. LAST CELL OF SEAWALL IS BEFORE ITS FIRST CELL.",
                    " PLEASE CHANGE \"ISWBEG\" OR \"ISWEND\" IN YOUR .cfg FILE."});
  }

  const INLETS& in = m.inl;
  if (in.INLETF != 1) return;
  const int ninl = std::min(in.NINL, MAXINL);
  for (int j = 1; j <= ninl; ++j) {
    const int a = in.IINLS(j), b = in.IINLE(j);
    if (b < a)
      setupStop(m, {" ERROR. LAST CELL OF INLET IS BEFORE ITS FIRST CELL.",
                    " PLEASE CHANGE \"IINLS\" OR \"IINLE\" IN YOUR .cfg FILE."});
    if (a < 2 || b > nx - 1)
      setupStop(m, {" ERROR. INLET MUST HAVE A BEACH CELL ON EITHER SIDE",
                    " INSIDE THE CALCULATION GRID.",
                    " PLEASE CHANGE \"IINLS\" OR \"IINLE\" IN YOUR .cfg FILE."});
    const float eq[6] = {in.VVSEQ(j), in.VVSFQ(j), in.VVSBQL(j), in.VVSBQR(j), in.VVSAQL(j), in.VVSAQR(j)};
    for (float v : eq)
      if (!(v > 0.0f))
        setupStop(m, {" ERROR. EQUILIBRIUM SHOAL VOLUMES MUST BE GREATER THAN ZERO.",
                      " PLEASE CORRECT \"VVSEQ\", \"VVSFQ\", \"VVSBQL\", \"VVSBQR\",",
                      " \"VVSAQL\" AND \"VVSAQR\" IN YOUR .cfg FILE."});
    const float vol[6] = {in.VVSE(j), in.VVSF(j), in.VVSBL(j), in.VVSBR(j), in.VVSAL(j), in.VVSAR(j)};
    for (float v : vol)
      if (!(v >= 0.0f))
        setupStop(m, {" ERROR. INITIAL SHOAL VOLUMES MUST NOT BE NEGATIVE.",
                      " PLEASE CORRECT \"VVSE\", \"VVSF\", \"VVSBL\", \"VVSBR\",",
                      " \"VVSAL\" AND \"VVSAR\" IN YOUR .cfg FILE."});
    // The attachment bars give sand back to the beach on both sides: each side needs a range of
    // beach cells to take it, on the grid and clear of the inlet's own cells, which never move.
    const int r[2][2] = {{in.IBYPL1(j), in.IBYPL2(j)}, {in.IBYPR1(j), in.IBYPR2(j)}};
    for (const auto& p : r) {
      if ((p[0] == 0 && p[1] == 0) || p[1] < p[0])
        setupStop(m, {" ERROR. INLET NEEDS CELLS RECEIVING ITS BYPASSED SAND ON BOTH SIDES.",
                      " PLEASE GIVE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" AND \"IBYPR2\"",
                      " IN YOUR .cfg FILE."});
      if (p[0] < 1 || p[1] > nx) {
        const bool leftSide = &p == &r[0];
        const char* key = p[0] < 1 ? (leftSide ? "IBYPL1" : "IBYPR1") : (leftSide ? "IBYPL2" : "IBYPR2");
        setupStopWith(m, {" ERROR. INLET BYPASS CELLS ARE OUTSIDE CALCULATION GRID.",
                          " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                          " IN YOUR .cfg FILE."},
                      offGridLine("INLET", j, key, "CELL", p[0] < 1 ? p[0] : p[1], 1, nx));
      }
      if (p[0] <= b && p[1] >= a)
        setupStop(m, {" ERROR. INLET BYPASS CELLS OVERLAP THE CELLS OF THE INLET.",
                      " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                      " IN YOUR .cfg FILE."});
      // Nor may they lie on the cells of another inlet.
      for (int i = 1; i <= ninl; ++i)
        if (i != j && p[0] <= in.IINLE(i) && p[1] >= in.IINLS(i))
          setupStop(m, {" ERROR. INLET BYPASS CELLS OVERLAP THE CELLS OF ANOTHER INLET.",
                        " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                        " IN YOUR .cfg FILE."});
    }
  }

  // A breakwater lee takes the sand that bypasses its tips and passes the rest through its cells
  // and tip walls, while an inlet's edge and interior walls carry only what its reservoirs take:
  // a lee (its cells and both tip walls) must stay clear of every inlet wall.
  for (int k = 1; k <= s.NDB && k <= MAXDB; ++k) {
    const int t1 = s.DBI1(k), t2 = s.DBI2(k) == 0 ? nx + 1 : s.DBI2(k);  // 0: the last wall
    const int lo = std::min(t1, t2), hi = std::max(t1, t2);
    for (int j = 1; j <= ninl; ++j)
      if (lo <= in.IINLE(j) + 1 && hi >= in.IINLS(j))
        setupStopFor(m, {" ERROR. DETACHED BREAKWATER LEE MEETS THE WALLS OF AN INLET.",
                         " PLEASE CHANGE \"DBI1\" OR \"DBI2\", OR \"IINLS\" OR \"IINLE\"",
                         " IN YOUR .cfg FILE."}, " BREAKWATER NUMBER ", k);
  }
}

}  // namespace tv
