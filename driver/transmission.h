// Breakwater transmission in the driver: the start-up cross-sections, the per-step transmission
// block with its running statistics, and the transmitted wave behind lees whose shoreline has
// reached the breakwater line. The breakwater lines and lee states are in driver/breakwaters.h.
#pragma once
#include "common/model.h"

namespace tv {

// Start-up, breakwaters with transmission computed by a method: the cross-section areas
// ATDB = HDB BDB + 0.5 (HDB^2/SSDB + HDB^2/SHSDB); a breakwater whose method needs a crest
// height, width, stone size or slopes that are not positive ends the run.
void DBXSECT(Model& m);
// Lee compartment slot of breakwater m given the slot of the previous one (0 before the first):
// the next compartment whose KT is neither +1.0 nor -1.0, at most NCOMP.
int ktSlot(const Model& m, int prevSlot);
// Per-step transmission block (IKTMET = 1): KTCALC on steps with a new wave or water-level
// record, KTSUM / KTMAX / KTMIN per breakwater, NKTEV.
void KTSTEP(Model& m);
// Transmission behind detached breakwaters into the working copies hs, ts of the smoothed
// breaking wave (walls 1..N+1; IDIFF set where the transmitted wave is used, cleared on walls 2..N elsewhere). HB is the
// undiffracted breaking height.
void DBTRANS(Model& m, Arr<float>& hs, Arr<float>& ts);

}  // namespace tv
