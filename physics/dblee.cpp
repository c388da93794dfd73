// Shoreline update in the lee of a detached breakwater, or of a run of adjoining breakwaters,
// after the plain update of the whole shoreline. The sand that bypasses a tip is placed in the
// lee within the room left below the breakwater line (each cell of the receiving reach in
// proportion to its length), the rest passes the lee and is spread onto the beach beyond it; the
// transport inside the lee is cut so that no cell is pushed past its breakwater line; every cell
// whose wall transports changed is updated again from the shoreline at the start of the step.
#include "physics/dblee.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tv {

namespace {

// One side of the lee: dir +1 for the left tip (wall I1, sand moving right into the lee, cells
// I1, I1+1, ... from the tip), -1 for the right tip (wall I2+1, cells I2, I2-1, ...).
struct Side {
  int dir;
  int tipWall;  // the tip wall of this side
  int tipCell;  // the lee cell at the tip
  // The wall of cell c on the side of the tip, and the one on the far side.
  int nearWall(int c) const { return dir > 0 ? c : c + 1; }
  int farWall(int c) const { return dir > 0 ? c + 1 : c; }
};

struct Lee {
  Model& m;
  Arr<float>& Q;
  const Arr<double>& YOLD;
  const Arr<double>& SLIM;
  const Arr<float>& DTDEP;
  const Arr<float>& DX;
  const Arr<double>& QRATE;
  const Arr<int>& CW;
  const Arr<int>& IC;
  Arr<float>& cum;  // cumulative placement shares per wall
  int N, IS0, I1, I2;
  int lo, hi;  // lowest and highest wall changed by the call

  Side left() const { return {+1, I1, I1}; }
  Side right() const { return {-1, I2 + 1, I2}; }

  // Yp = YOLD - (DTDEP/DX)(Q(j+1) - Q(j)) + DTDEP QRATE: divergence in single precision.
  double plain(int j) const {
    const float div = (DTDEP(j) / DX(j)) * (Q(j + 1) - Q(j));
    return YOLD(j) - static_cast<double>(div) + static_cast<double>(DTDEP(j)) * QRATE(j);
  }
  // Transport that fills cell j to its breakwater line in one step: DX (SLIM - YOLD) / DTDEP.
  float fill(int j) const { return DX(j) * static_cast<float>(SLIM(j) - YOLD(j)) / DTDEP(j); }
  // Room of cell j, R = (SLIM - YOLD) DX / DTDEP, formed in double precision.
  float room(int j) const {
    return static_cast<float>((SLIM(j) - YOLD(j)) * static_cast<double>(DX(j)) / static_cast<double>(DTDEP(j)));
  }
  void mark(int w) {
    lo = std::min(lo, w);
    hi = std::max(hi, w);
  }
  // The inflow from the left of cell j is cut so that the cell just reaches its line.
  void cutLeftInflow(int j) {
    Q(j) = Q(j + 1) + fill(j);
    mark(j);
  }
  // An inlet wall (an edge or interior wall of an inlet) carries what the reservoirs took, and an
  // inlet cell never moves: the spreading of a rest stops before it as before a groin.
  bool inletWall(int w) const {
    return (w >= 1 && w <= N && IC(w) == 1) || (w - 1 >= 1 && w - 1 <= N && IC(w - 1) == 1);
  }

  // Last cell of the receiving reach of a tip. A diffracting groin inside the lee ends it before
  // the groin nearest the tip (g, the first or the last of them); without one each tip's reach
  // ends at the middle of the lee, the middle cell of an odd lee belonging to either reach: only
  // one tip ever places (both feeding the lee undo both cuts), so the two reaches never meet. A
  // tip facing a structure-coded far tip takes the whole lee.
  int reachEnd(const Side& s, int g) const {
    const Side o = s.dir > 0 ? right() : left();
    int e;
    if (g > 0) e = s.dir > 0 ? g - 1 : g;
    else if (CW(o.tipWall) == 0) e = s.dir > 0 ? (I1 + I2) / 2 : (I1 + I2 + 1) / 2;
    else e = o.tipCell;
    return s.dir > 0 ? std::max(e, s.tipCell) : std::min(e, s.tipCell);
  }

  // Placement of the bypass B of a tip over its reach of cells from the tip to `end`: the room
  // Z of the reach (summed from the tip) takes at most |B|, each cell in proportion to its
  // length; the walls inside the reach carry the shares of the cells beyond them. Returns the
  // rest that passes the lee, B + (B - P) in the direction of B.
  float place(const Side& s, int end, float B) {
    if (!(CW(s.tipWall) == 0 && static_cast<float>(s.dir) * B > 0.0f)) return B;
    float Z = 0.0f, len = 0.0f;
    for (int j = s.tipCell;; j += s.dir) {
      Z += room(j);
      len += DX(j);
      if (j == end) break;
    }
    const float mag = std::fabs(B);
    const float P = std::min(mag, Z);
    // cum(w) = the lengths of the reach's cells beyond the wall w, added from the far end.
    float acc = 0.0f;
    for (int c = end; c != s.tipCell; c -= s.dir) {
      acc = acc + DX(c);
      cum(s.nearWall(c)) = acc;
    }
    const float Ps = static_cast<float>(s.dir) * P;
    Q(s.tipWall) = Q(s.tipWall) + Ps;
    for (int c = end; c != s.tipCell; c -= s.dir) Q(s.nearWall(c)) = Q(s.nearWall(c)) + Ps * cum(s.nearWall(c)) / len;
    return static_cast<float>(s.dir) * (mag + (mag - P));
  }

