// Detached breakwaters in the driver: the start-up lines, lee descriptions and tip codes, the lee
// states of every step, the per-step transmission block with its running statistics, and the
// transmitted wave behind lees whose shoreline has reached the breakwater line.
#pragma once
#include "common/model.h"

namespace tv {

// Start-up, breakwaters with transmission computed by a method: the cross-section areas
// ATDB = HDB BDB + 0.5 (HDB^2/SSDB + HDB^2/SHSDB); a breakwater whose method needs a crest
// height, width, stone size or slopes that are not positive ends the run.
void DBXSECT(Model& m);
// Start-up (the breakwater lines of STINIT): SLIM on the breakwater line with IDBZ = 1 in the lees, DBSEG,
// IGDB of the merged groins and the tip codes of WALLSTR (also sets WALLSTR 1 at diffracting
// groins). Nothing for breakwaters when NDB = 0 beyond WALLSTR of the groins.
void DBLINES(Model& m);
// Lee states from the shoreline against SLIM0 (SLIM, YSW, IDBZ, CWTYPE at tips with WALLSTR 3
// or 5), per run of adjoining breakwaters; used at start-up and on every step with waves.
void DBSTATE(Model& m);
// DBMID(k) = (DBI1(k) + DBI2(k)) / 2.
void DBMIDSET(Model& m);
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
