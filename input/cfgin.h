// The configuration reader: reads the keyword file of a run line by line into the shared
// records, opens the print-out file and every input file that a line names, and after the
// last line sorts the groin lists, checks the required keys, expands the seven alongshore
// parameters onto the grid points, decodes the unit keys and checks the run dates and steps.
#pragma once
#include <string>

#include "common/model.h"

namespace tv {

// Reads the configuration file cfgfile (its first 255 characters name it). The adaptive-step
// values and the budget pairs land in m.cfg (DTADAPT, DTMIN, DTMAX, NSTABOK, NSTABDTMIN,
// STABMIN, STABMAX) and m.klem (NVKLEM, IKLEMV1, IKLEMV2, NQKLEM, IKLEMQ1, IKLEMQ2); its
// working storage is m.crd.
// Returns 1 when the run may go on, 0 when diffracting groins are given without a tip depth
// (after its console line). Every other failure stops the run: ERRSTOP (RunStop) with the
// reader's one-line message, or IoFailure for an unreadable WAVEID, WLFILE or TIDEFILE line.
int CFGIN(Model& m, const std::string& cfgfile);

}  // namespace tv
