// Set-up refusals of values that have no physical meaning: transport coefficients below zero,
// permeabilities and inlet side factors outside 0..1, and a negative threshold of the adaptive
// time step.
#pragma once
#include "common/model.h"

namespace tv {

// Stops the run (console lines, then ERRSTOP with the first) when K1 or K2 is below zero on a
// wall 1..NX+1, when a groin permeability PNDG or PDG or an inlet factor JBCL or JBCR lies
// outside 0..1, or when STABMIN is below zero. Runs after the structure lists are built.
void CHKVALUES(Model& m);

}  // namespace tv
