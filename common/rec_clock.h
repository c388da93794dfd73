// Clock, step control and physical constants.
#pragma once
#include "common/array1.h"

namespace tv {

struct PHYSCON {
  float GRAV = 9.806f;
  float PI = 3.14159265f;
  float DISPC[10] = {};    // DISPC[1..9], the dispersion approximation
  int MONDAYS[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
};

struct SIMCLK {
  int IDATE = 0, INXDATE = 0, ITS = 0, NSAVE = 0, NWSTEP = 0, IWEVT = 0;
  int IANNDONE = 0;
  float RS1 = 0.0f, RS2 = 0.0f;
  float THOURS = 0.0f;
};

}  // namespace tv
