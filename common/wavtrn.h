// Linear wave theory of the model: wave number, n and group velocity for a period and depth
// (WAVEPAR), transformation of a wave to another depth over straight parallel contours
// (WAVTRN) and the breaking wave found in closed form from the reference wave (BRKDIR).
// Single precision throughout; lengths in metres, times in seconds, angles in radians.
// Called once or more per cell wall on every step with waves: plain arithmetic, no state.
#pragma once
#include "common/rec_clock.h"
#include "common/rec_waves.h"

namespace tv {

// Wave number K, n = Cg/C (CN) and group velocity CG for period T and depth D, from the
// dispersion approximation with the coefficients DISPC of pc and its own constants
// (g = 9.81, 2 pi = 6.28318). Inputs by value; outputs may be any float lvalues.
void WAVEPAR(const PHYSCON& pc, float T, float D, float& CG, float& CN, float& K);

// Transforms the wave (K0, H0, TH0, CG0) to depth D over contours of orientation PHI, at the
// representative frequency OMEGA / OMEGA2G of wp: wave number K, height H, direction TH and
// group velocity CG at the target depth.
void WAVTRN(const PHYSCON& pc, const WAVEPROP& wp, float K0, float H0, float TH0, float CG0,
            float PHI, float D, float& K, float& H, float& TH, float& CG);

// Breaking wave (KB, HB, THB, CGB) of the reference wave (KRF, HRF, TRF, ZRF, CNRF) at a wall
// whose contour orientation is THS, for the breaker index GAMMA (uses GRAV and PI of pc).
void BRKDIR(const PHYSCON& pc, float KRF, float HRF, float TRF, float ZRF, float CNRF,
            float& KB, float& HB, float& THB, float& CGB, float THS, float GAMMA);

}  // namespace tv
