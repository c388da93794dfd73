// Set-up checks of the seawall and inlet cells: the cells the shoreline update, the inlet
// geometry and the reservoirs read must lie on the grid.
#pragma once
#include "common/model.h"

namespace tv {

// Stops the run (console lines, then ERRSTOP with the first) when a seawall cell lies outside
// 1..NX, when an inlet is reversed or does not leave a beach cell on either side of it, when an
// equilibrium shoal volume is not above zero, when a receiving range of the attachment-bar
// output is missing, leaves 1..NX or lies on the cells of an inlet, or when a breakwater lee
// (its cells and its tip walls DBI1..DBI2) meets the walls IINLS..IINLE+1 of an inlet.
void SWINLCHK(Model& m);

}  // namespace tv
