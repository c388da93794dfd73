// Set-up checks of the seawall and inlet cells. The seawall floor is drawn between its first and
// last cell, the inlet geometry reads the beach cells on both sides of an inlet, the transport
// step reads the walls from two before an inlet to three after it, and the reservoirs divide by
// their equilibrium volumes and place sand on their receiving cells: each of these must lie on
// the grid, or the run stops here with a message rather than reading outside it.
#include "input/swinlchk.h"

#include <algorithm>

#include "input/structlists.h"

namespace tv {

void SWINLCHK(Model& m) {
  const int nx = m.grid.NX;
  const STRUCTCFG& s = m.scfg;
  for (int k = 1; k <= s.NSW && k <= MAXSW; ++k) {
    const int a = s.ISWBEG(k), b = s.ISWEND(k);
    if (a < 1 || a > nx || b < 1 || b > nx)
      setupStop(m, {" ERROR. SEAWALL IS OUTSIDE CALCULATION GRID.",
                    " PLEASE CHANGE \"ISWBEG\" OR \"ISWEND\" IN YOUR .cfg FILE."});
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
    const int r[2][2] = {{in.IBYPL1(j), in.IBYPL2(j)}, {in.IBYPR1(j), in.IBYPR2(j)}};
    for (const auto& p : r) {
      const bool unset = p[0] == 0 && p[1] == 0;
      if (!unset && p[1] >= p[0] && (p[0] < 1 || p[1] > nx))
        setupStop(m, {" ERROR. INLET BYPASS CELLS ARE OUTSIDE CALCULATION GRID.",
                      " PLEASE CHANGE \"IBYPL1\", \"IBYPL2\", \"IBYPR1\" OR \"IBYPR2\"",
                      " IN YOUR .cfg FILE."});
    }
  }
}

}  // namespace tv
