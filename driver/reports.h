// Periodic reports of the run: the intermediate print at the configured print dates, the
// seawardmost and landwardmost shoreline of every step, and the anniversary report (print-out
// tables, console banner with the years simulated, rows of the mean-transport files).
//
// When to call: the time loop, once per step, right after stepResults (resultfiles.h):
//   stepReports(m)
// which runs, in order: intermediatePrint when printDue, updateExtremes, anniversaryReport
// when anniversaryDue. Before the loop the start-up sets m.acc.PERSTART = IDATE0 (KPR starts
// at 1) and YMAX = YMIN = the initial shoreline.
#pragma once
#include "common/model.h"

namespace tv {

void stepReports(Model& m);

bool printDue(const Model& m);        // NOUT > 0, KPR <= NOUT, PRDATE(KPR) is ITS or IDATE, ITS < NTS
void intermediatePrint(Model& m);     // the print, then KPR += 1
void updateExtremes(Model& m);        // YMAX, YMIN over cells 1..N
bool anniversaryDue(const Model& m);  // anniversary date not yet reported today, or the last step
void anniversaryReport(Model& m);     // the report; restarts the report period

}  // namespace tv
