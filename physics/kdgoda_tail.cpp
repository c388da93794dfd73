// The far walls of a sweep proved clamped as one run. Far from the tips the gap correction turns
// every wall's coefficient into exactly 1 (beyond the structure's own length into the
// compartment) or 0 (behind the structure), whatever its iteration gives. gapClampedBox proves
// this for a whole run of walls from four corners: the run's distances from the source lie
// between those of its two end walls (the cell widths are positive, so the distances grow along
// the pass), and every DY its iteration can form lies between the DYs of the least and the
// largest shoreline of the run at the working coefficients 0 and 1. A shorter run at the same end
// lies in a smaller box, so the longest run proved is found by bisection; the shoreline bounds
// of any run come from tables formed once per diffraction pass.
#include "physics/kdgoda_tail.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>

#include "physics/kdgoda_rays.h"

namespace tv {

namespace {

int levelOf(int len) { return static_cast<int>(std::bit_width(static_cast<unsigned>(len))) - 1; }

// The tables of the shoreline bounds (TYMN, TYMX over the walls as the sweep reads them, TCMX over
// the cells), each level the bounds of twice the walls of the level below. They hold only when
// every shoreline is finite and every cell width positive (TOK).
void formTables(Model& m) {
  KDGWK& kw = m.kdw;
  kw.TBUILT = true;
  kw.TOK = false;
  const int N = m.grid.N, NW = N + 1;
  const Arr<double>& Y = m.sh.Y;
  if (N < 1 || kw.TYMN.ihi() < NW || kw.TCMX.ihi() < N) return;
  bool ok = true;
  for (int i = 1; i <= N; ++i) ok = ok && std::isfinite(Y(i)) && m.grid.DX(i) > 0.0f && std::isfinite(m.grid.DX(i));
  if (!ok) return;
  for (int i = 1; i <= NW; ++i) {
    // the shoreline at wall i as the sweep reads it from its first wall 1 (kdShoreAt)
    const float ys = i == 1 ? static_cast<float>(Y(1)) : i == NW ? static_cast<float>(Y(N))
                                                                 : static_cast<float>((Y(i - 1) + Y(i)) / 2.0);
    kw.TYMN(i, 0) = ys;
    kw.TYMX(i, 0) = ys;
  }
  for (int i = 1; i <= N; ++i) kw.TCMX(i, 0) = Y(i);
  for (int l = 1; l <= kw.TYMN.jhi() && (1 << l) <= NW; ++l) {
    const int h = 1 << (l - 1);
    for (int i = 1; i + 2 * h - 1 <= NW; ++i) {
      kw.TYMN(i, l) = std::min(kw.TYMN(i, l - 1), kw.TYMN(i + h, l - 1));
      kw.TYMX(i, l) = std::max(kw.TYMX(i, l - 1), kw.TYMX(i + h, l - 1));
    }
    for (int i = 1; i + 2 * h - 1 <= N; ++i) kw.TCMX(i, l) = std::max(kw.TCMX(i, l - 1), kw.TCMX(i + h, l - 1));
  }
  kw.TOK = true;
}

void shoreBounds(const KDGWK& kw, int lo, int hi, float& ymn, float& ymx) {
  const int l = levelOf(hi - lo + 1), r = hi - (1 << l) + 1;
  ymn = std::min(kw.TYMN(lo, l), kw.TYMN(r, l));
  ymx = std::max(kw.TYMX(lo, l), kw.TYMX(r, l));
}
double cellMax(const KDGWK& kw, int lo, int hi) {
  const int l = levelOf(hi - lo + 1);
  return std::max(kw.TCMX(lo, l), kw.TCMX(hi - (1 << l) + 1, l));
}

// Any of the ordered walls w[0..n-1] in lo..hi.
bool anyIn(const int* w, int n, int lo, int hi) {
  const int* p = std::lower_bound(w, w + n, lo);
  return p != w + n && *p <= hi;
}

// Whether the walls lo..hi of a pass can hold a run: every one of them would be iterated by the
// walk (no breakwater-line stop, diffracting groin, inlet wall or attached-end mark among them,
// or next to them where the walk reads a neighbour).
bool plainWalls(const Model& m, const KdCall& c, int lo, int hi) {
  const KDGWK& kw = m.kdw;
  if (anyIn(kw.LNW.data(), kw.NLNW, lo - 1, hi)) return false;
  if (anyIn(kw.GRW.data(), kw.NGRW, lo, hi)) return false;
  if (anyIn(m.sst.INLWALL.data(), m.sst.NINLW, lo, hi)) return false;
  if (c.side == 2 && kw.MKLO <= kw.MKHI && kw.MKLO <= hi && kw.MKHI >= lo) return false;
  return true;
}

}  // namespace

int kdTailSign(const Model& m, const KDARGS& a, const KdCall& c, int lo, int hi, int pass) {
  const KDGWK& kw = m.kdw;
  const float xa = kw.XW(lo, c.J), xb = kw.XW(hi, c.J);
  float ymn = 0.0f, ymx = 0.0f;
  shoreBounds(kw, lo, hi, ymn, ymx);
  // DY = (ysrc - ys) share, each factor rounded monotonically: between its corners when the share
  // of the tip depth is positive at both working coefficients (and the distance then positive).
  const float s0 = depthShare(c.HT * 0.0f, c.GAMMA, a.DTIP), s1 = depthShare(c.HT * 1.0f, c.GAMMA, a.DTIP);
  if (!(s0 > 0.0f && s1 > 0.0f && std::isfinite(s0) && std::isfinite(s1))) return 0;
  const float d[4] = {iterDy(c.ysrc, ymn, c.HT, 0.0f, c.GAMMA, a.DTIP), iterDy(c.ysrc, ymn, c.HT, 1.0f, c.GAMMA, a.DTIP),
                      iterDy(c.ysrc, ymx, c.HT, 0.0f, c.GAMMA, a.DTIP), iterDy(c.ysrc, ymx, c.HT, 1.0f, c.GAMMA, a.DTIP)};
  const float dlo = std::min({d[0], d[1], d[2], d[3]}), dhi = std::max({d[0], d[1], d[2], d[3]});
  const int s = gapClampedBox(std::min(xa, xb), std::max(xa, xb), dlo, dhi, c.tanTip, c.B, c.side);
  if (s == 0) return 0;
  // The near-shore blend reaches the walls of the pass into the compartment: none of the run may
  // lie within half a wave length of the tip's distance (the distance is least at the largest
  // shoreline of the cells it is taken from).
  const bool blended = (c.side == 1 && pass == 1) || (c.side == 2 && pass == 2);
  const float L2 = 0.5f * m.dw.LTIP(c.J);
  if (blended && L2 > 0.0f) {
    const int clo = c.side == 1 ? std::min(lo, c.N) : std::max(lo - 1, 1);
    const int chi = c.side == 1 ? std::min(hi, c.N) : std::max(hi - 1, 1);
    const float D = static_cast<float>(std::max(0.0, static_cast<double>(c.ysrc) - cellMax(kw, clo, chi)));
    if (!(D > L2)) return 0;
  }
  return s;
}

namespace {

// The longest run proved at the far end e of pass `pass`, beyond the start wall: returns its wall
// nearest the start, with the run's sign in sign (0: not even e is proved). A run from a wall
// nearer the start lies in a larger box, so the walls whose run is proved are those from some
// wall on: found by bisection between e (proved) and the start wall (never taken).
int longestRun(const Model& m, const KDARGS& a, const KdCall& c, int pass, int e, int& sign) {
  auto prove = [&](int t) { return pass == 1 ? kdTailSign(m, a, c, t, e, 1) : kdTailSign(m, a, c, e, t, 2); };
  sign = prove(e);
  if (sign == 0) return e;
  int good = e, bad = c.start;
  while (std::abs(good - bad) > 1) {
    const int mid = (good + bad) / 2;
    if (prove(mid) == sign) good = mid;
    else bad = mid;
  }
  return good;
}

}  // namespace

void kdTails(Model& m, const KDARGS& a, KdCall& c) {
  KDGWK& kw = m.kdw;
  c.last1 = std::min(kdLastRight(a), c.NW);
  c.last2 = std::max(kdLastLeft(a), 1);
  c.t1lo = 1;
  c.t1hi = 0;
  c.t2lo = 1;
  c.t2hi = 0;
  c.tkeep = false;
  const bool plain = (kw.NOSKIP & kdSkipTails) == 0 && kw.LISTED && !c.gridEnd && !c.markFar && !c.attached &&
                     c.IS0 == 1 && (c.side == 1 || kw.MKEXACT);
  const bool on = plain && c.gapOn && c.B > 0.0f && a.KTFLAG == 1 && !c.groinPass;
  if (plain && a.KTFLAG == 0) {
    // A call that computes no coefficient takes every plain wall past its start wall alike.
    c.tkeep = true;
    if (c.last1 > c.start && plainWalls(m, c, c.start, c.last1)) {
      c.t1lo = c.start + 1;
      c.t1hi = c.last1;
      c.last1 = c.start;
    }
    if (c.last2 <= c.start - 1 && plainWalls(m, c, c.last2, c.start - 1)) {
      c.t2lo = c.last2;
      c.t2hi = c.start - 1;
      c.last2 = c.start;
    }
  }
  if (on && !kw.TBUILT) formTables(m);
  if (on && kw.TOK) {
    const float kdPlus = gapCorrected(1.0f, 1.0f), kdMinus = gapCorrected(-1.0f, 1.0f);
    // Pass 1: the run c.t1lo..last1, the longest one proved, beyond the start wall.
    int sign = 0;
    const int e1 = c.last1;
    if (e1 > c.start && plainWalls(m, c, c.start, e1)) {
      const int t = longestRun(m, a, c, 1, e1, sign);
      if (sign != 0) {
        c.t1lo = t;
        c.t1hi = e1;
        c.tv1 = sign > 0 ? kdPlus : kdMinus;
        c.last1 = t - 1;
      }
    }
    // Pass 2: the run last2..c.t2hi, the longest one proved, up to the wall before the start.
    const int e2 = c.last2;
    if (e2 <= c.start - 1 && plainWalls(m, c, e2, c.start - 1)) {
      const int t = longestRun(m, a, c, 2, e2, sign);
      if (sign != 0) {
        c.t2lo = e2;
        c.t2hi = t;
        c.tv2 = sign > 0 ? kdPlus : kdMinus;
        c.last2 = t + 1;
      }
    }
  }
  c.vlo = std::max(1, std::min(c.start, c.last2));
  c.vhi = std::min(c.NW, std::max(c.start, c.last1));
}

}  // namespace tv
