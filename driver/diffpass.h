// Diffraction and transmission pass of a step with wave action: the tip pass, the diffraction
// of every active compartment from its two bounding sources (KDGODA, BRKANG), their energy
// combination (WAVMIX), the alongshore smoothing, the transmission behind detached breakwaters
// and the last-step print of the diffracted waves.
#pragma once
#include "common/model.h"
#include "physics/kdgoda.h"

namespace tv {

// HBF, THBF (and IDIFF) from HB, THB. Returns 0 when IERR was set (KDGODA did not converge):
// the caller then ends the step's physics and the run.
int DIFFPASS(Model& m);

// The wave at a source's tip depth, carried from one side's call to the next: a side without a
// tip keeps the direction and height of the side before it and takes the deep-water wave number.
struct TIPWAVE {
  float K = 0.0f, H = 0.0f, TH = 0.0f, CG = 0.0f;
};

// A compartment's working wave HBD, THBD: the undiffracted breaking wave HB, THB on walls lo..hi.
void compartmentStart(Model& m, int lo, int hi);

// The source of one side (1 left, 2 right) of compartment `slot`: its own left source, and on
// the right, when that is passed, the next source to the right in play.
int sideSource(const DIFFSRC& ds, int slot, int side);

// The walls lo..hi that the two KDGODA calls of compartment `slot` and its BRKANG read the
// working wave on: the compartment's walls and those next to its two sources.
void compartmentWalls(const Model& m, int slot, int& lo, int& hi);

// The KDGODA arguments of one side (1 left, 2 right) of compartment `slot` but the left side's
// hand-over S1, with the tip wave of that side's source in tw (passed sources skipped).
KDARGS kdSideArgs(Model& m, int slot, int side, TIPWAVE& tw);

// Tip pass: the wave at the tip depth of every real source (THTIPW per wall, LTIP per source).
void TIPPASS(Model& m);

}  // namespace tv
