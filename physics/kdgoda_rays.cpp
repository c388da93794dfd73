// Tip directions as tests of the ray ratios X / DY.
#include "physics/kdgoda_rays.h"

namespace tv {

TipCut tipCut(float T) {
  TipCut t;
  if (!(std::fabs(T) <= 1.5f)) return t;
  // An arctangent within 2**-17 |T| (plus a margin for T near 0) of T is left to the library:
  // many units in the last place of the library's own error.
  const double t0 = T;
  const double e = std::ldexp(std::fabs(t0), -17) + 0x1p-110;
  t.below = std::tan(t0 - e);
  t.above = std::tan(t0 + e);
  t.on = true;
  return t;
}

}  // namespace tv
