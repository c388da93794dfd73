// Linear wave theory of the model: wave number, n and group velocity for a period and depth
// (WAVEPAR), transformation of a wave to another depth over straight parallel contours
// (WAVTRN) and the breaking wave found in closed form from the reference wave (BRKDIR).
// Single precision throughout; lengths in metres, times in seconds, angles in radians.
// WAVEPAR and BRKDIR also come as passes over walls lo..hi of whole arrays: each stage of the
// arithmetic is one loop over the walls, so that the plain arithmetic vectorises and the
// library calls of independent walls overlap. A pass gives every wall the same numbers as the
// single-wall routine. Plain arithmetic, no state.
#pragma once
#include "common/array1.h"
#include "common/rec_clock.h"
#include "common/rec_waves.h"

namespace tv {

// Wave number K, n = Cg/C (CN) and group velocity CG for period T and depth D, from the
// dispersion approximation with the coefficients DISPC of pc and its own constants
// (g = 9.81, 2 pi = 6.28318). Inputs by value; outputs may be any float lvalues.
void WAVEPAR(const PHYSCON& pc, float T, float D, float& CG, float& CN, float& K);

// WAVEPAR at walls lo..hi for the periods T(i) and depths D(i). The outputs are three arrays
// other than T and D.
void WAVEPAR(const PHYSCON& pc, const Arr<float>& T, const Arr<float>& D, Arr<float>& CG, Arr<float>& CN,
             Arr<float>& K, int lo, int hi);
// The same for one period T at every wall.
void WAVEPAR(const PHYSCON& pc, float T, const Arr<float>& D, Arr<float>& CG, Arr<float>& CN, Arr<float>& K,
             int lo, int hi);

// Transforms the wave (K0, H0, TH0, CG0) to depth D over contours of orientation PHI, at the
// representative frequency OMEGA / OMEGA2G of wp: wave number K, height H, direction TH and
// group velocity CG at the target depth.
void WAVTRN(const PHYSCON& pc, const WAVEPROP& wp, float K0, float H0, float TH0, float CG0,
            float PHI, float D, float& K, float& H, float& TH, float& CG);

// Breaking wave (KB, HB, THB, CGB) of the reference wave (KRF, HRF, TRF, ZRF, CNRF) at a wall
// whose contour orientation is THS, for the breaker index GAMMA (uses GRAV and PI of pc).
void BRKDIR(const PHYSCON& pc, float KRF, float HRF, float TRF, float ZRF, float CNRF,
            float& KB, float& HB, float& THB, float& CGB, float THS, float GAMMA);

// Per-wall scratch of the BRKDIR pass: four arrays of at least hi entries, none of them an
// input or output of the pass.
struct BRKSCRATCH {
  Arr<float>& A;
  Arr<float>& B;
  Arr<float>& C;
  Arr<float>& D;
};

// BRKDIR at walls lo..hi: the reference wave (KRF, HRF, TRF, ZRF, CNRF)(i) breaking over the
// contour orientation THS(i). The outputs are four arrays other than the inputs.
void BRKDIR(const PHYSCON& pc, const Arr<float>& KRF, const Arr<float>& HRF, const Arr<float>& TRF,
            const Arr<float>& ZRF, const Arr<float>& CNRF, Arr<float>& KB, Arr<float>& HB, Arr<float>& THB,
            Arr<float>& CGB, const Arr<float>& THS, float GAMMA, int lo, int hi, const BRKSCRATCH& s);

}  // namespace tv
