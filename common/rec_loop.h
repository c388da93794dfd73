// Working storage of the time loop and the physics half of a step: the held wave record
// between wave reads, the elapsed and configured run time in hours, and per-wall scratch of the
// breaking pass. Sized once at start-up; nothing here allocates during the loop.
#pragma once
#include "common/array1.h"
#include "common/capacity.h"

namespace tv {

// Scratch of the breaking pass's BRKDIR stages: the wave angle to the contour and then its
// cosine, its sine and then the Snell sine at breaking, the phase speed and then the breaking
// depth, the breaking parameter alpha and then lambda_a.
struct BRKDIRWK {
  bool operator==(const BRKDIRWK&) const = default;
  Arr<float> THETA{MAXWALL}, SINE{MAXWALL}, SPEED{MAXWALL}, ALPHA{MAXWALL};
};

// Scratch of BRKSTAT: the breaking angle to the shoreline and the sine of twice that angle.
struct BRKSTATWK {
  bool operator==(const BRKSTATWK&) const = default;
  Arr<float> ANGLE{MAXWALL}, SIN2A{MAXWALL};
};

// Scratch of the group velocity at the final breaking depth: the depth HBF / GAMMA, and the n
// and wave number WAVEPAR gives beside the group velocity.
struct CGBFWK {
  bool operator==(const CGBFWK&) const = default;
  Arr<float> DEPTH{MAXWALL}, CN{MAXWALL}, K{MAXWALL};
};

// Scratch of QSTEP: the tip bypass per wall that its wall rules hand the lee update (DBLEE),
// the factor on the neighbour's transport at a wall whose waves come from behind the shoreline,
// and the lee update's cumulative placement shares per wall.
struct QSTEPWK {
  bool operator==(const QSTEPWK&) const = default;
  Arr<float> QBYDB{MAXWALL}, QFB{MAXWALL}, DBWK{MAXWALL};
};

struct LOOPWK {
  bool operator==(const LOOPWK&) const = default;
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
  // The shoreline warnings of the save steps, each given once per run.
  bool BEHINDNOTED = false, JUMPNOTED = false;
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
  // Adaptive step held at its floor DTMIN: the reduction banner of the stretch of steps at the
  // floor has been written (cleared when DT rises), and one has been written in the run.
  bool FLOORHELD = false;
  bool FLOORNOTED = false;
  // Smoothing copies of the diffraction pass.
  Arr<float> HSM{MAXWALL}, TSM{MAXWALL};
  // Per-pass scratch, each owned by the one pass named.
  BRKDIRWK BRKD;
  BRKSTATWK BRKS;
  CGBFWK CGBF;
  QSTEPWK QST;
  Arr<float> SLOPE{MAXWALL};  // THSCALC: slope of the offshore contour between cells
  Arr<float> ROW{MAXWALL};    // DIFFPASS: a row of the last step's print-out in its units
};

}  // namespace tv
