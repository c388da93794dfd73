// Water-level and tidal-current series: the start-up readers WLIN and TCIN, the record
// selection of each time step, and the check of the number of tidal-current points.
#pragma once
#include "common/model.h"

namespace tv {

// Reads NWLREC records (date, time, level) from unit IUWL into m.wl (IWLDATE, IWLTIME, WLEV
// in metres, sized from NWLREC), derives DTWL from the times of the first two records, checks
// it against DT (print-out lines, then ERRSTOP), sets IWLREC = 1 and NDTWL. Returns 1; every
// failure ends the run inside it (RunStop, or IoFailure for an unreadable record).
int WLIN(Model& m);

// Reads NTIDREC records from each of the NTIDE tidal-current files (unitTide(n)) and spreads
// the station values over walls 1..NX+1 into m.tc.VTIDE(i, k), k = 1..NTIDREC (column 0, the
// field of the step, cleared); derives DTTIDE, checks it against DT, sets ITIDREC = 1 and
// NDTTIDE. Returns 1; every failure ends the run inside it.
int TCIN(Model& m);

// The check of the number of tidal-current points after TCIN: when the walls covered by the
// field are not more than N, writes " Not enough tidal current data ..." to the print-out and
// sets m.IERR = 1.
void TIDEPTCHK(Model& m);

// The water-level record of a step (STEPSCHED calls it only when IKTMET = 1): every NDTWL steps
// IWLREC advances, wrapping to 2 after NWLREC + 1, so that record IWLREC - 1 is the one in use.
void WLSELECT(Model& m);

// The tidal-current field of a step (STEPSCHED calls it only when ITIDE = 1): every NDTTIDE
// steps VTIDE(i, 0) := KTIDE x VTIDE(i, ITIDREC) for walls 1..N+1, then ITIDREC advances,
// wrapping to 1 after NTIDREC.
void TCSELECT(Model& m);

}  // namespace tv
