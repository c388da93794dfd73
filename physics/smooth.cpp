// Representative offshore contour: the working shoreline smoothed by a moving mean over an odd
// window of W cells, applied twice, with straight lines over the h = (W-1)/2 cells at each grid
// end where the window does not fit, then moved 300 m seaward. Single precision throughout.
#include "physics/smooth.h"

#include <algorithm>

namespace tv {

namespace {

// A(lo) + ... + A(hi) added in pairs from both ends inward, (A(lo) + A(hi)) + (A(lo+1) +
// A(hi-1)) + ..., so that the mirrored cells give the same sum to the last bit.
float pairSum(const Arr<float>& A, int lo, int hi) {
  float s = 0.0f;
  for (; lo < hi; ++lo, --hi) s += A(lo) + A(hi);
  if (lo == hi) s += A(lo);
  return s;
}

}  // namespace

void SMOOTH(Model& m) {
  const int N = m.grid.N;
  const Arr<double>& YWORK = m.sh.YWORK;
  Arr<float>& YOFF = m.sh.YOFF;
  Arr<float>& A = m.sh.SMWK;
  int W = m.cfg.ISMOOTH;
  if (N < 1) return;

  // A window of 1 or 2 cells: the shoreline itself, 300 m seaward.
  if (W <= 2) {
    for (int k = 1; k <= N; ++k) YOFF(k) = static_cast<float>(YWORK(k)) + 300.0f;
    return;
  }
  // An even window is lowered to the odd one below, for the rest of the run.
  if (W % 2 == 0) {
    W -= 1;
    m.cfg.ISMOOTH = W;
  }
  const int h = (W - 1) / 2;
  const float Wf = static_cast<float>(W);
  const float hf = static_cast<float>(h);
  const float mid = static_cast<float>(h + 2) / 2.0f;

  for (int k = 1; k <= N; ++k) A(k) = static_cast<float>(YWORK(k));

  for (int pass = 1; pass <= 2; ++pass) {
    if (W >= N - 1) {
      // The window covers the grid: a flat contour at the mean of the window (cells beyond N
      // count as 0).
      const float flat = pairSum(A, 1, std::min(W, N)) / Wf;
      for (int k = 1; k <= N; ++k) YOFF(k) = flat;
      break;
    }
    // Centre cells: the mean of the W cells centred on the cell. Each window is summed from
    // both ends inward, as pairSum adds them: a running sum carried from the left end would
    // round differently from the same coast numbered from the other end. The sums of all
    // windows go forward together, pair by pair (each window takes the same additions in the
    // same order), so that each step is one loop over the cells.
    const int c1 = h + 1, c2 = N - h;
    for (int c = c1; c <= c2; ++c) YOFF(c) = 0.0f;
    for (int j = 0; j < h; ++j)
      for (int c = c1; c <= c2; ++c) YOFF(c) = YOFF(c) + (A(c - h + j) + A(c + h - j));
    for (int c = c1; c <= c2; ++c) YOFF(c) = (YOFF(c) + A(c)) / Wf;
    // Left end: the straight line from A(1) at cell 1 to YOFF(h+1) at cell h+1.
    const float yl = YOFF(h + 1), a1 = A(1);
    for (int k = 1; k <= h; ++k)
      YOFF(k) = (yl + a1) / 2.0f + (static_cast<float>(k) - mid) * (yl - a1) / hf;
    // Right end: the straight line from YOFF(N-h) at cell N-h to A(N) at cell N.
    const float yr = YOFF(N - h), an = A(N);
    const float midr = static_cast<float>(N + 1) - mid;
    for (int k = N - h + 1; k <= N; ++k)
      YOFF(k) = (an + yr) / 2.0f + (static_cast<float>(k) - midr) * (an - yr) / hf;
    if (pass == 1)
      for (int k = 1; k <= N; ++k) A(k) = YOFF(k);
  }

  // The representative contour lies 300 m seaward of the smoothed shoreline.
  for (int k = 1; k <= N; ++k) YOFF(k) = YOFF(k) + 300.0f;
}

}  // namespace tv
