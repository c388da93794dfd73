// Spreading of station values over the cell walls by linear interpolation along the grid.
#include "input/stations.h"

namespace tv {

double StationSpread::width(int lo, int hi) const {
  double w = 0.0;
  for (int k = lo; k < hi; ++k) w += static_cast<double>(g_.DX(k));
  return w;
}

StationPair StationSpread::at(int i) {
  while (a_ < nst_ && wall_(a_ + 1) <= i) ++a_;
  StationPair p;
  p.a = a_;
  p.b = (a_ < nst_ && wall_(a_) <= i) ? a_ + 1 : a_;
  if (p.b != p.a) {
    // r = (x(i) - x(a)) / (x(b) - x(a)), ra = (x(b) - x(i)) / (x(b) - x(a)), x the wall positions
    const double toA = width(wall_(p.a), i), toB = width(i, wall_(p.b));
    const double ab = toA + toB;
    if (ab > 0.0) {
      p.r = static_cast<float>(toA / ab);
      p.ra = static_cast<float>(toB / ab);
    }
  }
  return p;
}

}  // namespace tv
