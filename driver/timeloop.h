// The time loop: clock, calendar, schedules and record selection of every time step, and the
// order of the parts of a step (wave pass, physics half, result rows, reports, end test).
#pragma once
#include "common/model.h"

namespace tv {

// Runs the steps from ITS = 0 until the last step (ITS >= NTS), until an IERR test point finds
// IERR = 1, or until the end of the step in which an interrupt came (which sets IERR = 1). Returns normally in both cases: when m.IERR is 1 on return the caller takes the error
// stop (" EXECUTION STOPPED DURING TIME STEP" and ITS) before the end-of-run output; otherwise the
// end-of-run output follows at once. Calls LOOPINIT first.
void TIMELOOP(Model& m);

// Loop entry: records the configured run duration in hours (NDAYS days, or a step count of the
// starting DT) used when DT changes, and clears the elapsed-time counters. Idempotent.
void LOOPINIT(Model& m);

// The clock and calendar of a step: ITS, THOURS, the day counter DAYNO/DAYSEC/DAY, IMONTH,
// IYEAR (RUNLEN), NYEARS, IANNDONE/IANNDAY, IDATE and INXDATE.
void STEPCLOCK(Model& m);

// The schedules of a step, after its clock: QRATE cleared, bypassing operations (QQAPP) at
// IDSTEP; the water-level record of the step (WLSELECT, IKTMET = 1) and the tidal-current field
// (TCSELECT, ITIDE = 1).
void STEPSCHED(Model& m);

// One whole step (no end test): STEPCLOCK, STEPSCHED, the wave pass with the physics half of the
// step (WAVEPASS), the result rows and the reports. Returns 1 to go on, 0 when an IERR test
// point in the step found IERR = 1 (the step is then left where it stood).
int TIMESTEP(Model& m);

// Length of a step of dt hours in seconds: the whole number of seconds when dt holds one to
// the precision of a single-precision hour count (0.96 h is 3456 s), else the exact product.
double stepSeconds(float dt);

// The date of the day counter (day dayno of month imonth, year iyear, daysec seconds into the
// day) advanced by `seconds`, over month ends (copies: nothing is stored back); the day number
// is not raised to 1, so a counter on day 0 can give day 0. Used for INXDATE.
int NEXTDATE(const PHYSCON& pc, int dayno, double daysec, int imonth, int iyear, double seconds);

// Moves the day counter by `seconds` (either sign) without a month end, which the next step's
// advance makes: the adaptive step replaces the advance of the step that changes DT by one of
// the new length.
void CALSHIFT(Model& m, double seconds);

}  // namespace tv
