// Groin step of the breaking pass: at every groin wall the reach of the groin beyond the
// shoreline extrapolated from each side, the re-coding of the groin's wall code from that reach,
// QGROIN for the groins that hold back sand, and the pass factor PASSG that the transport step
// applies at the wall. A groin joined to a detached breakwater gives up its bypassing share.
#include "driver/groinpass.h"

#include <algorithm>

#include "physics/qgroin.h"

namespace tv {

void GROINPASS(Model& m) {
  const int N = m.grid.N;
  const STRUCTCFG& s = m.scfg;
  STRUCTST& st = m.sst;
  const Arr<double>& Y = m.sh.Y;
  const int ILEFT = 1, IRIGHT = N + 1;  // the wall range handed to QGROIN

  for (int k = 1; k <= s.NGRO; ++k) {
    const int i = s.IXG(k);
    if (i < 1 || i > N + 1) continue;
    const double yg = static_cast<double>(s.YG(k));

    // 1. Reach of the groin seaward of the shoreline extrapolated to the wall from each side:
    // YGL = YG - (1.5 Y(i-1) - 0.5 Y(i-2)), YGR = YG - (1.5 Y(i) - 0.5 Y(i+1)), at least 0.
    float ygl = i >= 3 ? static_cast<float>(yg - (1.5 * Y(i - 1) - 0.5 * Y(i - 2))) : m.bc.LGROINY;
    float ygr = i < N ? static_cast<float>(yg - (1.5 * Y(i) - 0.5 * Y(i + 1))) : m.bc.RGROINY;
    ygl = std::max(ygl, 0.0f);
    ygr = std::max(ygr, 0.0f);
    const float R = std::max(ygl, ygr);
    const bool endWall = (i == 1 || i == N + 1);

    // 2. Re-coding and the choice of the groins that go on to QGROIN.
    int& cw = st.CWTYPE(i);
    bool call = false;
    if (cw < 0) {
      // Non-diffracting groin: -1 holds back sand, -2 barely reaches beyond the shoreline and
      // passes it all; between 1 and 2 m the previous code stands. A grid-end groin stays -1.
      if (R >= 2.0f) {
        cw = -1;
      } else if (R < 1.0f) {
        if (endWall) {
          cw = -1;
        } else {
          cw = -2;
          st.PASSG(k) = 1.0f;
        }
      }
      call = (cw == -1);
    } else if (cw == 1) {
      // Diffracting groin: its tip is at the shoreline once it reaches less than 0.2 m beyond.
      if (R < 0.2f && !endWall) cw = 3;
      call = true;
    } else if (cw == 3) {
      call = true;
    }
    if (!call) continue;

    // 3. Transport past the groin.
    // The coefficients of the wall itself, the end walls alike.
    const float a1 = m.tr.ALPHA1(i);
    const float a2 = m.tr.ALPHA2(i);
    float passk = 0.0f, qgk = 0.0f, bypg = 0.0f;
    QGROIN(m, i, m.tr.AEQ, ygl, ygr, s.PG(k), ILEFT, IRIGHT, a1, a2, passk, qgk, bypg);
    st.PASSG(k) = (cw == 3) ? 1.0f : passk;

    // 4. A groin joined to a breakwater keeps its bypassing share updrift, except a groin at a
    // tip with the transport running into the lee whose tip does not lie on the line: at a first
    // tip the lee cell is on the right, at a second tip on the left.
    const int igdb = st.IGDB(k);
    if (igdb != 0) {
      bool reduce = true;
      if (qgk >= 0.0f && igdb == 1) reduce = (i <= N && yg == st.SLIM(i));
      else if (qgk <= 0.0f && igdb == 2) reduce = (i >= 2 && yg == st.SLIM(i - 1));
      if (reduce) st.PASSG(k) = passk - bypg;
    }
  }
}

}  // namespace tv
