// The energy combination of the compartments into the final breaking waves: height
// sqrt(sum H**2), direction 0.5 asin(sum H**2 sin 2theta / sum H**2).
#include "physics/wavmix.h"

#include <algorithm>
#include <cmath>

namespace tv {

namespace {
inline float clamp1(float x) { return std::min(1.0f, std::max(-1.0f, x)); }

// The direction of a wall with energy e > 0 and energy-weighted sine s.
inline float mixedDirection(float e, float s) { return 0.5f * std::asin(clamp1(s / e)); }

// A pass with one compartment: each wall's sums are its single terms, so the waves are formed in
// one sweep without the sums (a term rounded to double and back is itself). Walls outside
// ILEFT..IRIGHT stay calm.
void mixOne(Model& m, int ILEFT, int IRIGHT) {
  const int NW = m.grid.N + 1;
  Arr<float>& HBF = m.wb.HBF;
  Arr<float>& THBF = m.wb.THBF;
  const Arr<float>& HBD = m.dw.HBD;
  const Arr<float>& THBD = m.dw.THBD;
  const int i1 = std::max(ILEFT, 1), i2 = std::min(IRIGHT, NW);
  for (int i = 1; i <= NW; ++i) {
    if (i < i1 || i > i2) {
      HBF(i) = 0.0f;
      THBF(i) = 0.0f;
      continue;
    }
    // The sine is formed only where there is energy, the only walls whose direction reads it.
    const float e = HBD(i) * HBD(i);
    THBF(i) = e > 0.0f ? mixedDirection(e, e * std::sin(2.0f * THBD(i))) : 0.0f;
    HBF(i) = std::sqrt(e);
  }
}

}  // namespace

void WAVMIX(Model& m, int ICOMP, int NACT, int ILEFT, int IRIGHT, bool diffracted) {
  if (ICOMP == 1 && NACT == 1) {
    mixOne(m, ILEFT, IRIGHT);
    return;
  }
  const int N = m.grid.N;
  Arr<float>& HBF = m.wb.HBF;
  Arr<float>& THBF = m.wb.THBF;
  // The single-precision terms are summed in double: a wall that takes waves from three or
  // more compartments then gets the same sum whichever end of the coast the compartments are
  // numbered from (three or more single-precision additions round by their order). Rounded
  // once at the end, a sum of one or two terms is the single-precision sum itself.
  Arr<double>& SH2 = m.dw.SH2;
  Arr<double>& SS2 = m.dw.SS2;
  if (ICOMP == 1) {
    for (int i = 1; i <= N + 1; ++i) {
      HBF(i) = 0.0f;
      THBF(i) = 0.0f;
      SH2(i) = 0.0;
      SS2(i) = 0.0;
    }
  }
  const int i1 = std::max(ILEFT, 1), i2 = std::min(IRIGHT, N + 1);
  // A diffracted compartment's wall without a height has direction 0 (BRKANG), so its term
  // 0 sin 0 adds nothing to the sum: the sine is formed where there is a height.
  for (int i = i1; i <= i2; ++i) {
    const float h2 = m.dw.HBD(i) * m.dw.HBD(i);
    SH2(i) += static_cast<double>(h2);
    if (!diffracted || m.dw.HBD(i) != 0.0f) SS2(i) += static_cast<double>(h2 * std::sin(2.0f * m.dw.THBD(i)));
  }
  if (ICOMP == NACT) {
    for (int i = 1; i <= N + 1; ++i) {
      const float e = static_cast<float>(SH2(i)), s = static_cast<float>(SS2(i));
      THBF(i) = e > 0.0f ? mixedDirection(e, s) : 0.0f;
      HBF(i) = std::sqrt(e);
    }
  }
}

}  // namespace tv
