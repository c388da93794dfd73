// Start-up checks of the time steps: the pre-scan of the dated wave records for the wave
// interval, the start of the wave-event counter, the interval checks with the per-step beach
// fill advances, and the checks of the bypassing operations.
#pragma once
#include "common/model.h"

namespace tv {

// Pre-scans date and time of the NWREC dated wave records (unit IUWAVE2) and derives DTWAVE;
// DTWAVE = DT for a constant condition. Stops when the first two records are in different
// years or months, or when NWREC is above the capacity of 1,000,000.
void WAVDT(Model& m);
// IWEVT: index of the first pre-scanned record on the start date's month and day (else 0).
void IWEVTSTART(Model& m);
// Checks DT against the wave, save and water-level intervals; NSAVE, NWSTEP, NDTWL, NDTTIDE,
// DTDAY, DTV; FILLSTEP when beach fills exist.
void TSCHK(Model& m);
// Turns each fill's total advance YADD into an advance per step.
void FILLSTEP(Model& m);
// Checks the bypassing operations and turns QBP into m3 per hour per metre of placement.
void BYPCHK(Model& m);

}  // namespace tv