  // Spreading of the rest R that leaves the lee on side s onto the beach beyond it: the reach is
  // the cells whose summed lengths stay within the gap between the breakwater line at the lee's
  // end and the shoreline just outside, and one more; it ends early at the first cell whose wall
  // away from the lee carries a groin or belongs to an inlet, that has reached its line, or that
  // lies next to a cell of another lee (the lees are treated one after another, so sand spread
  // into another lee would meet its transport limit on one coast and not on its mirror). Each
  // of the n cells of the reach receives |R| / n; the walls between them carry the rest of R.
  // A reach that reaches the grid's end cell (1 or N) spreads nothing: the rest stays in the first
  // cell outside the lee.
  void spread(const Side& s, float R) {
    const int o = s.tipCell - s.dir;  // the first cell outside the lee
    if (o < 1 || o > N) return;
    const int limit = s.dir > 0 ? IS0 : N;  // the far end of the reach's beach
    const float gap = static_cast<float>(SLIM(s.tipCell) - m.sh.Y(o));
    int k = 0;
    float sum = 0.0f;
    for (int c = o; s.dir > 0 ? c >= limit : c <= limit; c -= s.dir) {
      sum += DX(c);
      if (sum > gap) break;
      ++k;
    }
    const int last = s.dir > 0 ? std::max(IS0, o - k) : std::min(N, o + k);
    int e = last;
    for (int c = o; s.dir > 0 ? c >= last : c <= last; c -= s.dir) {
      const int away = s.dir > 0 ? c : c + 1;
      const int beyond = c - s.dir;
      const bool lee = beyond >= 1 && beyond <= N && m.sst.IDBZ(beyond) != 0;
      if (std::abs(CW(away)) == 1 || inletWall(away) || m.sh.Y(c) >= SLIM(c) || lee) {
        e = c;
        break;
      }
    }
    if (s.dir > 0 ? e <= 1 : e >= N) return;
    const int n = std::abs(e - s.tipCell);
    for (int kk = 1; kk <= n - 1; ++kk) {
      const int wall = s.tipWall - s.dir * kk;
      const float add = R * static_cast<float>(n - kk) / static_cast<float>(n);
      Q(wall) = Q(wall) + add;
      if (add != 0.0f) mark(wall);  // a wall that gets nothing is not changed
    }
  }

