// Shoreline update with seawalls. Every cell of the update reach advances by one explicit step,
// Yp = Y - (DTDEP/DX)(Q(m+1) - Q(m)) + DTDEP QRATE, and is held at its seawall line YSW where it
// would cross it; the transport leaving a held cell is cut to what the cell can give, and the cut
// travels downdrift with the sand, so cells are visited in the direction of transport. When no
// cell of the reach would cross its seawall and no inlet cell lies in it, no cut can arise and
// the update is the plain one everywhere; that common case runs as one loop over the cells.
#include "physics/updsw.h"

#include <algorithm>

namespace tv {

namespace {

struct Upd {
  Arr<double>& Y;
  Arr<float>& Q;
  const Arr<float>& DTDEP;
  const Arr<float>& DX;
  const Arr<double>& QRATE;
  const Arr<double>& YSW;
  const Arr<int>& INLCELL;
  Arr<float>& REST;  // the removal a held cell could not take, per cell (m3/s)

  // The source/sink of a held cell enters its cut: the cell gives what it holds above its
  // seawall plus what its source adds, or less what its removal takes. A removal larger than
  // what the cell has to give would turn the cut transport around; it takes what there is and
  // the rest, which never left the beach, is noted in QSNKREST: the transport step takes it
  // back from the cell's booked removals unless the lee update recomputes the cell.
  // Returns DX QRATE, the cell's source/sink as a transport (0 without one).
  float source(int m) const { return QRATE(m) != 0.0 ? static_cast<float>(DX(m) * QRATE(m)) : 0.0f; }
  // Gives back the part `rest` (m3/s, > 0) of cell m's removal that the cut could not take.
  void unbook(int m, float rest) { REST(m) = REST(m) + rest; }

  // The floor of cell m in this step: its seawall line, or where it lies when it is already
  // landward of the line (the lee update can leave a cell beside a lee there). Such a cell
  // erodes no further and is not drawn back to the line by the sand of its neighbours: the cut
  // then never turns a transport around, so that the cells visited in the direction of
  // transport are the same from either end of the coast.
  double floorAt(int m) const { return Y(m) < YSW(m) ? Y(m) : YSW(m); }

  // Yp = Y - (DTDEP/DX)(Q(m+1) - Q(m)) + DTDEP QRATE: the divergence term in single precision,
  // the source/sink term in double precision.
  double plain(int m) const {
    const float div = (DTDEP(m) / DX(m)) * (Q(m + 1) - Q(m));
    return Y(m) - static_cast<double>(div) + static_cast<double>(DTDEP(m)) * QRATE(m);
  }

  // DX (YSW - Y0) / DTDEP, the sand a held cell is given (or gives) to stand on its seawall, in
  // double precision from the positions the cell is set to, so that the transport booked at its
  // wall moves the volume the cell's position moves.
  double heldGive(int m, double ysw, double y0) const {
    return static_cast<double>(DX(m)) * (ysw - y0) / static_cast<double>(DTDEP(m));
  }

  // Cell with rightward transport on both walls: Q(m+1) = Q(m) - DX (YSW - Y0) / DTDEP when held.
  void right(int m) {
    if (INLCELL(m) == 1) return;
    const double y0 = Y(m);
    const double ysw = floorAt(m);
    const double yp = plain(m);
    Y(m) = yp;
    if (yp < ysw) {
      Y(m) = ysw;
      const double give = heldGive(m, ysw, y0);
      const float src = source(m);
      if (src == 0.0f) {
        Q(m + 1) = static_cast<float>(static_cast<double>(Q(m)) - give);
        return;
      }
      // Q(m+1) = Q(m) + DX QRATE - DX (YSW - Y0) / DTDEP, not below 0 through a removal
      float q = static_cast<float>(static_cast<double>(Q(m) + src) - give);
      if (src < 0.0f && q < 0.0f) {
        const float rest = std::min(-q, -src);
        unbook(m, rest);
        q += rest;
      }
      Q(m + 1) = q;
    }
  }

  // Divergent cell (leftward on its left wall, rightward on its right wall): both outflows are
  // scaled by s = DX (Y0 - YSW) / (DTDEP (Q(e+1) - Q(e))) when held.
  // A cell whose right wall carries no transport gives only to its left: it is cut as a cell of
  // the leftward run, the mirror image of a rightward cell whose left wall carries none.
  void divergent(int e) {
    if (Q(e + 1) == 0.0f) {
      left(e);
      return;
    }
    if (INLCELL(e) == 1) return;
    const double y0 = Y(e);
    const double ysw = floorAt(e);
    const double yp = plain(e);
    Y(e) = yp;
    if (yp < ysw) {
      Y(e) = ysw;
      const float src = source(e);
      float s;
      if (src == 0.0f) {
        s = static_cast<float>(-heldGive(e, ysw, y0) / static_cast<double>(Q(e + 1) - Q(e)));
      } else {
        // s = (DX (Y0 - YSW) / DTDEP + DX QRATE) / (Q(e+1) - Q(e)), not below 0 through a removal
        float avail = static_cast<float>(-heldGive(e, ysw, y0) + static_cast<double>(src));
        if (src < 0.0f && avail < 0.0f) {
          const float rest = std::min(-avail, -src);
          unbook(e, rest);
          avail += rest;
        }
        s = avail / (Q(e + 1) - Q(e));
      }
      Q(e) = s * Q(e);
      Q(e + 1) = s * Q(e + 1);
    }
  }

