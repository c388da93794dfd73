// Spreading of station values over the cell walls: for each wall the two stations around it and
// the weight of the second, so that a value is linear in the wall position between the stations
// and the outermost station's value outside them. Used by the wave and tidal-current readers.
#pragma once
#include "common/array1.h"
#include "common/rec_grid.h"

namespace tv {

// The value at a wall between stations a and b, ra and rb their weights: v = ra v(a) + rb v(b).
// Each weight is the wall's distance from the other station over the stations' distance, so
// that the coast numbered from the other end takes the same two products.
inline float spreadValue(const Arr<float>& v, int a, int b, float ra, float rb) { return ra * v(a) + rb * v(b); }

// The two stations around one wall and the weight r of the second.
struct StationPair {
  int a = 1;       // last station on or before the wall (the first station before them all)
  int b = 1;       // the station after a, or a itself outside the stations
  float ra = 1.0f;  // weight of station a
  float r = 0.0f;   // weight of station b
  float of(const Arr<float>& v) const { return spreadValue(v, a, b, ra, r); }
};

// Walks walls 1..NX+1 over nst stations standing on the ascending walls `wall(1..nst)`.
// The distances between walls are the widths of the cells between them summed in double
// precision, where a sum of single-precision widths is exact: the distance of a wall from
// either station is then the same whichever end of the grid the cells are counted from.
class StationSpread {
 public:
  StationSpread(const GRID& g, const Arr<int>& wall, int nst) : g_(g), wall_(wall), nst_(nst) {}
  // The stations around wall i; called for i = 1, 2, ... in ascending order.
  StationPair at(int i);

 private:
  // Width of the cells from wall lo up to wall hi (cells lo..hi-1).
  double width(int lo, int hi) const;

  const GRID& g_;
  const Arr<int>& wall_;
  int nst_;
  int a_ = 1;
};

}  // namespace tv
