// Set-up refusals of settings outside the range the run can use: the contour settings IREG and
// ISMOOTH, the dredging events (reservoir code and dates) and the names of the inlet files.
#pragma once
#include "common/model.h"

namespace tv {

// Stops the run (console lines naming the key, the value and its range, then ERRSTOP with the
// first) when IREG is not 0 to 3, ISMOOTH not 1 to the largest grid, a dredging event's IMOR
// not 1 to 6, its IDREDS or IDREDE no date yyyymmdd (month 1 to 12, day 1 to 31), its IDREDE
// before its IDREDS, or an INLNAME holds a folder (inlet files go in the print-out's folder).
void CHKRANGES(Model& m);

}  // namespace tv
