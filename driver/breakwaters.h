// Detached breakwaters in the driver: the start-up lines, lee descriptions and tip codes, and the
// lee states of every step.
#pragma once
#include "common/model.h"

namespace tv {

// Start-up (the breakwater lines of STINIT): SLIM on the breakwater line with IDBZ = 1 in the lees, DBSEG,
// IGDB of the merged groins and the tip codes of WALLSTR (also sets WALLSTR 1 at diffracting
// groins). Nothing for breakwaters when NDB = 0 beyond WALLSTR of the groins.
void DBLINES(Model& m);
// Lee states from the shoreline against SLIM0 (SLIM, YSW, IDBZ, CWTYPE at tips with WALLSTR 3
// or 5), per run of adjoining breakwaters; used at start-up and on every step with waves.
void DBSTATE(Model& m);
// DBMID(k) = (DBI1(k) + DBI2(k)) / 2.
void DBMIDSET(Model& m);

}  // namespace tv
