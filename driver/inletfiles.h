// Inlets at start-up and their shoal-volume files: the inlet geometry (edge positions and the
// straight shoreline across each inlet) and the .irv files, one per inlet on unit 20 + j, with
// their two header lines and one row per save step with wave action.
#pragma once
#include <string>

#include "common/model.h"

namespace tv {

// Inlet edges YINLL/YINLR (derived when YINLL is 0) and the straight shoreline Y across every
// inlet; runs inside BCPREP on the absolute shoreline, after the groin wall codes are set.
void INLGEO(Model& m);

// The file of inlet j (1 to min(NINL, MAXINL)): its name, configured or "Inlet" + j, + ".irv",
// in the print-out's folder.
std::string inletFileName(const Model& m, int j);

// Names every inlet (INLNAME, or "Inlet" + j stored in INLNAME).
void nameInlets(Model& m);
// Names every inlet and opens its file (inletFileName) on unit 20 + j, in inlet order.
void openInletFiles(Model& m);

// The title line and the 243-character column line of every inlet file, in inlet order.
void writeInletHeaders(Model& m);

// True when the 16 values of every inlet's row and its run totals are finite numbers (builds
// the rows into m.acc.IRVROW).
bool inletsFinite(Model& m);

// One row per inlet: ITS, the 16 reservoir values, INXDATE; all checked before the first.
void writeInletRows(Model& m);

}  // namespace tv
