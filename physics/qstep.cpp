// Longshore transport step: from the final breaking waves of a step with waves, the net
// transport at every cell wall (positive toward increasing index), with groin pass factors,
// bypass at breakwater tips, waves from behind the shoreline, lateral boundaries and inlet edges;
// then the shoreline update and the reported transport arrays. The transport is not smoothed, and
// no stage tells the two alongshore directions apart: the same coast numbered from the other end
// gets the mirrored transport. Each stage is one routine with one loop over all walls, so that
// the plain arithmetic stages vectorise; QSTEP calls them in the order of the computation.
#include "physics/qstep.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "physics/inlres.h"
#include "physics/updsw.h"
#include "physics/dblee.h"

namespace tv {

namespace {

// Is this wall code a diffracting groin reaching beyond the shoreline or its tip at the shoreline?
inline bool diffGroin(int c) { return c == 1 || c == 3; }

// Is cell c held by a seawall of the configuration?
bool seawallCell(const Model& m, int c) {
  const STRUCTCFG& sc = m.scfg;
  if (sc.ISWFLAG != 1) return false;
  for (int k = 1; k <= sc.NSW && k <= MAXSW; ++k)
    if (sc.ISWBEG(k) <= c && c <= sc.ISWEND(k)) return true;
  return false;
}

// An inlet whose beach cell beside either edge is held by a seawall, or passes on to the edge the
// transport from a seawall cell beyond it: the seawall cut changes the transport over the edge
// wall, so the reservoirs take the sand at the edges after the shoreline update, with the
// transport the cells really gave.
bool takesAfterUpdate(const Model& m, int k) {
  const int L = m.inl.IINLS(k), R = m.inl.IINLE(k);
  return seawallCell(m, L - 1) || seawallCell(m, R + 1) || seawallCell(m, L - 2) || seawallCell(m, R + 2);
}

// The beach cell beside an inlet edge passes on to the edge wall the transport arriving at it.
// Where the seawall cut of the cell beyond it reduced that arrival in the shoreline update, the
// edge wall takes the cut transport and the beside cell keeps what it would have passed on in
// excess.
void passOnCuts(Model& m, Arr<float>& Q, int N, int k) {
  const Arr<int>& CW = m.sst.CWTYPE;
  const auto passes = [&](int w) { return CW(w) == 0 || CW(w) == 4; };
  const auto keep = [&](int c, float dq) {  // dq > 0: the sand the cell keeps, as a transport
    m.sh.Y(c) = m.sh.Y(c) + static_cast<double>((m.tr.DTDEP(c) / m.grid.DX(c)) * dq);
  };
  const int L = m.inl.IINLS(k), R = m.inl.IINLE(k) + 1;
  if (L - 1 >= 1 && L <= N + 1 && !seawallCell(m, L - 1) && passes(L) && Q(L) > 0.0f && Q(L) != Q(L - 1)) {
    const float q = std::max(Q(L - 1), 0.0f);
    keep(L - 1, Q(L) - q);
    Q(L) = q;
  }
  if (R >= 1 && R + 1 <= N + 1 && !seawallCell(m, R) && passes(R) && Q(R) < 0.0f && Q(R) != Q(R + 1)) {
    const float q = std::min(Q(R + 1), 0.0f);
    keep(R, q - Q(R));
    Q(R) = q;
  }
}

// The edge walls of an inlet: the edge wall takes its updrift neighbour's transport when sand
// arrives there (unless a structure stands on it) and carries none otherwise. Returns whether
// sand arrives at the left and at the right edge.
void edgeWalls(Model& m, Arr<float>& Q, int N, int k, bool& left, bool& right) {
  const Arr<int>& CW = m.sst.CWTYPE;
  const int L = m.inl.IINLS(k);
  left = right = false;
  if (L - 1 >= 1 && L <= N + 1) {
    if (Q(L - 1) > 0.0f) {
      if (CW(L) == 0 || CW(L) == 4) Q(L) = Q(L - 1);
      // A structure wall whose own transport points out of the inlet passes none: the
      // reservoirs take sand in at their edges and cannot give it out there.
      if (Q(L) < 0.0f) Q(L) = 0.0f;
      left = true;
    } else {
      Q(L) = 0.0f;
    }
  }
  const int R = m.inl.IINLE(k) + 1;
  if (R >= 1 && R + 1 <= N + 1) {
    if (Q(R + 1) < 0.0f) {
      if (CW(R) == 0 || CW(R) == 4) Q(R) = Q(R + 1);
      if (Q(R) > 0.0f) Q(R) = 0.0f;  // out of the inlet: none, as at the left edge
      right = true;
    } else {
      Q(R) = 0.0f;
    }
  }
}

// The sand arriving at the edges enters the shoal reservoirs, the left edge first. The
// reservoir takes the arriving rate as a positive quantity; the right edge wall keeps its
// leftward transport, so the cell right of the inlet loses what the inlet receives instead of
// gaining it a second time. With `also` the attachment-bar output is placed on that copy of the
// shoreline too.
void edgeTakes(Model& m, Arr<float>& Q, int k, bool left, bool right, Arr<double>* also) {
  const float DTS = 3600.0f * m.cfg.DT;
  float qout = 0.0f;
  // Sand reaching both edges in the step: both are taken from the same state of the shoals.
  const bool both = left && right;
  const SHOALST s0 = shoalState(m, k);
  SHOALST fromLeft;
  if (left) {
    INLRES(m, +1, Q(m.inl.IINLS(k)), k, DTS, qout);
    if (also != nullptr) INLPLACE(m, k, +1, qout, *also);
  }
  if (both) {
    fromLeft = shoalState(m, k);
    setShoalState(m, k, s0);
  }
  if (right) {
    float qarr = Q(m.inl.IINLE(k) + 1);
    INLRES(m, -1, qarr, k, DTS, qout);
    if (also != nullptr) INLPLACE(m, k, -1, qout, *also);
  }
  if (both) joinEdges(m, k, s0, fromLeft);
}

// Inlet edges before the shoreline update: the dredging of the step, the edge walls, and the
// reservoirs' take of the sand arriving at either edge, except for the inlets that take it after
// the update. Returns whether any inlet does.
bool inletEdges(Model& m, Arr<float>& Q, int N) {
  bool after = false;
  for (int k = 1; k <= m.inl.NINL && k <= MAXINL; ++k) {
    if (m.inl.IDREDGE == 1) DREDINL(m, k);
    bool left = false, right = false;
    edgeWalls(m, Q, N, k, left, right);
    if (takesAfterUpdate(m, k)) after = true;
    else edgeTakes(m, Q, k, left, right, nullptr);
  }
  return after;
}

// The inlets that take the sand after the shoreline update: the edge walls as the update left
// them. The lee update recomputes its cells from the start-of-step shoreline, so that shoreline
// takes the placements too.
void inletEdgesAfterUpdate(Model& m, Arr<float>& Q, int N) {
  Arr<double>* also = m.scfg.NDB > 0 ? &m.tr.YOLD : nullptr;
  for (int k = 1; k <= m.inl.NINL && k <= MAXINL; ++k) {
    if (!takesAfterUpdate(m, k)) continue;
    passOnCuts(m, Q, N, k);
    const int L = m.inl.IINLS(k), R = m.inl.IINLE(k) + 1;
    const bool left = L - 1 >= 1 && L <= N + 1 && Q(L) > 0.0f;
    const bool right = R >= 1 && R + 1 <= N + 1 && Q(R) < 0.0f;
    edgeTakes(m, Q, k, left, right, also);
  }
}

// Reported transport at the inlets: none through the inlet itself, the walls beside it take
// their outer neighbours' values. Walls outside 1..N+1 are skipped.
void inletReport(Model& m, Arr<float>& Q, int N) {
  const INLETS& inl = m.inl;
  auto ok = [N](int w) { return w >= 1 && w <= N + 1; };
  for (int k = 1; k <= inl.NINL; ++k) {
    const int S = inl.IINLS(k), E = inl.IINLE(k);
    if (ok(S)) Q(S) = 0.0f;
    if (ok(E + 1)) Q(E + 1) = 0.0f;
    if (ok(S - 1) && ok(S - 2)) Q(S - 1) = Q(S - 2);
    if (ok(E + 2) && ok(E + 3)) Q(E + 2) = Q(E + 3);
  }
}

// Start of the step: DTDEP = 3600 DT / (DCLOS + BERMHT), the shoreline change per unit
// transport divergence; the transport arrays cleared; UM = sqrt(0.25 GAMMA GRAV HBF / 1.416);
// the shoreline at the start of the step.
void startOfStep(Model& m, int N) {
  TRANSP& tr = m.tr;
  const float DTS = 3600.0f * m.cfg.DT;
  for (int i = 1; i <= N; ++i) tr.DTDEP(i) = DTS / (m.cell.DCLOS(i) + m.cell.BERMHT(i));
  const float ugg = 0.25f * m.cfg.GAMMA * m.pc.GRAV;
  for (int i = 1; i <= N + 1; ++i) {
    tr.QNET(i) = 0.0f;
    tr.QLEFT(i) = 0.0f;
    tr.QRIGHT(i) = 0.0f;
    tr.QGROSS(i) = 0.0f;
    m.lw.QST.QBYDB(i) = 0.0f;
    tr.UM(i) = std::sqrt(ugg * m.wb.HBF(i) / 1.416f);
  }
  for (int i = 1; i <= N; ++i) tr.YOLD(i) = m.sh.Y(i);
  for (int i = 1; i <= N; ++i) tr.QSNKREST(i) = 0.0f;
}

// The part of a bypassing removal that a seawall-held cell could not take in the shoreline
// update never left the beach: it is taken back from the booked removals (as a volume of the
// step). A cell the lee update recomputed took its whole removal again and has none left here.
void untakenRemovals(Model& m, int N) {
  const float DTS = 3600.0f * m.cfg.DT;
  for (int i = 1; i <= N; ++i)
    if (m.tr.QSNKREST(i) != 0.0f) m.acc.VBYSNK(i) += static_cast<double>(m.tr.QSNKREST(i) * DTS);
}

// Gradient difference D of U = UM**2 at every wall, and half the distance it spans, DXG (D / (2
// DXG) is the alongshore gradient of U): the mean width of the two cells beside the wall for a
// central difference, the width of the one cell for a one-sided one.
// A wall is closed at the end walls, where the wave comes from transmission, at a diffracting
// groin or its tip, and beside a cell on a breakwater line (the cell on either side of the wall):
// D is 0 at a closed wall, one-sided next to one, and 0 between two; D is also 0 when a cell
// between the two walls of the difference has reached its breakwater line. Both sides are
// treated alike, so the coast numbered from the other end gets the same differences.
void gradientDifferences(Model& m, int N) {
  const Arr<float>& UM = m.tr.UM;
  const Arr<int>& CW = m.sst.CWTYPE;
  const Arr<int>& IDBZ = m.sst.IDBZ;
  const Arr<int>& IDIFF = m.sst.IDIFF;
  const Arr<double>& SLIM = m.sst.SLIM;
  const Arr<double>& Y = m.sh.Y;
  Arr<float>& DU = m.tr.DU;
  Arr<float>& DXG = m.tr.DXG;
  const Arr<float>& DX = m.grid.DX;
  DU(1) = 0.0f;
  DU(N + 1) = 0.0f;
  DXG(1) = DX(1);
  DXG(N + 1) = DX(N);
  auto onLine = [&](int c) { return Y(c) >= SLIM(c); };
  // Wall w (2..N) beside a cell on a breakwater line: cell w-1 on its left or cell w on its right.
  auto besideLine = [&](int w) { return IDBZ(w - 1) == -1 || IDBZ(w) == -1; };
  for (int i = 2; i <= N; ++i) {
    float D = 0.0f;
    DXG(i) = DX(i);
    if (!(IDIFF(i) == 1 || diffGroin(CW(i)) || besideLine(i))) {
      const bool rightClosed = i == N || diffGroin(std::abs(CW(i + 1))) || besideLine(i + 1);
      const bool leftClosed = i == 2 || diffGroin(std::abs(CW(i - 1))) || besideLine(i - 1);
      const float u1 = UM(i) * UM(i);
      if (rightClosed && leftClosed) {
        D = 0.0f;
      } else if (rightClosed) {
        const float u0 = UM(i - 1) * UM(i - 1);
        D = onLine(i - 1) ? 0.0f : 2.0f * (u1 - u0);  // backward: walls i-1, i over cell i-1
        DXG(i) = DX(i - 1);
      } else if (leftClosed) {
        const float u2 = UM(i + 1) * UM(i + 1);
        D = onLine(i) ? 0.0f : 2.0f * (u2 - u1);  // forward: walls i, i+1 over cell i
      } else {
        const float u0 = UM(i - 1) * UM(i - 1), u2 = UM(i + 1) * UM(i + 1);
        D = (onLine(i - 1) || onLine(i)) ? 0.0f : u2 - u0;  // central: walls i-1, i+1 over cells i-1, i
        DXG(i) = 0.5f * (DX(i - 1) + DX(i));
      }
    }
    DU(i) = D;
  }
}

// Transport from the breaking wave at every wall, with S = sqrt(1.416 / (GAMMA GRAV)):
// Q = S HBF**1.5 CGBF cos a [ (4/2.7) ALPHA1 (2.7 UM sin a + VTIDE) - (8/37.79317) K2 UM D / (DXG GAMMA GRAV TANB) ].
// Each wall takes its own coefficients ALPHA1 and K2, the end walls alike; the tidal current of
// a wall is that of the cell on its right, the last wall taking that of its one cell N.
void waveTransport(Model& m, int N) {
  const TRANSP& tr = m.tr;
  const Arr<float>& HBF = m.wb.HBF;
  const Arr<float>& THBF = m.wb.THBF;
  const Arr<float>& CGBF = m.wb.CGBF;
  const Arr<float>& PSIB = m.sh.PSIB;
  const Arr<float>& DXG = tr.DXG;
  const Arr<float>& K2 = m.cell.K2;
  const Arr<float>& ALPHA1 = tr.ALPHA1;
  const Arr<float>& UM = tr.UM;
  const Arr<float>& DU = tr.DU;
  Arr<float>& Q = m.tr.QNET;
  const float GAMMA = m.cfg.GAMMA, GRAV = m.pc.GRAV;
  const Arr<float>& TANB = tr.TANB;
  const float S = std::sqrt(1.416f / (GAMMA * GRAV));
  const float C1 = 4.0f / 2.7f, C2 = 8.0f / 37.79317f;
  const TCSERIES& tc = m.tc;
  const bool tide = tc.VTIDE.ilo() <= 1 && tc.VTIDE.ihi() >= N && tc.VTIDE.jlo() <= 0 && tc.VTIDE.jhi() >= 0;
  for (int i = 1; i <= N + 1; ++i) {
    const int c = std::min(i, N);
    const float a = THBF(i) - PSIB(i);
    const float vt = tide ? tc.VTIDE(c, 0) : 0.0f;
    const float den = DXG(i) * GAMMA * GRAV * TANB(i);
    // The gradient term is 0 when D is 0; a zero slope (not yet derived) gives no gradient term.
    const float grad = (den != 0.0f) ? C2 * K2(i) * UM(i) * DU(i) / den : 0.0f;
    Q(i) = S * std::pow(HBF(i), 1.5f) * CGBF(i) * std::cos(a) *
           (C1 * ALPHA1(i) * (2.7f * UM(i) * std::sin(a) + vt) - grad);
  }
}

// Wall rules, wall by wall from the left: the pass fraction PASSG at a diffracting groin of the
// groin list, the bypass at the tip where a breakwater lee begins (QBYDB), and waves from behind
// the shoreline, which take the neighbour's final transport times 1.1 (times PASSG at a groin);
// walls whose wave comes from behind on the left side take their right neighbour's final value
// in a second sweep from the right.
void wallRules(Model& m, int N) {
  STRUCTST& st = m.sst;
  TRANSP& tr = m.tr;
  const Arr<float>& HBF = m.wb.HBF;
  const Arr<float>& THBF = m.wb.THBF;
  const Arr<float>& PSIB = m.sh.PSIB;
  const Arr<int>& CW = st.CWTYPE;
  const Arr<int>& IDBZ = st.IDBZ;
  const Arr<double>& SLIM = st.SLIM;
  const Arr<double>& Y = m.sh.Y;
  Arr<float>& Q = tr.QNET;
  const float GAMMA = m.cfg.GAMMA, AEQ = tr.AEQ;
  const float halfpi = 0.5f * m.pc.PI;
  const int NGRO = m.scfg.NGRO;
  const Arr<int>& IXG = m.scfg.IXG;
  Arr<float>& qby = m.lw.QST.QBYDB;  // handed to the lee update
  Arr<float>& qfb = m.lw.QST.QFB;
  int k = 1, lastg = 0, kg = 0;
  bool behindRight = false;
  for (int i = 1; i <= N + 1; ++i) {
    float q = Q(i);
    // Groin wall of the list: a diffracting groin passes the fraction PASSG.
    while (k <= NGRO && IXG(k) < i) ++k;
    if (k <= NGRO && IXG(k) == i) {
      if (diffGroin(std::abs(CW(i)))) q = q * st.PASSG(k);
      lastg = i;
      kg = k;
      ++k;
    }
    // Bypass at the tip where a breakwater lee begins.
    if (i > 1 && i <= N && !diffGroin(CW(i))) {
      int j = 0;
      if (std::abs(IDBZ(i)) == 1 && IDBZ(i - 1) == 0 && q > 0.0f) j = i;
      else if (IDBZ(i) == 0 && std::abs(IDBZ(i - 1)) == 1 && q < 0.0f) j = i - 1;
      if (j > 0) {
        const float d = static_cast<float>(SLIM(j) - 0.5 * (Y(i - 1) + Y(i)));
        const float h = d < 0.0f ? 0.0f : AEQ * std::pow(d, 0.667f);  // tip depth A d**0.667
        const float hb = 1.27f * HBF(i) / GAMMA;                       // breaking-zone depth
        float F = hb > 0.01f ? 1.0f - h / hb : 0.0f;
        if (h > hb) F = 0.0f;
        F = std::min(F, 1.0f);
        qby(i) = 0.5f * q * F;
        q = q - qby(i);
      }
    }
    // Waves from behind the shoreline take the neighbour's transport, times 1.1.
    const float a = THBF(i) - PSIB(i);
    float f = 1.1f;
    if (lastg == i && std::abs(CW(i)) == 1) f = 1.1f * st.PASSG(kg);
    if (a > halfpi && i > 1) {
      q = f * Q(i - 1);
    } else if (a < -halfpi && i <= N) {
      qfb(i) = f;
      behindRight = true;
    }
    Q(i) = q;
  }
  if (behindRight) {
    for (int i = N; i >= 1; --i) {
      const float a = THBF(i) - PSIB(i);
      if (a < -halfpi) Q(i) = qfb(i) * Q(i + 1);
    }
  }
}

// Lateral boundaries: the boundary cell moves by YMOVL (YMOVR) in the step.
void lateralBoundaries(Model& m, int N, int LMOVE, int RMOVE) {
  Arr<float>& Q = m.tr.QNET;
  const Arr<float>& DX = m.grid.DX;
  const Arr<float>& DTDEP = m.tr.DTDEP;
  if (LMOVE == 1) Q(1) = Q(2) + DX(1) * m.bc.YMOVL / DTDEP(1);
  if (RMOVE == 1) Q(N + 1) = Q(N) - DX(N) * m.bc.YMOVR / DTDEP(N);
}

// Breakwater lees: the lee update runs once per run of adjoining lees.
void leeUpdates(Model& m, int IS0) {
  const STRUCTST& st = m.sst;
  const int ndb = m.scfg.NDB;
  int kb = 1;
  while (kb <= ndb) {
    const int I1 = st.DBSEG(1, kb);
    int I2 = st.DBSEG(2, kb);
    while (kb + 1 <= ndb && st.DBSEG(1, kb + 1) == I2 + 1) {
      ++kb;
      I2 = st.DBSEG(2, kb);
    }
    DBLEE(m, IS0, I1, I2, m.lw.QST.QBYDB, m.lw.QST.DBWK);
    ++kb;
  }
}

// Rightward, leftward and gross transport.
void reportedTransport(Model& m, int N) {
  TRANSP& tr = m.tr;
  for (int i = 1; i <= N + 1; ++i) {
    const float q = tr.QNET(i);
    tr.QRIGHT(i) = q > 0.0f ? q : 0.0f;
    tr.QLEFT(i) = q <= 0.0f ? q : 0.0f;
    tr.QGROSS(i) = std::abs(q);
  }
}

}  // namespace

void QSTEP(Model& m, int& IS0, int LMOVE, int RMOVE) {
  const int N = m.grid.N;
  IS0 = 1;
  if (N < 1) return;
  startOfStep(m, N);
  gradientDifferences(m, N);
  waveTransport(m, N);
  wallRules(m, N);
  lateralBoundaries(m, N, LMOVE, RMOVE);
  bool inletsAfter = false;
  if (m.inl.INLETF == 1) {
    inletsAfter = inletEdges(m, m.tr.QNET, N);
    // The reservoirs have placed sand on their receiving cells. The lee update recomputes its
    // cells from the start-of-step shoreline, so that shoreline takes the placements in: the lee
    // then keeps them and its breakwater line is a ceiling for them too.
    if (m.scfg.NDB > 0)
      for (int i = 1; i <= N; ++i) m.tr.YOLD(i) = m.sh.Y(i);
  }
  UPDSW(m, IS0);  // shoreline update with the seawall floor
  if (inletsAfter) inletEdgesAfterUpdate(m, m.tr.QNET, N);
  leeUpdates(m, IS0);
  if (m.ev.NBP > 0) untakenRemovals(m, N);
  if (m.inl.INLETF == 1) inletReport(m, m.tr.QNET, N);
  reportedTransport(m, N);
}

}  // namespace tv
