// Set-up checks of the seawall and inlet cells: the cells the shoreline update, the inlet
// geometry and the reservoirs read must lie on the grid.
#pragma once
#include "common/model.h"

namespace tv {

// Stops the run (console lines, then ERRSTOP with the first) when a seawall cell lies outside
// 1..NX, when an inlet is reversed or does not leave a beach cell on either side of it, when an
// equilibrium shoal volume is not above zero, or when a receiving range of the attachment-bar
// output (other than the unset 0..0) leaves 1..NX.
void SWINLCHK(Model& m);

}  // namespace tv