  // Transport limit in the lee: the breakwater line is a ceiling for the start-of-step shoreline
  // moved by the step's transport; cells are visited in the direction of transport.
  void limit() {
    int mm = std::max(IS0, I1);
    int s = (I1 <= IS0) ? IS0 : I1 - 1;
    auto sweep = [&](int from, int to) {
      for (int j = from; j >= to; --j)
        if (j >= I1 && plain(j) > SLIM(j)) cutLeftInflow(j);
    };
    // A cell whose only transport is sand arriving from the right (no transport at its left
    // wall) is a leftward cell, as one with sand arriving only from the left belongs to a
    // rightward stretch: both are cut at their inflow alike.
    // The cut of a convergent cell already past its line turns both its walls to carry sand out
    // of it; the cell beyond its right wall is then taken by that wall as it was before the cut
    // (turnedWall, turnedQ), as the sweep back takes the cell beyond its left wall.
    int turnedWall = 0;
    float turnedQ = 0.0f;
    auto left = [&](int j) { return j == turnedWall ? turnedQ : Q(j); };
    auto leftward = [&](int j) {
      return (left(j) < 0.0f && Q(j + 1) <= 0.0f) || (left(j) == 0.0f && Q(j + 1) < 0.0f);
    };
    // The inflow from the right of cells from..to is cut, from the left.
    auto cutRightInflows = [&](int from, int to) {
      for (int j = from; j <= to; ++j) {
        if (plain(j) > SLIM(j)) {
          Q(j + 1) = Q(j) - fill(j);
          mark(j + 1);
        }
      }
    };
    // Cells j..I2 whose walls carry no transport, with transport on their left (j > I1): as
    // such cells from the lee's start pass what lies beyond their line out through the first tip,
    // these pass it out through the end tip, cut like leftward cells.
    auto stillToEnd = [&](int j) {
      if (j <= I1) return false;
      for (int w = j; w <= I2 + 1; ++w)
        if (Q(w) != 0.0f) return false;
      return true;
    };
    while (mm <= I2) {
      if (stillToEnd(mm)) {
        cutRightInflows(mm, I2);
        break;
      }
      int start;
      if (leftward(mm)) {
        // A run of leftward cells, and the still cells to the end beyond it, as they are before
        // the run's cuts (a rightward stretch is taken so too): the inflow of each from the right
        // is cut.
        int r = mm;
        while (r < I2 && leftward(r + 1)) ++r;
        const bool still = stillToEnd(r + 1);
        cutRightInflows(mm, still ? I2 : r);
        if (still) break;
        s = r + 1;
        mm = r + 1;
        continue;
      }
      if (left(mm) < 0.0f) {
        // Divergent cell: sand leaves it over both walls, so it has no inflow to cut, and the
        // sweep back over the stretch beyond it stops before it, as it never reaches a divergent
        // last cell of the lee (a source placing sand on it can take it past its line).
        s = mm + 1;
        if (mm == I2) break;
        start = mm + 1;
      } else {
        start = mm;
      }
      // Rightward stretch up to its convergent cell, or to the end of the lee.
      int e = start;
      while (e < I2 && Q(e + 1) >= 0.0f && !leftward(e + 1) && !stillToEnd(e + 1)) ++e;
      if (Q(e + 1) < 0.0f) {
        if (plain(e) > SLIM(e)) {
          // f = DX (SLIM - YOLD) / (DTDEP (Q(e) - Q(e+1))), from the uncut values
          const float f = DX(e) * static_cast<float>(SLIM(e) - YOLD(e)) / (DTDEP(e) * (Q(e) - Q(e + 1)));
          if (f < 0.0f) {
            turnedWall = e + 1;
            turnedQ = Q(e + 1);
          }
          Q(e) = f * Q(e);
          Q(e + 1) = f * Q(e + 1);
          mark(e);
          mark(e + 1);
        }
      } else if (plain(e) > SLIM(e)) {  // the end of the lee, or a leftward cell next
        cutLeftInflow(e);
      }
      // Sweep back over the stretch.
      sweep(e - 1, s);
      mm = e + 1;
    }
  }
};

inline bool diffGroinWall(int c) { return c == 1 || c == 3; }

}  // namespace

void DBLEE(Model& m, int IS0, int I1, int I2, const Arr<float>& QBYDB, Arr<float>& DBWK) {
  const int N = m.grid.N;
  if (I1 < 1 || I2 > N || I1 > I2) return;  // a lee of no cells has nothing to treat
  Arr<float>& Q = m.tr.QNET;
  const Arr<int>& CW = m.sst.CWTYPE;
  Lee L{m, Q, m.tr.YOLD, m.sst.SLIM, m.tr.DTDEP, m.grid.DX, m.tr.QRATE, CW, m.sst.INLCELL, DBWK,
        N, std::max(IS0, 1), I1, I2, I1, I2 + 1};

  // Second cut at the tips; both tips feeding the lee undo both cuts.
  float BL = QBYDB(I1);
  float BR = QBYDB(I2 + 1);
  Q(I1) = Q(I1) - BL;
  Q(I2 + 1) = Q(I2 + 1) - BR;
  if (BL > 0.0f && BR < 0.0f) {
    Q(I1) = Q(I1) + BL;
    Q(I2 + 1) = Q(I2 + 1) + BR;
    BL = 0.0f;
    BR = 0.0f;
  }

  // Diffracting groins inside the lee: the first (v) and the last (w).
  int v = 0, w = 0;
  for (int j = I1; j <= I2; ++j) {
    if (diffGroinWall(CW(j))) {
      if (v == 0) v = j;
      w = j;
    }
  }

  // Placement from either tip; the rests pass the lee and are spread beyond it, the
  // left-moving rest on the left, the right-moving one on the right.
  const Side left = L.left(), right = L.right();
  const float RL = L.place(left, L.reachEnd(left, v), BL);
  const float RR = L.place(right, L.reachEnd(right, w), BR);
  L.limit();
  for (int j = I1; j <= I2 + 1; ++j) Q(j) = Q(j) + (RL + RR);  // the rests first: mirror-exact
  L.spread(left, RR);
  L.spread(right, RL);

  // Final shoreline of every cell next to a changed wall, from the start of the step: cells
  // lo-1 (left of the lowest changed wall) to hi (right of the highest). A cell beyond them kept
  // both its walls and keeps its update, with its seawall floor. No wall of an inlet cell has
  // changed, and an inlet cell keeps its place, as in the plain update.
  const int c0 = std::max(L.IS0, L.lo - 1);
  const int c1 = std::min(N, L.hi);
  for (int j = c0; j <= c1; ++j) {
    if (L.IC(j) == 1) continue;
    m.sh.Y(j) = L.plain(j);
    m.tr.QSNKREST(j) = 0.0f;  // the cell takes its whole source/sink again
  }
}

}  // namespace tv
