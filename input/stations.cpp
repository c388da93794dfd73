// Spreading of station values over the cell walls by linear interpolation along the grid.
#include "input/stations.h"

namespace tv {

float StationSpread::pos(int i) const {
  const int nx = g_.NX;
  if (i < 1) i = 1;
  return i <= nx ? g_.XCELL(i) : g_.XCELL(nx) + g_.DX(nx);
}

StationPair StationSpread::at(int i) {
  while (a_ < nst_ && wall_(a_ + 1) <= i) ++a_;
  StationPair p;
  p.a = a_;
  p.b = (a_ < nst_ && wall_(a_) <= i) ? a_ + 1 : a_;
  if (p.b != p.a) {
    // r = (x(i) - x(a)) / (x(b) - x(a)), ra = (x(b) - x(i)) / (x(b) - x(a))
    const float xa = pos(wall_(p.a)), xb = pos(wall_(p.b)), x = pos(i);
    const float dxab = xb - xa;
    if (dxab != 0.0f) {
      p.r = (x - xa) / dxab;
      p.ra = (xb - x) / dxab;
    }
  }
  return p;
}

}  // namespace tv
