// Structure rules of the input set-up and the lists built from them: the merged groin list,
// the tip list of the detached breakwaters with its grid-end markers, the exposed sides of the
// diffracting groins and the diffraction-source list. The set-up's message-and-stop helpers are
// in input/setupstops.h.
#pragma once
#include "common/model.h"

namespace tv {

// Non-diffracting and diffracting groins: counts, walls, conversion to metres, NDGS, the merged
// list NGRO/IXG/YG/PG and its placement rules. Needs NX and UNITF.
void GROINLIST(Model& m);

// Detached breakwaters: count, the tip list IDBT/YDBT/DDBT (in metres), the ends on a grid end,
// the range of the first and last tip, and the starting KT. Runs after GROINLIST.
void DBTIPLIST(Model& m);

// Grid-end markers of the tip list: the left one (-1, 0, 0) goes first, moving the tips up;
// the right one (-2, 0, 0) goes last.
void putLeftMarker(Model& m);
void putRightMarker(Model& m);

// After the boundary steps: the exposed diffracting-groin sides, the diffraction-source list
// with its connection checks, the overlap check and NCOMP. rightMarker says whether the right
// grid-end marker stands last in the tip list.
void SRCLIST(Model& m, bool rightMarker);

}  // namespace tv
