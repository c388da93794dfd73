// Representative offshore contour: the working shoreline smoothed by a running mean over ISMOOTH
// cells, applied twice, with straight lines over the end cells, and moved 300 m seaward.
#pragma once
#include "common/model.h"

namespace tv {

// Reads m.sh.YWORK (cells 1..N), writes m.sh.YOFF (cells 1..N). An even m.cfg.ISMOOTH is made
// odd (lowered by 1) in place. Working storage: m.sh.SMWK.
void SMOOTH(Model& m);

}  // namespace tv
