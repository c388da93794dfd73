// Working storage of the time loop and the physics half of a step: the held wave record
// between wave reads, the elapsed and configured run time in hours, and per-wall scratch of the
// breaking pass. Sized once at start-up; nothing here allocates during the loop.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

struct LOOPWK {
  // Held wave record (a copy of the record as WAVIN returned it).
  Arr<float> HRFH{MAXWALL}, ZRFH{MAXWALL};
  float THELD = 0.0f, HZHELD = 0.0f, ZZLASTHELD = 0.0f;
  // Elapsed simulated hours, summed in double precision (THOURS is its single-precision image),
  // and the configured duration of the run in hours (NDAYS days, or the configured step count
  // of the starting DT); RUNSTEPS > 0 marks a run given as a step count.
  double HRSRUN = 0.0;
  double RUNHRS = 0.0;
  int RUNSTEPS = 0;
  float DTSTART = 0.0f;
  bool INIT = false;
  // Breaking pass: the step has a wall with HRF > 0; CN at the reference depth per wall.
  int WAVES = 0;
  Arr<float> CNRF{MAXWALL};
  // Stability parameter of the step (RS1 + RS2).
  float S = 0.0f;
  // Steps that ran with the parameter above the scheme's limit (after the adaptive step), the
  // largest such parameter and the date of its step (INXDATE).
  int NUNSTAB = 0;
  float SUNSTAB = 0.0f;
  int IDUNSTAB = 0;
  // Smoothing copies of the diffraction pass.
  Arr<float> HSM{MAXWALL}, TSM{MAXWALL};
  // Per-wall scratch of the split loops (angles, sines, scaled rows, stages of the wave passes).
  Arr<float> W1{MAXWALL}, W2{MAXWALL}, W3{MAXWALL}, W4{MAXWALL};
};

}  // namespace tv
