// Diffraction and transmission pass of a step with wave action: the tip pass, the diffraction
// of every active compartment from its two bounding sources (KDGODA, BRKANG), their energy
// combination (WAVMIX), the alongshore smoothing, the transmission behind detached breakwaters
// and the last-step print of the diffracted waves.
#pragma once
#include "common/model.h"

namespace tv {

// HBF, THBF (and IDIFF) from HB, THB. Returns 0 when IERR was set (KDGODA did not converge):
// the caller then ends the step's physics and the run.
int DIFFPASS(Model& m);

// Tip pass: the wave at the tip depth of every real source (THTIPW per wall, LTIP per source).
void TIPPASS(Model& m);

}  // namespace tv
