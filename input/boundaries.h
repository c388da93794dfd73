// The lateral boundaries of the set-up: the checks of each boundary's type against the groins on
// its end wall, its marker, and its shoreline movement per step.
#pragma once
#include "common/model.h"

namespace tv {

// Checks the left boundary, then the right one, with the rules and messages of each; puts the
// marker of a side where it takes one, converts the groin-tip distances to metres and sets YMOVL
// and YMOVR for moving-shoreline boundaries (runsteps: the steps a per-run movement is spread
// over). The groin lists must be built. Returns true when the right boundary took its marker.
bool lateralBoundaries(Model& m, float runsteps);

}  // namespace tv
