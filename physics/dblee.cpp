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

struct Lee {
  Arr<float>& Q;
  const Arr<double>& YOLD;
  const Arr<double>& SLIM;
  const Arr<float>& DTDEP;
  const Arr<float>& DX;
  const Arr<double>& QRATE;
  int lo, hi;  // lowest and highest wall changed by the call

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
};

inline bool diffGroinWall(int c) { return c == 1 || c == 3; }

}  // namespace

void DBLEE(Model& m, int IS0, int I1, int I2) {
  const int N = m.grid.N;
  if (I1 < 1 || I2 > N || I1 > I2) return;  // a lee of no cells has nothing to treat
  IS0 = std::max(IS0, 1);
  Arr<float>& Q = m.tr.QNET;
  const Arr<float>& QBYDB = m.sst.QBYDB;
  const Arr<int>& CW = m.sst.CWTYPE;
  const Arr<float>& DX = m.grid.DX;
  const Arr<double>& SLIM = m.sst.SLIM;
  Arr<double>& Y = m.sh.Y;
  Arr<float>& cum = m.sst.DBWK;
  Lee L{Q, m.tr.YOLD, SLIM, m.tr.DTDEP, DX, m.tr.QRATE, I1, I2 + 1};
  // An inlet wall (an edge or interior wall of an inlet) carries what the reservoirs took, and an
  // inlet cell never moves: the spreading of a rest stops before it as before a groin.
  const Arr<int>& IC = m.sst.INLCELL;
  auto inletWall = [&](int w) { return (w >= 1 && w <= N && IC(w) == 1) || (w - 1 >= 1 && w - 1 <= N && IC(w - 1) == 1); };

  // 1. Second cut at the tips; both tips feeding the lee undo both cuts.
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

  // 2. Diffracting groins inside the lee.
  int v = 0, w = 0;
  for (int j = I1; j <= I2; ++j) {
    if (diffGroinWall(CW(j))) {
      if (v == 0) v = j;
      w = j;
    }
  }

  // Last cell of the left receiving reach. Without a diffracting groin each tip's reach ends at
  // the middle of the lee, the middle cell of an odd lee belonging to either reach: only one tip
  // ever places (both feeding the lee undo both cuts), so the two reaches never meet.
  int a;
  if (v > 0) a = v - 1;
  else a = (CW(I2 + 1) == 0) ? (I1 + I2) / 2 : I2;
  a = std::max(a, I1);

  // 3. Placement from the left.
  float RL = BL;
  if (CW(I1) == 0 && BL > 0.0f) {
    float Z = 0.0f, len = 0.0f;
    for (int j = I1; j <= a; ++j) {
      Z += L.room(j);
      len += DX(j);
    }
    const float P = std::min(BL, Z);
    // cum(j) = DX(j) + ... + DX(a)
    cum(a) = DX(a);
    for (int j = a - 1; j >= I1 + 1; --j) cum(j) = DX(j) + cum(j + 1);
    Q(I1) = Q(I1) + P;
    for (int j = I1 + 1; j <= a; ++j) Q(j) = Q(j) + P * cum(j) / len;
    RL = BL + (BL - P);
  }

  // 4. Placement from the right, in mirror image.
  float RR = BR;
  if (CW(I2 + 1) == 0 && BR < 0.0f) {
    int b;
    if (w > 0) b = w;
    else b = (CW(I1) == 0) ? (I1 + I2 + 1) / 2 : I1;
    b = std::min(b, I2);
    float W = 0.0f, len = 0.0f;
    for (int j = I2; j >= b; --j) {  // from the tip, as on the left
      W += L.room(j);
      len += DX(j);
    }
    const float P = std::min(std::fabs(BR), W);
    // cum(j) = DX(b) + ... + DX(j-1)
    if (b + 1 <= I2) cum(b + 1) = DX(b);
    for (int j = b + 2; j <= I2; ++j) cum(j) = cum(j - 1) + DX(j - 1);
    Q(I2 + 1) = Q(I2 + 1) - P;
    for (int j = b + 1; j <= I2; ++j) Q(j) = Q(j) - P * cum(j) / len;
    RR = BR - (std::fabs(BR) - P);
  }

  // 5. Transport limit in the lee: the breakwater line is a ceiling for the start-of-step
  // shoreline moved by the step's transport.
  {
    int mm = std::max(IS0, I1);
    int s = (I1 <= IS0) ? IS0 : I1 - 1;
    auto sweep = [&](int from, int to) {
      for (int j = from; j >= to; --j)
        if (j >= I1 && L.plain(j) > SLIM(j)) L.cutLeftInflow(j);
    };
    while (mm <= I2) {
      int start;
      if (Q(mm) < 0.0f && Q(mm + 1) <= 0.0f) {
        // a. Leftward cell: the inflow from the right is cut.
        if (L.plain(mm) > SLIM(mm)) {
          Q(mm + 1) = Q(mm) - L.fill(mm);
          L.mark(mm + 1);
        }
        s = mm + 1;
        ++mm;
        continue;
      }
      if (Q(mm) < 0.0f) {
        // b. Divergent cell.
        s = mm;
        if (mm == I2) break;
        if (mm + 1 == I2) {
          sweep(I2, mm);
          break;
        }
        start = mm + 1;
      } else {
        start = mm;
      }
      // c. Rightward stretch up to its convergent cell, or to the end of the lee.
      int e = start;
      while (e < I2 && Q(e + 1) >= 0.0f) ++e;
      if (Q(e + 1) < 0.0f) {
        if (L.plain(e) > SLIM(e)) {
          // f = DX (SLIM - YOLD) / (DTDEP (Q(e) - Q(e+1))), from the uncut values
          const float f = DX(e) * static_cast<float>(SLIM(e) - L.YOLD(e)) / (L.DTDEP(e) * (Q(e) - Q(e + 1)));
          Q(e) = f * Q(e);
          Q(e + 1) = f * Q(e + 1);
          L.mark(e);
          L.mark(e + 1);
        }
      } else if (L.plain(I2) > SLIM(I2)) {
        L.cutLeftInflow(I2);
      }
      // d. Sweep back over the stretch.
      sweep(e - 1, s);
      mm = e + 1;
    }
  }

  // 6. The rests pass the lee.
  for (int j = I1; j <= I2 + 1; ++j) Q(j) = Q(j) + (RL + RR);  // the rests first: mirror-exact

  // 7. The left-moving rest is spread onto the beach left of the lee.
  if (I1 > 1) {
    const float gL = static_cast<float>(SLIM(I1) - Y(I1 - 1));
    int k = 0;
    float sum = 0.0f;
    for (int c = I1 - 1; c >= IS0; --c) {
      sum += DX(c);
      if (sum > gL) break;
      ++k;
    }
    const int low = std::max(IS0, I1 - k - 1);
    int h = low;
    for (int c = I1 - 1; c >= low; --c) {
      if (std::abs(CW(c)) == 1 || inletWall(c) || Y(c) >= SLIM(c)) {
        h = c;
        break;
      }
    }
    const int d = I1 - h;
    if (h > 1) {
      for (int kk = 1; kk <= d; ++kk) {
        const float add = RR * static_cast<float>(d - kk) / static_cast<float>(d);
        Q(I1 - kk) = Q(I1 - kk) + add;
        if (add != 0.0f) L.mark(I1 - kk);  // a wall that gets nothing is not changed
      }
    }
  }

  // 8. The right-moving rest is spread onto the beach right of the lee.
  if (I2 < N) {
    const float gR = static_cast<float>(SLIM(I2) - Y(I2 + 1));
    int k = 0;
    float sum = 0.0f;
    for (int c = I2 + 1; c <= N; ++c) {
      sum += DX(c);
      if (sum > gR) break;
      ++k;
    }
    const int high = std::min(N, I2 + k + 1);
    int e = high;
    // The mirror of the left side: the reach ends at the first cell whose right wall (the wall
    // away from the lee) carries a groin or belongs to an inlet, so nothing is spread through it.
    for (int c = I2 + 1; c <= high; ++c) {
      if (std::abs(CW(c + 1)) == 1 || inletWall(c + 1) || Y(c) >= SLIM(c)) {
        e = c;
        break;
      }
    }
    const int f = e - I2;
    for (int kk = 1; kk <= f - 1; ++kk) {
      const float add = RL * static_cast<float>(f - kk) / static_cast<float>(f);
      Q(I2 + 1 + kk) = Q(I2 + 1 + kk) + add;
      if (add != 0.0f) L.mark(I2 + 1 + kk);
    }
  }

  // 9. Final shoreline of every cell next to a changed wall, from the start of the step: cells
  // lo-1 (left of the lowest changed wall) to hi (right of the highest). A cell beyond them kept
  // both its walls and keeps its update, with its seawall floor. No wall of an inlet cell has
  // changed, and an inlet cell keeps its place, as in the plain update.
  const int c0 = std::max(IS0, L.lo - 1);
  const int c1 = std::min(N, L.hi);
  for (int j = c0; j <= c1; ++j)
    if (IC(j) != 1) Y(j) = L.plain(j);
}

}  // namespace tv