  // Cell where rightward and leftward transport meet: it gains from both walls, and both walls
  // carry sand the cells beside have already given or taken, so neither may change. Only a
  // removal can take it below its seawall: it is held there and the part of the removal it had
  // no sand for is given back. Without a removal it is the first cell of the leftward run.
  void meeting(int b) {
    if (INLCELL(b) == 1) return;
    const float src = source(b);
    if (!(src < 0.0f)) {
      left(b);
      return;
    }
    const double y0 = Y(b);
    const double yp = plain(b);
    Y(b) = yp;
    if (yp < YSW(b)) {
      Y(b) = YSW(b);
      const double give = heldGive(b, YSW(b), y0);
      // Q(b) - Q(b+1) + DX QRATE - DX (YSW - Y0) / DTDEP: what the removal found, short of it
      const float q = static_cast<float>(static_cast<double>(Q(b) - Q(b + 1) + src) - give);
      if (q < 0.0f) unbook(b, std::min(-q, -src));
    }
  }

  // Cell of a leftward run: Q(j) = Q(j+1) + DX (YSW - Y0) / DTDEP when held.
  void left(int j) {
    if (INLCELL(j) == 1) return;
    const double y0 = Y(j);
    const double ysw = floorAt(j);
    const double yp = plain(j);
    Y(j) = yp;
    if (yp < ysw) {
      Y(j) = ysw;
      const double give = heldGive(j, ysw, y0);
      const float src = source(j);
      if (src == 0.0f) {
        Q(j) = static_cast<float>(static_cast<double>(Q(j + 1)) + give);
        return;
      }
      // Q(j) = Q(j+1) - DX QRATE + DX (YSW - Y0) / DTDEP, not above 0 through a removal: the
      // terms taken in the order of the rightward cell's, so that both directions round alike
      float q = static_cast<float>(static_cast<double>(Q(j + 1) - src) + give);
      if (src < 0.0f && q > 0.0f) {
        const float rest = std::min(q, -src);
        unbook(j, rest);
        q -= rest;
      }
      Q(j) = q;
    }
  }
};

}  // namespace

void UPDSW(Model& m, int IS0) {
  const int N = m.grid.N;
  const int lo = std::max({IS0, m.grid.ISWLO, 1});
  const int hi = std::min(m.grid.ISWHI, N);
  if (lo > hi) return;
  Upd u{m.sh.Y,  m.tr.QNET,    m.tr.DTDEP,  m.grid.DX, m.tr.QRATE,
        m.sst.YSW, m.sst.INLCELL, m.tr.QSNKREST};

  // Common case: nothing crosses its seawall and no inlet lies in the reach.
  bool ordered = false;
  for (int c = lo; c <= hi; ++c) ordered |= int(u.plain(c) < u.floorAt(c)) | int(u.INLCELL(c) == 1);
  if (!ordered) {
    for (int c = lo; c <= hi; ++c) u.Y(c) = u.plain(c);
    return;
  }

  Arr<float>& Q = u.Q;
  int c = lo;
  while (c <= hi) {
    if (Q(c) >= 0.0f && Q(c + 1) >= 0.0f) {  // rightward cell
      u.right(c);
      ++c;
      continue;
    }
    int b, start;
    if (Q(c) >= 0.0f) {  // receives sand from both walls: a leftward run begins to its right
      if (c == hi) {     // last cell of the reach: plain update, no seawall test
        if (u.INLCELL(c) != 1) u.Y(c) = u.plain(c);
        ++c;
        continue;
      }
      b = c;
      start = c + 1;
    } else {
      // Leftward transport on the left wall: the first cell of the reach, or a cell reached
      // after a cut made its left wall leftward. Either way a leftward run starts here.
      b = c;
      start = c;
    }
    int e = start;
    while (e <= hi && Q(e + 1) < 0.0f) ++e;
    // The run's last cell: divergent, or the end of the reach.
    const int last = std::min(e, hi);
    if (e <= hi) u.divergent(e);
    else u.left(hi);  // the run reaches the end of the reach
    for (int j = last - 1; j > b; --j) u.left(j);
    if (start > b) u.meeting(b);
    else if (b < last) u.left(b);
    c = last + 1;
  }
}

}  // namespace tv
