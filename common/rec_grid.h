// Grid and alongshore parameters.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct GRID {
  bool operator==(const GRID&) const = default;
  int NX = 0, N = 0;
  Arr<float> DX{MAXWALL};       // DX(N+1) = DX(N) when the spacing comes from its file
  float X0 = 0.0f, AZIMUTH = 0.0f;
  float AZIM90 = 0.0f;  // AZIMUTH - 90, handed to the wave reader
  int ISSTART = 1, ISWLO = 0, ISWHI = 0;
  Arr<float> XCELL{MAXWALL};    // cell-wall positions
  Arr<float> ANGREG{MAXWALL};   // regional orientation per wall
};

struct CELLPAR {
  bool operator==(const CELLPAR&) const = default;
  Arr<float> K1{MAXWALL}, K2{MAXWALL}, HAMP{MAXWALL, 1.0f}, THETAAMP{MAXWALL, 1.0f}, THETADEL{MAXWALL};
  Arr<float> BERMHT{MAXWALL}, DCLOS{MAXWALL};  // per cell, room for N+1
};

}  // namespace tv
